/*
 * Chooses the language at start and switches it later, keeping code_, L10n and the default date
 * locale in step. load() takes the stored preference or the system's language and emits nothing;
 * setLocale() applies the new language, notifies, then stores it. Exceptions from the preferences
 * are logged, so the language still works for the run.
 */
#include "core/l10n/locale_provider.h"

#include "core/l10n/l10n.h"
#include "platform/plugin_registry.h"
#include "platform/preferences.h"

#include <QDebug>

namespace orvo {
namespace {
QString& systemOverride()
{
    static QString code;
    return code;
}

// Language code of a locale name as the platform normalises it ("pt_BR" -> "pt", "iw" -> "he").
QString normalised(const QString& name)
{
    if (name.isEmpty()) return {};
    const QLocale locale(name);
    // A name Qt does not know becomes the C locale, so its own leading part is kept: "xx_YY" gives
    // "xx".
    if (locale.language() == QLocale::C) return name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    return QLocale::languageToCode(locale.language());
}
}  // namespace

LocaleProvider& LocaleProvider::instance()
{
    // Never deleted, so no destructor runs at exit while other objects may still use it.
    static auto* provider = new LocaleProvider();
    return *provider;
}

QString LocaleProvider::systemLanguage()
{
    if (!systemOverride().isEmpty()) return normalised(systemOverride());
    return normalised(QLocale::system().name());
}

void LocaleProvider::setSystemLanguageForTesting(const QString& code) { systemOverride() = code; }

void LocaleProvider::resetForTesting()
{
    code_ = QStringLiteral("en");
    L10n::setLanguage(code_);
}

void LocaleProvider::load()
{
    try {
        auto* prefs = platform::plugin<platform::Preferences>();
        const auto stored = prefs ? prefs->value(QString::fromLatin1(kPreference)) : std::nullopt;
        if (stored && !stored->toString().isEmpty()) {
            code_ = stored->toString();
            L10n::setLanguage(code_);
        } else {
            const QString system = systemLanguage();
            // An unsupported system language leaves code_ as it was, "en" on a fresh provider.
            if (L10n::supportedLanguages().contains(system)) {
                code_ = system;
                L10n::setLanguage(code_);
            }
        }
    } catch (const std::exception& e) {
        qInfo().noquote() << "[Locale] could not read the stored language:" << e.what();
    }
    L10n::applyDateLocale();
}

void LocaleProvider::setLocale(const QString& code)
{
    // Compared by language alone: going from "pt" to "pt_BR" changes and stores nothing.
    if (normalised(code) == normalised(code_)) return;
    code_ = code;
    L10n::setLanguage(code_);
    L10n::applyDateLocale();
    // Emitted only after the tables and the date locale are set, so that slots already read the
    // new language.
    emit changed();
    try {
        if (auto* prefs = platform::plugin<platform::Preferences>()) prefs->setValue(QString::fromLatin1(kPreference), code_);
    } catch (const std::exception& e) {
        qInfo().noquote() << "[Locale] could not store the language:" << e.what();
    }
}

}  // namespace orvo
