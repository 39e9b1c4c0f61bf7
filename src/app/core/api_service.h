#pragma once

#include "core/json_body.h"
#include "core/session_cookie_store.h"

#include <QByteArray>
#include <QJsonArray>
#include <QStringList>
#include <QJsonObject>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QCoro/QCoroTask>
#include <exception>
#include <functional>
#include <optional>

class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace orvo {

class RequestScope;

// The one client of the backend's REST API: the transport under every feature's endpoint
// functions (`<feature>_api`). Every request carries the session cookie held in memory (loaded
// from the cookie store on first use) and every reply becomes either a JSON object or a failure:
// ApiException, UnauthorizedException, TimeoutException or NetworkException.
class ApiService : public QObject {
    Q_OBJECT
public:
    static ApiService& instance();

    // Called on every 401 that ends the session; the newest registration replaces the previous one.
    static std::function<void()> sessionExpiredHook;

    static constexpr int kRequestTimeoutSeconds = 30;
    static constexpr int kAvatarTimeoutSeconds = 120;
    static constexpr int kAttachmentTimeoutSeconds = 300;
    // A reply body larger than this is refused (the transfer stops there) with an ApiException
    // saying so: no answer of the backend comes near it, and holding more would only exhaust memory.
    static constexpr qint64 kMaxReplyBytes = qint64(64) * 1024 * 1024;
    // A reply body at least this large is copied out of the transfer by a worker (from the one
    // buffer it arrived in) or, without such a buffer, in slices of this size with the event loop
    // running between them; a successful one is parsed on a worker thread (see offThread).
    static constexpr qint64 kOffThreadParseBytes = 256 * 1024;

    // The store the cookie is read from on first use and written to on every change.
    void setCookieStore(SessionCookieStore* store) { cookieStore_ = store; }

    // Reads the stored cookie, once. A request made while that read is still under way (the store
    // may be showing a prompt) goes on without it; a read that fails is not tried again (the
    // failure goes to the caller that started it), and a read that ends after a sign-in or sign-out
    // of the meantime changes nothing.
    QCoro::Task<void> initialize();
    QCoro::Task<void> setSessionCookie(std::optional<QString> cookie);

    // Session periods: the login state begins a new one at every sign-in, sign-out and expiry.
    // A request remembers the period it was sent in, and its 401 ends the session only while
    // that period lasts: a late answer for a session already gone says nothing of the next one.
    // Requests tied to a RequestScope that are under way then are aborted (see RequestScope).
    void beginSessionPeriod()
    {
        ++sessionPeriod_;
        emit sessionPeriodBegan();
    }
    quint64 sessionPeriod() const { return sessionPeriod_; }
    QString sessionCookie() const { return sessionCookie_; }

    // The generic requests. `path` starts at the backend's root and may carry a query after "?";
    // it is sent as given: percent-escapes stay as they are and anything else a URL cannot hold
    // (a blank, "|") is encoded. A path with a "." or ".." segment (encoded or not) fails with
    // ArgumentException before anything is sent, since it would name another resource.
    // `scope`, when given, ends the request with the page that owns it (see RequestScope).
    QCoro::Task<QJsonObject> get(QString path, RequestScope* scope = nullptr);
    QCoro::Task<QJsonObject> post(QString path, JsonBody body = {}, RequestScope* scope = nullptr);
    QCoro::Task<QJsonObject> put(QString path, JsonBody body = {}, RequestScope* scope = nullptr);
    QCoro::Task<QJsonObject> patch(QString path, JsonBody body = {}, RequestScope* scope = nullptr);
    QCoro::Task<QJsonObject> del(QString path, RequestScope* scope = nullptr);

    // A request that sends whatever cookie is in memory, without loading it from storage first
    // and without capturing a cookie from the reply (a few endpoints are called this way).
    QCoro::Task<QJsonObject> sendWithMemoryCookie(QByteArray verb, QString path, std::optional<JsonBody> body);

    // A request apart from the session: it carries `cookie` alone (no cookie when empty), never the
    // session's; a cookie the reply sets does not become the session's, and its 401 ends nothing.
    // `setCookies`, when given, receives the "name=value" pairs the backend's reply sets.
    QCoro::Task<QJsonObject> sendApart(QByteArray verb, QString path, std::optional<JsonBody> body, QString cookie = {},
                                       QStringList* setCookies = nullptr);

    QCoro::Task<QJsonObject> uploadAvatar(QByteArray bytes, QString fileName);
    QCoro::Task<QJsonObject> uploadAttachment(QByteArray bytes, QString fileName, RequestScope* scope = nullptr);
    // The same upload with the file's content read from `filePath` while it is sent (never held
    // in memory whole); AppError "FileSystemException: ..." when the file cannot be opened. A
    // session that ends while it is sent ends it (CancelledException).
    QCoro::Task<QJsonObject> uploadAttachmentFile(QString filePath, QString fileName);

    // The list a reply holds under `key`, or the bare array it holds under "data"; empty otherwise.
    static QJsonArray listIn(const QJsonObject& reply, const QString& key);

    // The pure pieces of the reply handling, public for tests and fuzzing.
    struct RawReply {
        int status = 0;
        QByteArray contentType;
        QByteArray body;
    };
    // The same GET, but a successful reply comes back as it arrived, unparsed: for a large list
    // that a decoder reads straight from its bytes (utf8Body, json::Reader). Every other reply
    // fails exactly as get()'s does.
    QCoro::Task<RawReply> getText(QString path, RequestScope* scope = nullptr);

    // Maps a reply to its result or throws; calls sessionExpiredHook on a 401 that ends the session
    // (only when `mayEndSession`: the request carried the session still running).
    static QJsonObject mapReply(const RawReply& reply, bool mayEndSession = true);
    // Splits folded Set-Cookie values into "name=value" pairs (attributes dropped).
    static QStringList parseSetCookie(const QList<QByteArray>& headerValues);
    static QString decodeBody(const QByteArray& body, const QByteArray& contentType);
    static QString mediaTypeForAttachment(const QString& fileName);
    static QString mediaTypeForAvatar(const QString& fileName);
    // Text form of a JSON value: a text as itself, other values as compact JSON.
    static QString jsonTextForm(const QJsonValue& value);
    // Parses any JSON text, bare scalars included; nullopt when it is not JSON.
    static std::optional<QJsonValue> parseJson(const QByteArray& utf8);
    // A reply's body as UTF-8 (converted from the character set it names). Safe on any thread.
    static QByteArray utf8Body(const RawReply& reply);
    // The failure of a successful reply whose body is not JSON. Its text is translated: throw it
    // on the window's thread.
    [[noreturn]] static void throwInvalidResponse();

    // The body of a finished reply, taken without holding the window's thread: a large one is
    // copied out on a worker (whole, when its request asked for bufferWholeBody) or taken in
    // slices with the window drawing in between. A script it uses brings its face along.
    static QCoro::Task<QByteArray> takeBody(QNetworkReply& reply);
    // Asks the network layer to write a successful body of announced length into one buffer.
    static void bufferWholeBody(QNetworkRequest& request);

    // The backend's address of `path`, built from its parts (see get()); throws ArgumentException
    // (an AppError) for a path with a "." or ".." segment.
    static QUrl addressOf(const QString& path);

    // Test seams.
    void resetForTesting();
    // Every time limit becomes `ms` (0 restores the real limits).
    static void setTimeoutForTesting(int ms);
    // The time limit of writes alone becomes `ms` (0 restores it); it goes before the one above.
    static void setWriteTimeoutForTesting(int ms);
    // The largest reply body becomes `bytes` (0 restores kMaxReplyBytes).
    static void setMaxReplyBytesForTesting(qint64 bytes);
    QNetworkAccessManager* client() const { return client_; }

signals:
    // A write failed after it may have reached the backend: the connection closed before its answer
    // came (the failure's text holds kUnconfirmedWrite). Pages that show what writes change load it
    // again, so that a person sees whether it landed. Sent after the failure reached its caller.
    void writeUnconfirmed();
    // A sign-in, sign-out or expiry began a new session period.
    void sessionPeriodBegan();

private:
    explicit ApiService(QObject* parent = nullptr);
    QCoro::Task<QJsonObject> send(QByteArray verb, QString path, std::optional<JsonBody> body, RequestScope* scope);
    // The request and reply of send(), the reply not mapped; `current`: a refusal would end the
    // session running now (refusalEndsSession).
    // Sent in `period` carrying `sentCookie`: the session period is still running and its cookie
    // is the one the request carried.
    bool refusalEndsSession(quint64 period, const QString& sentCookie) const;
    QCoro::Task<RawReply> exchange(QByteArray verb, QString path, std::optional<JsonBody> body, bool* current,
                                   RequestScope* scope);
    QCoro::Task<QJsonObject> upload(QString path, QByteArray bytes, QString fileName, QString contentType,
                                    int timeoutSeconds, RequestScope* scope = nullptr);
    // Posts `multipart` (the reply takes ownership of it) and maps the reply.
    QCoro::Task<QJsonObject> sendMultipart(QString path, QHttpMultiPart* multipart, int timeoutSeconds,
                                           RequestScope* scope = nullptr);
    QNetworkRequest jsonRequest(const QString& path, bool withBody) const;
    static QNetworkRequest jsonRequest(const QString& path, bool withBody, const QString& cookie);
    // `scope` (none: unscoped) must be alive when this is called; it is watched from then on.
    QCoro::Task<RawReply> await(QNetworkReply* reply, int timeoutSeconds, bool untilHeadersOnly, RequestScope* scope = nullptr);
    // Throws CancelledException when a scoped request may no longer go out: its scope is gone or
    // the session period it belongs to has ended.
    void checkScope(bool scoped, const RequestScope* scope) const;
    // The JSON of a body in its character set; none when empty or not JSON. Safe on any thread.
    static std::optional<QJsonValue> parseBody(const RawReply& reply);
    // mapReply with the body already parsed.
    static QJsonObject mapParsed(const RawReply& reply, const std::optional<QJsonValue>& json, bool mayEndSession);
    // A successful reply's object (a value that is not one comes under "data"); a body that is no
    // JSON is an invalid response.
    static QJsonObject successBody(const std::optional<QJsonValue>& json);
    // mapReply, parsing a large successful body on a worker thread.
    static QCoro::Task<QJsonObject> mapLargeReply(RawReply reply, bool mayEndSession);
    QCoro::Task<void> extractAndSaveCookies(const QList<QByteArray>& setCookieValues);

    QNetworkAccessManager* client_ = nullptr;
    QString sessionCookie_;
    SessionCookieStore* cookieStore_ = nullptr;
    bool loaded_ = false;
    bool loading_ = false;
    quint64 sessionPeriod_ = 0;
};

}  // namespace orvo
