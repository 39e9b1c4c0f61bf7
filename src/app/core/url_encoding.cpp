/*
 * Percent-encodes text through its UTF-8 bytes, so the result is plain ASCII and fromLatin1 loses
 * nothing. The other QueryString adders end in the string add, which alone encodes and stores a
 * pair.
 */
#include "core/url_encoding.h"

#include <QUrl>

namespace orvo {

QString pathSegment(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString queryComponent(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QueryString& QueryString::add(const QString& key, const QString& value)
{
    // Encoded before joining, so the only bare "=" is the separator: "a b" and "x&y" give
    // "a%20b=x%26y".
    pairs_.append(queryComponent(key) + QLatin1Char('=') + queryComponent(value));
    return *this;
}

QueryString& QueryString::add(const QString& key, qint64 value)
{
    return add(key, QString::number(value));
}

QueryString& QueryString::add(const QString& key, bool value)
{
    // Both branches are QString, as a bare literal would pick the deleted overload.
    return add(key, value ? QString::fromLatin1("true") : QString::fromLatin1("false"));
}

QueryString& QueryString::addIf(const QString& key, const std::optional<QString>& value)
{
    if (value) add(key, *value);
    return *this;
}

QueryString& QueryString::addIf(const QString& key, const std::optional<bool>& value)
{
    if (value) add(key, *value);
    return *this;
}

QString QueryString::toString() const
{
    if (pairs_.isEmpty()) return {};
    return QLatin1Char('?') + pairs_.join(QLatin1Char('&'));
}

}  // namespace orvo
