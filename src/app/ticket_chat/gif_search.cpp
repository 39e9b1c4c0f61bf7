/*
 * Asks the GIF service for trending or matching GIFs and turns its JSON reply into results the
 * chat can show and post. Each step reads config() afresh, which gives the build's settings unless
 * a test has put others in place. search() sends the request and passes the body to decode(),
 * which checks each picture address with isServiceUrl() before a result is let through. Without a
 * key, search() sends nothing and no address counts as the service's.
 */
#include "ticket_chat/gif_search.h"

#include "core/api_errors.h"
#include "core/http_client_factory.h"
#include "orvo/build_settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <QCoro/QCoroNetworkReply>
#include <memory>
#include <optional>

namespace orvo {

namespace {
// One static behind a function, so that the reader and the setter share the same override.
std::optional<GifSearch::Config>& overrideConfig()
{
    static std::optional<GifSearch::Config> config;
    return config;
}

QString rendition(const QJsonObject& images, const char* name)
{
    // A missing rendition or a value of another type ends as an empty string, since Qt's JSON
    // conversions fall back to empty values.
    return images.value(QLatin1String(name)).toObject().value(QLatin1String("url")).toString();
}
}  // namespace

GifSearch::Config GifSearch::config()
{
    if (overrideConfig()) return *overrideConfig();
    return {QString::fromUtf8(build::kGifApiKey), QString::fromUtf8(build::kGifApiOrigin),
            QString::fromUtf8(build::kGifMediaDomain)};
}

void GifSearch::setConfigForTesting(const Config& config)
{
    if (config.apiKey.isEmpty() && config.apiOrigin.isEmpty()) overrideConfig().reset();
    else overrideConfig() = config;
}

bool GifSearch::isServiceUrl(const QUrl& url)
{
    const Config c = config();
    if (c.apiKey.isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http")) return false;
    if (sameOrigin(url, QUrl(c.apiOrigin))) return true;
    const QString host = url.host().toLower();
    const QString domain = c.mediaDomain.toLower();
    if (domain.isEmpty() || host.isEmpty()) return false;
    // Over the network only https; a plain http host is accepted only as the API's own host
    // (a stand-in on this machine).
    if (scheme != QLatin1String("https") && host != QUrl(c.apiOrigin).host().toLower()) return false;
    // The dot keeps the match to whole host labels: for the domain "pics.test", "a.pics.test"
    // passes and "mypics.test" does not.
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

QList<GifResult> GifSearch::decode(const QJsonObject& reply)
{
    QList<GifResult> out;
    for (const QJsonValue& v : reply.value(QLatin1String("data")).toArray()) {
        const QJsonObject gif = v.toObject();
        const QJsonObject images = gif.value(QLatin1String("images")).toObject();
        GifResult r;
        r.id = gif.value(QLatin1String("id")).toString();
        r.title = gif.value(QLatin1String("title")).toString().left(200);
        r.originalUrl = rendition(images, "original");
        r.downsizedUrl = rendition(images, "downsized");
        r.previewUrl = rendition(images, "fixed_width_small");
        // The fallback is chosen before the host check, so that it is checked like the other
        // addresses.
        if (r.previewUrl.isEmpty()) r.previewUrl = r.downsizedUrl.isEmpty() ? r.originalUrl : r.downsizedUrl;
        // Only pictures of the service itself: a result naming another host is left out.
        for (QString* url : {&r.originalUrl, &r.downsizedUrl, &r.previewUrl})
            if (!url->isEmpty() && !isServiceUrl(QUrl(*url))) url->clear();
        // A result stays if one postable address and the preview are left: with the original
        // cleared, the downsized one is posted.
        if (r.postedUrl().isEmpty() || r.previewUrl.isEmpty()) continue;
        out.append(r);
    }
    return out;
}

// The query is taken by value because the coroutine outlives the call that started it.
QCoro::Task<QList<GifResult>> GifSearch::search(QString query, int limit)
{
    const Config c = config();
    if (c.apiKey.isEmpty()) co_return {};
    QUrl url(c.apiOrigin);
    // Only spaces count as no query, which selects the trending list; longer text is cut to 50
    // UTF-16 units.
    const QString trimmed = query.trimmed().left(50);
    url.setPath(trimmed.isEmpty() ? QStringLiteral("/v1/gifs/trending") : QStringLiteral("/v1/gifs/search"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("api_key"), c.apiKey);
    if (!trimmed.isEmpty()) q.addQueryItem(QStringLiteral("q"), trimmed);
    q.addQueryItem(QStringLiteral("limit"), QString::number(limit));
    q.addQueryItem(QStringLiteral("rating"), QStringLiteral("g"));
    q.addQueryItem(QStringLiteral("lang"), QStringLiteral("en"));
    url.setQuery(q);
    // Declared before the reply, so it is destroyed after it. The manager is the reply's parent
    // and would otherwise delete it first, leaving the reply's own pointer to delete it again.
    std::unique_ptr<QNetworkAccessManager> client(HttpClientFactory::plainClient(nullptr));
    QNetworkRequest request(url);
    request.setTransferTimeout(30000);
    std::unique_ptr<QNetworkReply> reply(co_await client->get(request));
    // A failed transfer throws NetworkException and any status but 200 throws ApiException, so a
    // caller can tell the two apart.
    if (const std::optional<QString> failure = HttpClientFactory::transferFailure(*reply))
        throw NetworkException(*failure);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    if (status != 200) throw ApiException(QStringLiteral("GIF search failed (%1)").arg(status));
    // A body that is not JSON gives a null document, whose empty object decodes to an empty list
    // rather than an error.
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    co_return decode(doc.object());
}

}  // namespace orvo
