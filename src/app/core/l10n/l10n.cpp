#include "core/l10n/l10n.h"

#include "core/bundled_fonts.h"
#include "core/l10n/local_format.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orvo {
namespace {

struct State {
    QString language = QStringLiteral("en");
    std::unique_ptr<QTranslator> table;
    std::unique_ptr<QTranslator> qtTexts;
    // English's own table: small, it only words the few keys that are not English themselves.
    std::unique_ptr<QTranslator> english;
    bool englishLoaded = false;
    L10n::TableLoader loader;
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

QString intlLocaleOf(const QString& code)
{
    if (code == QLatin1String("pt")) return QStringLiteral("pt_BR");
    if (code == QLatin1String("zh")) return QStringLiteral("zh_CN");
    if (code == QLatin1String("en")) return QStringLiteral("en_US");
    return code;
}

std::unique_ptr<QTranslator> loadTable(const QString& code)
{
    if (state().loader) return state().loader(code);
    auto table = std::make_unique<QTranslator>();
    if (!table->load(QStringLiteral(":/i18n/orvo_%1.qm").arg(code))) return nullptr;
    return table;
}

// Qt's own texts (standard dialog buttons, context menus) where Qt ships them for the language.
std::unique_ptr<QTranslator> loadQtTexts(const QString& code)
{
    auto texts = std::make_unique<QTranslator>();
    if (!texts->load(QLocale(intlLocaleOf(code)), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return texts;
}

const QTranslator* englishTable()
{
    auto& s = state();
    if (!s.englishLoaded) {
        s.english = loadTable(QStringLiteral("en"));
        s.englishLoaded = true;
    }
    return s.english.get();
}

void uninstall(std::unique_ptr<QTranslator>& translator)
{
    if (!translator) return;
    if (QCoreApplication::instance()) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

void install(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> translator)
{
    slot = std::move(translator);
    // Installing sends LanguageChange to every widget, which re-sets its texts.
    if (slot && QCoreApplication::instance()) QCoreApplication::installTranslator(slot.get());
}

}  // namespace

const QStringList& L10n::supportedLanguages()
{
    static const QStringList codes = QStringList{QStringLiteral("en")} + tableLanguages();
    return codes;
}

bool L10n::hasLanguage(const QString& code) { return tableLanguages().contains(code); }

QString L10n::get(const QString& key)
{
    auto& s = state();
    // English (or a language whose table did not load) reads the English table, which words only
    // the keys that are not English; every other key is its own English text.
    const QTranslator* table = s.table ? s.table.get() : englishTable();
    if (!table) return key;
    const QString text = table->translate("L10n", key.toUtf8().constData());
    return text.isEmpty() ? key : text;
}

void L10n::setLanguage(const QString& code)
{
    auto& s = state();
    const QString next = hasLanguage(code) ? code : QStringLiteral("en");
    if (next == s.language && (next == QLatin1String("en") || s.table)) return;
    uninstall(s.qtTexts);
    uninstall(s.table);
    s.language = next;
    if (next != QLatin1String("en")) {
        install(s.qtTexts, loadQtTexts(next));
        install(s.table, loadTable(next));
    }
    // The language's script brings its face along (at once, or with the Latin faces while the
    // start has not registered them yet).
    BundledFonts::loadForLanguage(next);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(next == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
}

void L10n::setTableLoaderForTesting(TableLoader loader)
{
    state().loader = std::move(loader);
    state().english.reset();
    state().englishLoaded = false;
    const QString current = state().language;
    // Reload the current language's table through the new loader.
    uninstall(state().table);
    uninstall(state().qtTexts);
    state().language = QStringLiteral("en");
    setLanguage(current);
}

QString L10n::currentLanguage() { return state().language; }

QString L10n::intlLocale() { return intlLocaleOf(state().language); }

void L10n::applyDateLocale() { QLocale::setDefault(QLocale(intlLocale())); }

QString fillPlaceholders(QString text, const QVariantList& args)
{
    for (const QVariant& value : args) {
        const int at = text.indexOf(QLatin1String("%s"));
        if (at < 0) break;
        text.replace(at, 2, value.isNull() ? QString() : LocalFormat::shown(value));
    }
    return text;
}

QString tr(const QString& key) { return L10n::get(key); }

QString trArgs(const QString& key, const QVariantList& args) { return fillPlaceholders(L10n::get(key), args); }

}  // namespace orvo
