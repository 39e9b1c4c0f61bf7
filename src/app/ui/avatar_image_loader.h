#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QUrl>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace orvo {

// Fetches avatar pictures with plain requests that carry no session cookie, and keeps the
// decoded pictures for the rest of the run.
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

    void clearCacheForTesting() { cache_.clear(); }

private:
    explicit AvatarImageLoader(QObject* parent = nullptr);
    QNetworkAccessManager* network_;
    QHash<QUrl, QImage> cache_;
};

}  // namespace orvo
