/*
 * Lookups over a request that has already been parsed: headers, query items, cookies, JSON body
 * and multipart parts. Each call searches the stored fields again and changes nothing. Absence is
 * reported by an empty or null value, Undefined or nullptr, never by an exception.
 */
#include "request.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace orvo::standin {

QByteArray Request::header(QByteArrayView name) const
{
    for (const auto& [key, value] : headers) {
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QList<QByteArray> Request::headerValues(QByteArrayView name) const
{
    QList<QByteArray> values;
    for (const auto& [key, value] : headers) {
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            values.append(value);
    }
    return values;
}

bool Request::hasHeader(QByteArrayView name) const
{
    for (const auto& header : headers) {
        if (name.compare(header.first, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString Request::queryValue(const QString& key) const
{
    // The explicit check makes an absent item a null string, which RealtimeEvents::channelOf
    // relies on to tell the channels apart.
    if (!query.hasQueryItem(key))
        return {};
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

QStringList Request::queryValues(const QString& key) const
{
    return query.allQueryItemValues(key, QUrl::FullyDecoded);
}

QString Request::cookie(QByteArrayView name) const
{
    for (const QByteArray& line : headerValues("Cookie")) {
        for (const QByteArray& pair : line.split(';')) {
            const QByteArray trimmed = pair.trimmed();
            const qsizetype eq = trimmed.indexOf('=');
            // Skips pieces without "=" and pieces with nothing before it.
            if (eq <= 0)
                continue;
            // Cookie names, unlike header names, are compared case-sensitively. Only the first "="
            // separates, so "a=b=c" gives "b=c" for "a".
            if (QByteArrayView(trimmed).first(eq).trimmed() == name)
                return QString::fromUtf8(trimmed.mid(eq + 1).trimmed());
        }
    }
    return {};
}

QJsonValue Request::json() const
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return QJsonValue(QJsonValue::Undefined);
    if (doc.isObject())
        return doc.object();
    if (doc.isArray())
        return doc.array();
    return QJsonValue(QJsonValue::Undefined);
}

QJsonObject Request::jsonObject() const
{
    // A missing, invalid or array body all become an empty object; call json() where the
    // difference matters.
    return json().toObject();
}

const MultipartPart* Request::part(const QString& name) const
{
    for (const MultipartPart& p : parts) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

} // namespace orvo::standin
