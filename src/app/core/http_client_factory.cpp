#include "core/http_client_factory.h"

#include "core/api_config.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>
#include <utility>

namespace orvo {
namespace {

// The reply property that holds the target of a redirect the client refused.
constexpr char kRefusedRedirect[] = "orvo.refusedRedirect";
// The reply property set on a write (any verb but GET, HEAD and OPTIONS).
constexpr char kWrite[] = "orvo.write";

bool isWrite(QNetworkAccessManager::Operation op, const QNetworkRequest& request)
{
    switch (op) {
    case QNetworkAccessManager::PostOperation:
    case QNetworkAccessManager::PutOperation:
    case QNetworkAccessManager::DeleteOperation:
        return true;
    case QNetworkAccessManager::CustomOperation: {
        const QByteArray verb = request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray().toUpper();
        return verb != "GET" && verb != "HEAD" && verb != "OPTIONS";
    }
    default:
        return false;
    }
}

// The body of a write, handed to the network layer in place of the caller's. Qt's HTTP layer sends
// a request again on a new connection when the one it went out on closes before the answer's
// headers (up to three times, fresh connection or kept-alive one alike), while the backend may
// already have performed the write. The layer rewinds the body before each such resend; this body
// cannot be rewound, so the resend fails instead (ContentReSendError) and the write is sent once.
// A 307 or 308 is an answer that asks for the body again elsewhere: then it rewinds (the redirect
// itself is judged as any other). It belongs to its reply (its parent).
class SendOnceBody : public QIODevice {
public:
    SendOnceBody(QIODevice* body, QObject* parent) : QIODevice(parent), body_(body), start_(body ? body->pos() : 0)
    {
        if (body_ && !body_->isOpen()) body_->open(QIODevice::ReadOnly);
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return body_ ? body_->size() - start_ : 0; }
    // Never before the first send either: nothing needs a rewind there.
    bool reset() override { return redirected() && seek(0); }
    bool seek(qint64 pos) override
    {
        if (pos != this->pos() && !redirected()) return false;
        if (body_ && !body_->seek(start_ + pos)) return false;
        return QIODevice::seek(pos);
    }

protected:
    qint64 readData(char* data, qint64 max) override { return body_ ? body_->read(data, max) : 0; }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Whether the answer's head arrived and is a redirect (no head arrives before a lost
    // connection's resend).
    bool redirected() const
    {
        const auto* reply = qobject_cast<const QNetworkReply*>(parent());
        const int status = reply ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
        return status >= 300 && status <= 399;
    }

    QIODevice* body_;
    qint64 start_;
};

// A jar that keeps nothing and offers nothing.
class NoCookies : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
};

int& transfersRunning()
{
    static int running = 0;
    return running;
}

// Decides every redirect itself: one that stays on the origin asked of is followed, any other
// aborts the transfer and is marked on the reply. A Cookie header goes only to the backend's
// origin, and only from the backend's client.
class OriginBoundClient : public QNetworkAccessManager {
public:
    OriginBoundClient(bool sendsSessionCookie, QObject* parent)
        : QNetworkAccessManager(parent), sendsSessionCookie_(sendsSessionCookie)
    {
        setCookieJar(new NoCookies(this));
        setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
        setAutoDeleteReplies(false);
    }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& original, QIODevice* data) override
    {
        QNetworkRequest request(original);
        if (!sendsSessionCookie_ || !ApiConfig::isBackendUrl(request.url())) request.setRawHeader("Cookie", QByteArray());
        // A request may not choose a looser policy for itself.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        SendOnceBody* once = nullptr;
        if (isWrite(op, request)) {
            // A DELETE too goes out with its (empty) body, which is what stops a resend.
            if (op == DeleteOperation) {
                op = CustomOperation;
                request.setAttribute(QNetworkRequest::CustomVerbAttribute, QByteArray("DELETE"));
            }
            once = new SendOnceBody(data, nullptr);
            data = once;
        }
        QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, data);
        if (once) {
            once->setParent(reply);
            reply->setProperty(kWrite, true);
        }
        ++transfersRunning();
        const auto ended = [counted = std::make_shared<bool>(true)] {
            if (std::exchange(*counted, false)) --transfersRunning();
        };
        connect(reply, &QNetworkReply::finished, reply, ended);
        connect(reply, &QObject::destroyed, ended);
        const QUrl asked = request.url();
        connect(reply, &QNetworkReply::redirected, reply, [reply, asked](const QUrl& target) {
            if (sameOrigin(asked, target)) {
                emit reply->redirectAllowed();
                return;
            }
            reply->setProperty(kRefusedRedirect, target);
            reply->abort();
        });
        return reply;
    }

private:
    bool sendsSessionCookie_;
};

// Errors of the connection itself, as opposed to those Qt derives from an HTTP status.
bool isTransportError(QNetworkReply::NetworkError error)
{
    if (error == QNetworkReply::NoError || error == QNetworkReply::ProxyAuthenticationRequiredError) return false;
    return error < QNetworkReply::ContentAccessDenied || error == QNetworkReply::ProtocolUnknownError ||
           error == QNetworkReply::ProtocolFailure;
}

// Whether a write that failed this way may have reached the backend: the connection was there and
// closed or broke before the whole answer came (a refused connection, a failed lookup or handshake
// sent nothing).
bool mayHaveArrived(QNetworkReply::NetworkError error, bool hasStatus)
{
    switch (error) {
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProtocolFailure:
        return true;
    case QNetworkReply::NoError:
        return false;
    default:
        return hasStatus && isTransportError(error);
    }
}

}  // namespace

QNetworkAccessManager* HttpClientFactory::backendClient(QObject* parent) { return new OriginBoundClient(true, parent); }

QNetworkAccessManager* HttpClientFactory::plainClient(QObject* parent) { return new OriginBoundClient(false, parent); }

int HttpClientFactory::transfersInFlight() { return transfersRunning(); }

bool HttpClientFactory::isWrite(const QNetworkReply& reply) { return reply.property(kWrite).toBool(); }

std::optional<QString> HttpClientFactory::transferFailure(const QNetworkReply& reply)
{
    const QVariant refused = reply.property(kRefusedRedirect);
    if (refused.isValid())
        return QString::fromUtf8("RedirectException: Redirect to another origin refused (redirect refused), host: %1").arg(refused.toUrl().host());
    const bool hasStatus = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    const auto unconfirmed = [&reply] {
        return QString::fromUtf8("SocketException: Connection closed before the whole answer to a write (%1), host: %2")
            .arg(QLatin1String(kUnconfirmedWrite), reply.url().host());
    };
    const bool write = reply.property(kWrite).toBool();
    if (write && mayHaveArrived(reply.error(), hasStatus)) return unconfirmed();
    if (!hasStatus || isTransportError(reply.error()))
        return networkErrorText(reply.error(), reply.url().host(), reply.errorString());
    // On an error status Qt reports the status's error even when the body was cut short, and on a
    // success it now and then reports no error at all when the peer's close arrives with the last
    // bytes, so the body is also measured against its announced length (a body Qt decompressed has
    // none to compare with).
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed();
    const bool decoded = !encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0;
    if (length.isValid() && !decoded && reply.bytesAvailable() < length.toLongLong()) {
        if (write) return unconfirmed();
        return networkErrorText(QNetworkReply::RemoteHostClosedError, reply.url().host(), reply.errorString());
    }
    return std::nullopt;
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    const auto port = [](const QUrl& u) { return u.port(u.scheme() == QLatin1String("https") ? 443 : 80); };
    return a.isValid() && b.isValid() && a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && port(a) == port(b);
}

QString networkErrorText(QNetworkReply::NetworkError error, const QString& host, const QString& detail)
{
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        return QString::fromUtf8("SocketException: Failed host lookup: '%1' (failed host lookup)").arg(host);
    case QNetworkReply::ConnectionRefusedError:
        return QString::fromUtf8("SocketException: Connection refused (connection refused), host: %1").arg(host);
    case QNetworkReply::RemoteHostClosedError:
        return QString::fromUtf8("SocketException: Connection reset by peer (connection reset), host: %1").arg(host);
    case QNetworkReply::TimeoutError:
        return QString::fromUtf8("SocketException: Connection timed out (timed out), host: %1").arg(host);
    case QNetworkReply::SslHandshakeFailedError:
        return QString::fromUtf8("HandshakeException: Handshake error in client (handshake failed, certificate not accepted): %1").arg(detail);
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return QString::fromUtf8("SocketException: Network is unreachable (network is unreachable): %1").arg(detail);
    default:
        return QString::fromUtf8("SocketException: %1").arg(detail);
    }
}

}  // namespace orvo
