#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace orvo {

// A value placed into a request path as exactly one segment: everything but letters, digits and
// "-._~" is percent-encoded, so "/", "?", "#" or "%" inside an id cannot reach another path or
// start a query.
QString pathSegment(const QString& value);

// A value percent-encoded as one query component: "&", "=", "#", "+" and blanks stay inside it.
QString queryComponent(const QString& value);

// Builds "?key=value&key=value" from the pairs added, in order; empty when no pair was added.
class QueryString {
public:
    QueryString& add(const QString& key, const QString& value);
    QueryString& add(const QString& key, qint64 value);
    QueryString& add(const QString& key, int value) { return add(key, qint64(value)); }
    QueryString& add(const QString& key, bool value);  // "true" / "false"
    QueryString& add(const QString& key, const char* value) = delete;  // would pick the bool overload
    // Adds the pair only when the value is given.
    QueryString& addIf(const QString& key, const std::optional<QString>& value);
    QueryString& addIf(const QString& key, const std::optional<bool>& value);

    bool isEmpty() const { return pairs_.isEmpty(); }
    QString toString() const;

private:
    QStringList pairs_;
};

}  // namespace orvo
