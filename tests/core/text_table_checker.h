#pragma once

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace orvo::test {

// Keeps the text table whole: every key the code passes to the lookup has a translation in every
// language, and every translation keeps its key's "%s" count.
class TextTableChecker {
public:
    // Keys passed as literals to L10n::get, tr or trArgs in C++ source text.
    static QSet<QString> keysInSource(const QString& source);
    // Calls of a bare tr("…") with a plain narrow literal: inside a QObject subclass that is
    // QObject::tr, which bypasses the text table. One line per call found.
    static QStringList qobjectTrCalls(const QString& source);
    // key -> translation of one Qt Linguist file (context "L10n").
    static QHash<QString, QString> readTs(const QString& tsXml, QString* error = nullptr);
    // Problems found, one line each; empty when the table is whole.
    static QStringList check(const QSet<QString>& keys, const QMap<QString, QHash<QString, QString>>& tables);
};

}  // namespace orvo::test
