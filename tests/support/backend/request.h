#pragma once

#include "multipart_part.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrlQuery>

namespace orvo::standin {

// A request as the stand-in received it.
struct Request
{
    QByteArray method{};           // as sent, e.g. "GET"
    QByteArray rawPath{};          // path as on the wire, percent-encoding kept, without the query
    QByteArray rawQuery{};         // query as on the wire, without '?'
    QString path{};                // "/" + decoded segments joined by "/"
    QStringList segments{};        // decoded path segments; an encoded "/" stays inside its segment
    QUrlQuery query{};             // '+' already turned into a space; read values with queryValue()
    QByteArray httpVersion{};      // "HTTP/1.1" or "HTTP/1.0"
    QList<QPair<QByteArray, QByteArray>> headers{};  // in order, names as sent, repeats kept
    QByteArray body{};
    QHash<QString, QString> params{};  // path parameters of the matched route
    QList<MultipartPart> parts{};  // filled for multipart/form-data bodies
    quint64 id = 0;                // number of the request, counted from 1
    quint64 connectionId = 0;      // the TCP connection the request came on

    // First value of a header, name compared case-insensitively; empty when absent.
    QByteArray header(QByteArrayView name) const;
    QList<QByteArray> headerValues(QByteArrayView name) const;
    bool hasHeader(QByteArrayView name) const;

    // Fully decoded value of a query item; a null string when absent.
    QString queryValue(const QString& key) const;
    QStringList queryValues(const QString& key) const;

    // Value of a cookie sent in the Cookie header(s); a null string when absent.
    QString cookie(QByteArrayView name) const;

    // The body as JSON; Undefined when it is empty or not valid JSON.
    QJsonValue json() const;
    QJsonObject jsonObject() const;

    // The first multipart part with that name, or nullptr.
    const MultipartPart* part(const QString& name) const;
};

} // namespace orvo::standin
