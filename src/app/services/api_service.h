#pragma once

#include "utils/json_body.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>
#include <exception>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkRequest;

namespace orvo {

// The one client of the backend's REST API. Every request carries the session cookie held in
// memory (loaded from secure storage on first use) and every reply becomes either a JSON object
// or a failure: ApiException, UnauthorizedException, TimeoutException or NetworkException.
class ApiService : public QObject {
    Q_OBJECT
public:
    static ApiService& instance();

    // Called on every 401 that ends the session; the newest registration replaces the previous one.
    static std::function<void()> sessionExpiredHook;

    static constexpr int kRequestTimeoutSeconds = 30;
    static constexpr int kAvatarTimeoutSeconds = 120;
    static constexpr int kAttachmentTimeoutSeconds = 300;

    QCoro::Task<void> initialize();
    QCoro::Task<void> setSessionCookie(std::optional<QString> cookie);
    QString sessionCookie() const { return sessionCookie_; }

    QCoro::Task<QJsonObject> get(QString path);
    QCoro::Task<QJsonObject> post(QString path, JsonBody body = {});
    QCoro::Task<QJsonObject> put(QString path, JsonBody body = {});
    QCoro::Task<QJsonObject> patch(QString path, JsonBody body = {});
    QCoro::Task<QJsonObject> del(QString path);

    QCoro::Task<QJsonObject> uploadAvatar(QByteArray bytes, QString fileName);
    QCoro::Task<QJsonObject> uploadAttachment(QByteArray bytes, QString fileName);

    // One translated sentence for any failure.
    static QString friendlyError(const std::exception_ptr& error);
    static QString friendlyError(const std::exception& error);

    // The pure pieces of the reply handling, public for tests and fuzzing.
    struct RawReply {
        int status = 0;
        QByteArray contentType;
        QByteArray body;
    };
    // Maps a reply to its result or throws; calls sessionExpiredHook on a 401 that ends the session.
    static QJsonObject mapReply(const RawReply& reply);
    // Splits folded Set-Cookie values into "name=value" pairs (attributes dropped).
    static QStringList parseSetCookie(const QList<QByteArray>& headerValues);
    static QString decodeBody(const QByteArray& body, const QByteArray& contentType);
    static QString mediaTypeForAttachment(const QString& fileName);
    static QString mediaTypeForAvatar(const QString& fileName);
    // Text form of a JSON value: a text as itself, other values as compact JSON.
    static QString jsonTextForm(const QJsonValue& value);
    // Parses any JSON text, bare scalars included; nullopt when it is not JSON.
    static std::optional<QJsonValue> parseJson(const QByteArray& utf8);

    // Test seams.
    void resetForTesting();
    // Every time limit becomes `ms` (0 restores the real limits).
    static void setTimeoutForTesting(int ms);
    QNetworkAccessManager* client() const { return client_; }

protected:
    // Requests that send whatever cookie is in memory, without loading it from storage first and
    // without capturing a cookie from the reply.
    QCoro::Task<QJsonObject> sendWithMemoryCookie(QByteArray verb, QString path, std::optional<JsonBody> body);

private:
    explicit ApiService(QObject* parent = nullptr);
    QCoro::Task<QJsonObject> send(QByteArray verb, QString path, std::optional<JsonBody> body);
    QCoro::Task<QJsonObject> upload(QString path, QByteArray bytes, QString fileName, QString contentType,
                                    int timeoutSeconds);
    QNetworkRequest jsonRequest(const QString& path, bool withBody) const;
    QCoro::Task<RawReply> await(QNetworkReply* reply, int timeoutSeconds, bool untilHeadersOnly);
    QCoro::Task<void> _extractAndSaveCookies(const QList<QByteArray>& setCookieValues);

    QNetworkAccessManager* client_ = nullptr;
    QString sessionCookie_;
    bool loaded_ = false;
};

// The text form a failed transfer raises, by the kind of network error.
QString networkErrorText(QNetworkReply::NetworkError error, const QString& host, const QString& detail);

}  // namespace orvo
