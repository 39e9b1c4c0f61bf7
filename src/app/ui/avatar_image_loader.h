#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QUrl>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace orvo {

// Fetches avatar pictures with plain requests that carry no session cookie, and keeps the most
// recently used decoded pictures, up to kCacheBytes in all (a picture larger than that is not
// kept), until clear(): the composition root clears it at every sign-out, so the people a user saw
// do not stay in memory for the next one.
class AvatarImageLoader : public QObject {
    Q_OBJECT
public:
    static AvatarImageLoader& instance();

    // The address of an avatar path from the backend, or an empty address when it may not be
    // fetched: only http(s) addresses on the backend's own origin are.
    static QUrl resolve(const std::optional<QString>& avatarUrl);

    std::optional<QImage> cached(const QUrl& url) const;
    // The picture at `url`, or nothing when it cannot be fetched or decoded. `progress` hears
    // (received, total) while bytes arrive; total is -1 when unknown.
    QCoro::Task<std::optional<QImage>> load(QUrl url, std::function<void(qint64, qint64)> progress = {});

    // Forgets every picture kept.
    void clear() { cache_.clear(); }
    void clearCacheForTesting() { clear(); }
    // How many pictures are kept now, and their size in kilobytes.
    int cachedCount() const { return int(cache_.count()); }
    qint64 cachedKb() const { return cache_.totalCost(); }

    static constexpr qint64 kCacheBytes = qint64(16) * 1024 * 1024;

private:
    explicit AvatarImageLoader(QObject* parent = nullptr);
    QNetworkAccessManager* network_;
    QCache<QUrl, QImage> cache_;  // cost: kilobytes
};

}  // namespace orvo
