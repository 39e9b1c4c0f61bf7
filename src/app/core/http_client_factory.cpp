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
        QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, data);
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

}  // namespace

QNetworkAccessManager* HttpClientFactory::backendClient(QObject* parent) { return new OriginBoundClient(true, parent); }

QNetworkAccessManager* HttpClientFactory::plainClient(QObject* parent) { return new OriginBoundClient(false, parent); }

int HttpClientFactory::transfersInFlight() { return transfersRunning(); }

std::optional<QString> HttpClientFactory::transferFailure(const QNetworkReply& reply)
{
    const QVariant refused = reply.property(kRefusedRedirect);
    if (refused.isValid())
        return QString::fromUtf8("RedirectException: Redirect to another origin refused (redirect refused), host: %1").arg(refused.toUrl().host());
    const bool hasStatus = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (!hasStatus || isTransportError(reply.error()))
        return networkErrorText(reply.error(), reply.url().host(), reply.errorString());
    // On an error status Qt reports the status's error even when the body was cut short, and on a
    // success it now and then reports no error at all when the peer's close arrives with the last
    // bytes, so the body is also measured against its announced length (a body Qt decompressed has
    // none to compare with).
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed();
    const bool decoded = !encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0;
    if (length.isValid() && !decoded && reply.bytesAvailable() < length.toLongLong())
        return networkErrorText(QNetworkReply::RemoteHostClosedError, reply.url().host(), reply.errorString());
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
