#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QTranslator;

namespace orvo {

// The text lookup: every visible text is looked up by its English wording in the table of the
// current language (context "L10n" of :/i18n/orvo_<code>.qm); a missing entry shows the key itself.
// English has a small table of its own for the few keys whose wording is not English ("Depois").
// A change of language installs the new table and Qt's own texts for the language (qtbase_<lang>
// where Qt ships them), which sends LanguageChange to every widget, and lays Arabic out right to left.
// The one spelling of a lookup is tr or trArgs with the English text written out at the call, so
// that the text check finds every key; inside a QObject subclass (where a bare tr() is QObject::tr)
// it is orvo::tr, in the whole file. L10n::get is the lookup's implementation, not for callers.
class L10n {
public:
    // The 13 language codes, in the order offered to the user.
    static const QStringList& supportedLanguages();
    // Translation of `key` in the current language, or `key` when there is none.
    static QString get(const QString& key);
    // Makes `code` current when the table has it; any other code (English included) makes "en" current.
    static void setLanguage(const QString& code);
    static QString currentLanguage();
    // Locale used to format dates and numbers for people: "pt_BR", "zh_CN", "en_US" or the code itself.
    static QString intlLocale();
    // Makes intlLocale() the default locale of date and number formatting.
    static void applyDateLocale();
    // Whether the table has a column for `code`.
    static bool hasLanguage(const QString& code);

    // Test seam: builds the table of a language in place of the compiled one (null restores it).
    using TableLoader = std::function<std::unique_ptr<QTranslator>(const QString& code)>;
    static void setTableLoaderForTesting(TableLoader loader);
};

// `tr`: the key looked up. `trArgs`: the key looked up, then each value replaces the first "%s"
// still present, in order (literal replacement; a lone "%" stays as it is). A number among the
// values is written in the language's digits (LocalFormat::shown); a text is put in as it is.
QString tr(const QString& key);
QString trArgs(const QString& key, const QVariantList& args);
// Fills "%s" placeholders of an already translated text.
QString fillPlaceholders(QString text, const QVariantList& args);

}  // namespace orvo
