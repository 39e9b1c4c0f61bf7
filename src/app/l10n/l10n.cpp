/*
 * Holds the process-wide interface language and looks texts up in its translation table. The
 * English text is itself the key, so English needs no table and a missing translation falls back
 * to the key. setLanguage() swaps the table and Qt then tells the widgets to set their texts
 * again; the date locale is separate and changes when applyDateLocale() is called.
 */
#include "l10n.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace orvo {
namespace {

struct State {
    QString language = QStringLiteral("en");
    std::unique_ptr<QTranslator> translator;
};

State& state()
{
    static State s;
    return s;
}

const QStringList& tableLanguages()
{
    static const QStringList codes{QStringLiteral("pt"), QStringLiteral("es"), QStringLiteral("fr"),
                                   QStringLiteral("de"), QStringLiteral("ru"), QStringLiteral("zh"),
                                   QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("hi"),
                                   QStringLiteral("ta"), QStringLiteral("ml"), QStringLiteral("ar")};
    return codes;
}

}  // namespace

const QStringList& L10n::supportedLanguages()
{
    static const QStringList codes = QStringList{QStringLiteral("en")} + tableLanguages();
    return codes;
}

// False for English too, since it has no table; setLanguage() relies on that to send English and
// unknown codes down the same path.
bool L10n::hasLanguage(const QString& code) { return tableLanguages().contains(code); }

QString L10n::get(const QString& key)
{
    auto& s = state();
    if (!s.translator) return key;
    const QString text = s.translator->translate("L10n", key.toUtf8().constData());
    return text.isEmpty() ? key : text;
}

void L10n::setLanguage(const QString& code)
{
    auto& s = state();
    const QString next = hasLanguage(code) ? code : QStringLiteral("en");
    // The same language is skipped only if its table is loaded, so asking again after a failed
    // load tries once more.
    if (next == s.language && (next == QLatin1String("en") || s.translator)) return;
    if (s.translator) {
        QCoreApplication::removeTranslator(s.translator.get());
        s.translator.reset();
    }
    // Set before loading: if the table cannot be read, the chosen code is still reported while
    // get() returns the keys.
    s.language = next;
    if (next == QLatin1String("en")) return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/i18n/orvo_%1.qm").arg(next))) {
        s.translator = std::move(translator);
        // Installing sends LanguageChange to every widget, which re-sets its texts.
        if (QCoreApplication::instance()) QCoreApplication::installTranslator(s.translator.get());
    }
}

QString L10n::currentLanguage() { return state().language; }

// Adds a region for three languages; the others pass through as they are, for example "de".
QString L10n::intlLocale()
{
    const QString& code = state().language;
    if (code == QLatin1String("pt")) return QStringLiteral("pt_BR");
    if (code == QLatin1String("zh")) return QStringLiteral("zh_CN");
    if (code == QLatin1String("en")) return QStringLiteral("en_US");
    return code;
}

// Affects QLocale objects default-constructed from now on; existing ones keep their locale.
void L10n::applyDateLocale() { QLocale::setDefault(QLocale(intlLocale())); }

// Each argument replaces the first %s still in the text: "%s of %s" with 3 and 10 gives "3 of 10".
// With 3 alone the second %s stays, surplus arguments are ignored, and a null becomes empty text.
QString fillPlaceholders(QString text, const QVariantList& args)
{
    for (const QVariant& value : args) {
        const int at = text.indexOf(QLatin1String("%s"));
        if (at < 0) break;
        text.replace(at, 2, value.isNull() ? QString() : value.toString());
    }
    return text;
}

QString tr(const QString& key) { return L10n::get(key); }

QString trArgs(const QString& key, const QVariantList& args) { return fillPlaceholders(L10n::get(key), args); }

}  // namespace orvo
