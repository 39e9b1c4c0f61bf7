/*
 * Scans C++ source text for translation keys, reads translation files into tables and compares the
 * two. The source is searched with regular expressions and not parsed, so a call inside a comment
 * or a disabled block counts like any other. A run collects keys with keysInSource(), builds one
 * table per language with readTs() and hands both to check(). The functions are static and share
 * no state, so their order matters only through the data passed on.
 */
#include "text_table_checker.h"

#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace orvo::test {
namespace {

QString unescapeCpp(const QString& literal)
{
    QString out;
    for (int i = 0; i < literal.size(); ++i) {
        const QChar c = literal.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= literal.size()) {
            out += c;
            continue;
        }
        const QChar n = literal.at(++i);
        switch (n.unicode()) {
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'u':
            out += QChar(literal.mid(i + 1, 4).toUShort(nullptr, 16));
            // i stands on the 'u' here. Four steps bring it to the last digit, and the loop's own
            // step moves past it.
            i += 4;
            break;
        default: out += n; break;
        }
    }
    return out;
}

}  // namespace

QSet<QString> TextTableChecker::keysInSource(const QString& source)
{
    // tr("…"), trArgs("…", …), L10n::get("…"), with the literal wrapped in QStringLiteral,
    // QString::fromUtf8, QLatin1String or written as u"…"_s / u"…"; adjacent literals ("a" "b")
    // are joined as the compiler joins them.
    static const QRegularExpression call(QStringLiteral(
        R"re((?<![\w.:>])(?:orvo::)?(?:L10n::get|tr|trArgs)\(\s*(?:QStringLiteral\(|QString::fromUtf8\(|QLatin1String\(|QString\()?\s*((?:u?"(?:[^"\\]|\\.)*"\s*)+))re"));
    // Runs over the literals found by the first pattern, once per quoted piece, so tr("a" "b")
    // gives the single key "ab". Prefixes and suffixes such as u and _s lie outside the quotes and
    // drop out.
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QSet<QString> keys;
    auto it = call.globalMatch(source);
    while (it.hasNext()) {
        const QString literals = it.next().captured(1);
        QString key;
        auto parts = literal.globalMatch(literals);
        while (parts.hasNext()) key += unescapeCpp(parts.next().captured(1));
        keys.insert(key);
    }
    return keys;
}

QStringList TextTableChecker::qobjectTrCalls(const QString& source)
{
    // The lookbehind leaves out calls on an object or in a named scope, such as x.tr( or
    // L10n::tr(. A u before the quote does not match either. The captured text ends at the closing
    // quote of the first literal.
    static const QRegularExpression bare(QStringLiteral(R"re((?<![\w.:>])tr\(\s*"((?:[^"\\]|\\.)*)")re"));
    QStringList calls;
    auto it = bare.globalMatch(source);
    while (it.hasNext()) calls << it.next().captured(0);
    return calls;
}

// Reads in one pass and files each translation under the source read last, so a message must give
// its source first. The error holds one kind of problem, with broken XML ahead of the others, and
// is left untouched when there is none. The table is returned even then, with what was read so
// far.
QHash<QString, QString> TextTableChecker::readTs(const QString& tsXml, QString* error)
{
    QHash<QString, QString> table;
    QSet<QString> sources;
    QStringList twice;
    QStringList crowded;
    QXmlStreamReader xml(tsXml);
    QString source;
    int sourcesInMessage = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("message")) sourcesInMessage = 0;
        else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
            // A merge that interleaves two added messages leaves one message holding two texts.
            if (++sourcesInMessage >= 2) crowded << source;
            // A key listed twice gets one of its translations, whichever the compiler meets last.
            if (sources.contains(source)) twice << source;
            sources.insert(source);
        }
        else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString text = xml.readElementText();
            // Unfinished and empty translations stay out of the table, so check() reports their
            // keys as missing.
            if (!unfinished && !text.isEmpty()) table.insert(source, text);
        }
    }
    if (error) {
        if (xml.hasError()) *error = xml.errorString();
        else if (!crowded.isEmpty()) *error = QStringLiteral("one message holds two texts: \"%1\"").arg(crowded.join(QLatin1String("\", \"")));
        else if (!twice.isEmpty()) *error = QStringLiteral("listed twice: \"%1\"").arg(twice.join(QLatin1String("\", \"")));
    }
    return table;
}

QStringList TextTableChecker::check(const QSet<QString>& keys, const QMap<QString, QHash<QString, QString>>& tables)
{
    QStringList problems;
    // A QSet has no fixed order; sorting keeps the report the same from run to run.
    QStringList sorted(keys.begin(), keys.end());
    sorted.sort();
    for (auto t = tables.begin(); t != tables.end(); ++t) {
        for (const QString& key : sorted) {
            if (!t->contains(key)) problems << QStringLiteral("%1: missing \"%2\"").arg(t.key(), key);
        }
        // Goes through the rows of the table and not the keys in use, so a translation no longer
        // called for is checked too. A key "%s of %s" translated with one "%s" counts 2 against 1
        // and is reported.
        for (auto row = t->begin(); row != t->end(); ++row) {
            if (row.key().count(QLatin1String("%s")) != row.value().count(QLatin1String("%s")))
                problems << QStringLiteral("%1: \"%s\" count differs in \"%2\"").arg(t.key(), row.key());
        }
    }
    return problems;
}

}  // namespace orvo::test
