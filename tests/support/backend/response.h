#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace orvo::standin {

// An answer of the stand-in. Content-Length is always computed when it is sent; headers are
// sent in order, one line each, so repeated Set-Cookie headers stay separate.
struct Response
{
    int status = 200;
    QByteArray body{};
    QList<QPair<QByteArray, QByteArray>> headers{};
    // When set, Content-Length announces this many bytes, the body goes out as it is and the
    // connection is closed after it: an answer cut short in transit.
    std::optional<qint64> announcedLength{};

    static Response json(const QJsonValue& value, int status = 200);
    static Response text(const QString& text, int status = 200);
    static Response empty(int status = 204);
    // {"error": message}, the shape every failure of the backend has.
    static Response error(int status, const QString& message);
    // A redirect to `location` (absolute, or a path on this origin).
    static Response redirect(const QByteArray& location, int status = 302);
    // A 200 whose Content-Length announces `announced` bytes of which only `body` arrives.
    static Response cutShort(const QByteArray& body, qint64 announced,
                             const QByteArray& contentType = "application/json; charset=utf-8");

    Response& withHeader(const QByteArray& name, const QByteArray& value);
    // First value of a header, name compared case-insensitively; empty when absent.
    QByteArray header(QByteArrayView name) const;

    // The bytes on the wire. A HEAD answer keeps Content-Length but has no body; 1xx, 204
    // and 304 answers have neither.
    QByteArray serialize(bool keepAlive, bool withBody = true) const;

    static QByteArray reasonPhrase(int status);
};

} // namespace orvo::standin
