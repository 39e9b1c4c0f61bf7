/*
 * Builds HTTP answers and turns them into the bytes to send. The static factories fill status,
 * body and headers, withHeader adds further headers, and serialize writes it all out last. The
 * framing headers are worked out only in serialize, from the status, the body and announcedLength,
 * so the body may still change until then.
 */
#include "response.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace orvo::standin {

namespace {

QByteArray toJsonBytes(const QJsonValue& value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    // A bare scalar: serialise it inside an array and strip the brackets.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace

Response Response::json(const QJsonValue& value, int status)
{
    Response r;
    r.status = status;
    r.body = toJsonBytes(value);
    r.headers.emplaceBack("Content-Type", "application/json; charset=utf-8");
    return r;
}

Response Response::text(const QString& text, int status)
{
    Response r;
    r.status = status;
    r.body = text.toUtf8();
    r.headers.emplaceBack("Content-Type", "text/plain; charset=utf-8");
    return r;
}

Response Response::empty(int status)
{
    Response r;
    r.status = status;
    // With the default 204 serialize writes no Content-Length; with a status such as 200 it writes
    // "Content-Length: 0".
    return r;
}

Response Response::error(int status, const QString& message)
{
    return json(QJsonObject{{QStringLiteral("error"), message}}, status);
}

Response Response::redirect(const QByteArray& location, int status)
{
    Response r;
    r.status = status;
    r.headers.emplaceBack("Location", location);
    return r;
}

Response Response::cutShort(const QByteArray& body, qint64 announced, const QByteArray& contentType)
{
    Response r;
    r.body = body;
    // Only this field tells serialize that the body is incomplete; the status stays at its default
    // of 200.
    r.announcedLength = announced;
    r.headers.emplaceBack("Content-Type", contentType);
    return r;
}

Response& Response::withHeader(const QByteArray& name, const QByteArray& value)
{
    // Appends without replacing: a second value under the same name is sent as well, while
    // header() goes on returning the first.
    headers.append({name, value});
    return *this;
}

QByteArray Response::header(QByteArrayView name) const
{
    for (const auto& [key, value] : headers) {
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QByteArray Response::serialize(bool keepAlive, bool withBody) const
{
    QByteArray out;
    // 256 is only a first estimate for the head; the array grows when the headers need more.
    out.reserve(256 + (withBody ? body.size() : 0));
    out += "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    for (const auto& [name, value] : headers) {
        // The framing headers are ours to set.
        if (QByteArrayView(name).compare("Content-Length", Qt::CaseInsensitive) == 0
            || QByteArrayView(name).compare("Connection", Qt::CaseInsensitive) == 0
            || QByteArrayView(name).compare("Transfer-Encoding", Qt::CaseInsensitive) == 0)
            continue;
        out += name + ": " + value + "\r\n";
    }
    // 1xx, 204 and 304 answers never carry a body, so they get no Content-Length either.
    const bool bodyAllowed = status >= 200 && status != 204 && status != 304;
    if (bodyAllowed)
        out += "Content-Length: " + QByteArray::number(announcedLength.value_or(body.size())) + "\r\n";
    // An announced length rules out keep-alive: with 100 bytes announced and 10 sent, a client on
    // an open connection would wait for the other 90 or take them from the next answer.
    out += keepAlive && !announcedLength ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    out += "\r\n";
    if (withBody && bodyAllowed)
        out += body;
    return out;
}

QByteArray Response::reasonPhrase(int status)
{
    switch (status) {
    case 100: return "Continue";
    case 101: return "Switching Protocols";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 413: return "Content Too Large";
    case 415: return "Unsupported Media Type";
    case 422: return "Unprocessable Content";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    // Keeps the status line complete for a code not listed here; clients go by the number.
    default: return "Status";
    }
}

} // namespace orvo::standin
