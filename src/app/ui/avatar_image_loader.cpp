/*
 * Turns an avatar path into a decoded picture, from memory when it can. resolve() yields the
 * address that load() expects; load() asks the cache first, otherwise downloads, decodes and
 * stores the result under that same address. A failed load comes back as an empty optional,
 * without a reason. Overlapping loads of one address each send their own request.
 */
#include "ui/avatar_image_loader.h"

#include "core/api_config.h"
#include "core/absolute_url.h"
#include "core/http_client_factory.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QCoro/QCoroNetworkReply>

namespace orvo {

namespace {
constexpr int kTimeoutMs = 30000;
constexpr qint64 kMaxBytes = 20 * 1024 * 1024;
}  // namespace

AvatarImageLoader& AvatarImageLoader::instance()
{
    static AvatarImageLoader loader;
    return loader;
}

AvatarImageLoader::AvatarImageLoader(QObject* parent)
    : QObject(parent), network_(HttpClientFactory::plainClient(this)), cache_(qsizetype(kCacheBytes / 1024))
{
}

QUrl AvatarImageLoader::resolve(const std::optional<QString>& avatarUrl)
{
    if (!avatarUrl || avatarUrl->trimmed().isEmpty()) return {};
    const QUrl url(getAbsoluteUrl(avatarUrl->trimmed()));
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) return {};
    if (!ApiConfig::isBackendUrl(url)) return {};
    return url;
}

std::optional<QImage> AvatarImageLoader::cached(const QUrl& url) const
{
    // object() also marks the picture as recently used, so a hit here delays its eviction.
    if (const QImage* image = cache_.object(url)) return *image;
    return std::nullopt;
}

QCoro::Task<std::optional<QImage>> AvatarImageLoader::load(QUrl url, std::function<void(qint64, qint64)> progress)
{
    if (url.isEmpty()) co_return std::nullopt;
    if (auto hit = cached(url)) co_return hit;
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMs);
    QPointer<QNetworkReply> reply = network_->get(request);
    if (progress) {
        connect(reply, &QNetworkReply::downloadProgress, this, [progress](qint64 received, qint64 total) {
            progress(received, total > 0 ? total : -1);
        });
    }
    co_await qCoro(reply.data()).waitForFinished();
    // The reply can be deleted during the wait, which leaves the QPointer null.
    if (!reply) co_return std::nullopt;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) co_return std::nullopt;
    const QByteArray bytes = reply->read(kMaxBytes);
    QImage image;
    if (!image.loadFromData(bytes)) co_return std::nullopt;
    // The cache owns this copy and may delete it at once if it is over the limit, so the caller
    // gets `image` instead. A 256 × 256 picture at 4 bytes a pixel costs 256 of the 16384 units;
    // one under a kilobyte would round to 0 and is counted as 1.
    cache_.insert(url, new QImage(image), qMax<qsizetype>(1, qsizetype(image.sizeInBytes() / 1024)));
    co_return image;
}

}  // namespace orvo
