#pragma once

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace orvo::test {

// Another person's client, signed in with its own session, sending one request to the stand-in
// backend at `origin` on its own connection; returns the status (0 when it did not answer in time).
inline int otherClientSend(const QUrl& origin, const QString& sessionToken, const QByteArray& verb, const QString& path,
                           const QJsonObject& body = {})
{
    QNetworkAccessManager client;
    QNetworkRequest request(origin.resolved(QUrl(path)));
    request.setRawHeader("Cookie", "auth_session=" + sessionToken.toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QNetworkReply* reply = client.sendCustomRequest(request, verb, QJsonDocument(body).toJson(QJsonDocument::Compact));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    return status;
}

}  // namespace orvo::test
