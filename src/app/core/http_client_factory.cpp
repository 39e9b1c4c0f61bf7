#include "core/http_client_factory.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>

namespace orvo {
namespace {
// A jar that keeps nothing, so cookies are sent only where ApiService puts them.
class NoCookies : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
};
}  // namespace

QNetworkAccessManager* HttpConfig::createClient(QObject* parent)
{
    auto* client = new QNetworkAccessManager(parent);
    client->setCookieJar(new NoCookies(client));
    client->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    client->setAutoDeleteReplies(false);
    return client;
}

}  // namespace orvo
