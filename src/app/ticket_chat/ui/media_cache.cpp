/*
 * Hands out pictures cut to a box, from web images, local files and videos, without making the
 * caller wait. A request for something not at hand returns a null image and starts the work;
 * ready() then tells the caller to ask again, after a failure as well. Web images are downloaded
 * once and scaled per size on worker threads, while videos wait in a queue and are read one at a
 * time. The maps are touched only on the cache's own thread: workers get their inputs by value and
 * their results come back through watchers.
 */
#include "ticket_chat/ui/media_cache.h"

#include "core/fire_and_forget.h"
#include "core/http_client_factory.h"
#include "platform/worker_pool.h"
#include "ticket_chat/attachment_kinds.h"
#include "ui/media_kit.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

namespace orvo {

namespace {

// Checked while the download runs; exactly 30 MiB still passes.
constexpr qint64 kMaxImageBytes = 30 * 1024 * 1024;
// One video holds up the whole queue, so each gets a limited time.
constexpr int kVideoProbeTimeoutMs = 15000;
constexpr int kLengthWaitMs = 2000;  // after the first frame, for a length that comes later

// Fills the box and cuts off what sticks out evenly on both sides. A 400x200 picture for a 150x110
// box is scaled to 220x110, then loses 35 pixels left and right. A null source or an empty box
// gives a null image.
QImage coverScaled(const QImage& source, const QSize& size)
{
    if (source.isNull() || size.isEmpty()) return {};
    const QImage scaled = source.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QRect crop((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2, size.width(), size.height());
    return scaled.copy(crop);
}

// Runs on a worker thread, so it works on its arguments alone and touches nothing of the cache.
PictureFrames decodeCover(const QByteArray& bytes, const QSize& size)
{
    return readFrames(bytes, [size](const QImage& frame) { return coverScaled(frame, size); });
}

QString sizedKey(const QString& key, const QSize& size)
{
    return key + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
}

}  // namespace

MediaCache::MediaCache(QObject* parent) : QObject(parent), client_(HttpClientFactory::plainClient(this)), frameTimer_(new QTimer(this))
{
    clock_.start();
    // Single shot, since the wait differs from frame to frame: image() starts it again as pictures
    // are painted.
    frameTimer_->setSingleShot(true);
    connect(frameTimer_, &QTimer::timeout, this, &MediaCache::frameDue);
}

MediaCache::~MediaCache() = default;

MediaCache::State MediaCache::imageState(const QString& url) const { return imageStates_.value(url, State::none); }

MediaCache::State MediaCache::videoState(const QString& url) const { return videoStates_.value(url, State::none); }

// Looks for the picture in this size, then for its bytes, and downloads only when the address was
// never asked for. It is cheap enough to call at each paint, and an animated picture goes on
// playing only as long as it is called.
QImage MediaCache::image(const QString& url, const QSize& size)
{
    const QString key = sizedKey(url, size);
    if (const auto it = images_.constFind(key); it != images_.cend()) {
        if (!it->isAnimated()) return it->frames.first();
        // Painted now: the next frame is asked for when it is due. One timer serves every picture
        // that plays; a picture no longer painted (scrolled away, hidden) is not asked for again.
        const qint64 now = clock_.elapsed();
        playing_.insert(url);
        const int next = it->msToNextFrame(now);
        // The timer is only ever brought forward: with 80 ms left, a frame due in 40 restarts it
        // at 40, while one due in 100 leaves it alone.
        if (!frameTimer_->isActive() || frameTimer_->remainingTime() > next) frameTimer_->start(next);
        return it->frameAt(now);
    }
    // While a download runs, another size is not noted anywhere; the caller asks for it again
    // after ready(). A failed download is not tried again, as its state is no longer none.
    if (imageState(url) == State::none) fetchImage(url, size);
    else if (imageBytes_.contains(url) && !scaling_.contains(key)) scaleImage(url, size);
    return {};
}

// A size of a picture already fetched: scaled from its bytes off the window's thread. A picture
// keeps its last few sizes (a box that changes size asks for a new one).
void MediaCache::scaleImage(const QString& url, const QSize& size)
{
    constexpr int kSizesKept = 3;
    const QString key = sizedKey(url, size);
    // Marks the size as under way, so that paints in the meantime do not start the same work
    // twice.
    scaling_.insert(key);
    auto* watcher = new QFutureWatcher<PictureFrames>(this);
    connect(watcher, &QFutureWatcher<PictureFrames>::finished, this, [this, watcher, url, key] {
        watcher->deleteLater();
        scaling_.remove(key);
        const PictureFrames decoded = watcher->result();
        if (decoded.isNull()) {
            // A size that fails does not undo the ready state another size has earned.
            if (imageState(url) != State::ready) imageStates_.insert(url, State::failed);
        } else {
            images_.insert(key, decoded);
            // Sizes are listed in the order they were made; a fourth one drops the first.
            QStringList& sizes = imageSizes_[url];
            sizes.append(key);
            while (sizes.size() > kSizesKept) images_.remove(sizes.takeFirst());
            imageStates_.insert(url, State::ready);
        }
        emit ready(url);
    });
    watcher->setFuture(QtConcurrent::run(&platform::workerPool(), decodeCover, imageBytes_.value(url), size));
}

void MediaCache::fetchImage(const QString& url, const QSize& size)
{
    const QUrl address(url);
    if (!attachment_kinds::mayFetch(address)) {
        // No ready() here: the caller is still inside image() and can read the state as soon as it
        // returns.
        imageStates_.insert(url, State::failed);
        return;
    }
    imageStates_.insert(url, State::loading);
    QNetworkRequest request(address);
    request.setTransferTimeout(60000);
    QNetworkReply* reply = client_->get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        // Aborting also finishes the reply, so the handler below does the cleaning up.
        if (received > kMaxImageBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, url, size] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (HttpClientFactory::transferFailure(*reply) || status != 200) {
            imageStates_.insert(url, State::failed);
            emit ready(url);
            return;
        }
        // The bytes are kept so that further sizes need no download. The state stays loading until
        // the first scaling is done.
        imageBytes_.insert(url, reply->readAll());
        scaleImage(url, size);
    });
}

void MediaCache::frameDue()
{
    // The set is emptied before the signals go out, because a slot that repaints at once calls
    // image(), which adds to it again. Pictures that are not painted again thus drop out.
    for (const QString& url : std::exchange(playing_, {})) emit ready(url);
}

// Previews a file on this machine. Its state is kept per size, under a key like
// "file:/tmp/a.png@150x110", and ready() carries that whole key, not the path.
QImage MediaCache::localPreview(const QString& path, const QSize& size)
{
    const QString key = sizedKey(QStringLiteral("file:") + path, size);
    if (const auto it = images_.constFind(key); it != images_.cend()) return it->frames.value(0);
    if (imageStates_.contains(key)) return {};
    imageStates_.insert(key, State::loading);
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, key] {
        watcher->deleteLater();
        // An unreadable file is stored as a preview without frames, so later calls get a null
        // image and do not read the file again.
        PictureFrames preview;
        if (const QImage image = watcher->result(); !image.isNull()) {
            preview.frames.append(image);
            preview.delaysMs.append(0);
        }
        images_.insert(key, preview);
        imageStates_.insert(key, State::ready);
        emit ready(key);
    });
    watcher->setFuture(QtConcurrent::run(&platform::workerPool(), [path, size] {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize full = reader.size();
        // Checked from the header before any pixel is decoded: 8000x5000 just passes. The product
        // is made in 64 bits, as an int could overflow.
        if (full.isValid() && qint64(full.width()) * full.height() > 40'000'000LL) return QImage();
        // Reads at about twice the box and leaves the fine scaling to coverScaled(): 4000x3000 for
        // a 150x110 box is read as 300x225.
        if (full.isValid()) reader.setScaledSize(full.scaled(size * 2, Qt::KeepAspectRatioByExpanding));
        return coverScaled(reader.read(), size);
    }));
    return {};
}

// Frames are stored by address alone, so a later call with another size gets the picture as it was
// first cut. A video that failed is not tried again.
QImage MediaCache::videoFrame(const QString& url, const QSize& size)
{
    if (const auto it = videoFrames_.constFind(url); it != videoFrames_.cend()) return *it;
    if (videoState(url) != State::none) return {};
    if (!attachment_kinds::mayFetch(QUrl(url))) {
        videoStates_.insert(url, State::failed);
        return {};
    }
    videoSize_ = size;
    videoStates_.insert(url, State::loading);
    videoQueue_.append(url);
    // Put off to the event loop, so that no player is made inside the caller's paint. When a video
    // is being read, its end starts the next one.
    if (videoUrl_.isEmpty()) QTimer::singleShot(0, this, &MediaCache::nextVideo);
    return {};
}

QCoro::Task<void> MediaCache::loadMediaKit()
{
    // Set before the wait, so that calls of nextVideo() in the meantime return and do not load the
    // module a second time.
    kitState_ = KitState::loading;
    // The cache may be destroyed during the wait; its members are touched only after this guard is
    // checked.
    QPointer<MediaCache> self(this);
    co_await MediaKit::instanceOffThread();
    if (!self) co_return;
    // Loaded or not: MediaKit::instance() now answers at once.
    kitState_ = KitState::loaded;
    nextVideo();
}

void MediaCache::nextVideo()
{
    // videoUrl_ names the video being read and so marks the queue as busy. Several zero timers may
    // be pending at once; the surplus ones end here.
    if (!videoUrl_.isEmpty() || videoQueue_.isEmpty()) return;
    if (kitState_ != KitState::loaded) {
        if (kitState_ == KitState::none) fireAndForget(loadMediaKit(), QStringLiteral("[MediaCache] media module"));
        return;
    }
    videoUrl_ = videoQueue_.takeFirst();
    MediaKit* kit = MediaKit::instance();
    if (!kit) {
        // Without the media module no video gives a frame.
        videoStates_.insert(videoUrl_, State::failed);
        // The address is cleared before the signal goes out, so slots find the queue free. The
        // rest of the queue fails one by one, each in its own turn of the event loop.
        emit ready(std::exchange(videoUrl_, QString()));
        QTimer::singleShot(0, this, &MediaCache::nextVideo);
        return;
    }
    // One video after the other, each read by a player of its own that never plays sound and goes
    // with its video: nothing a past video's player says reaches the next, and no pipeline stays.
    const QString url = videoUrl_;
    // The one way a video ends, called on a frame, a length, a failure or a timeout. It is shared
    // because the handlers outlive this method.
    auto finish = std::make_shared<std::function<void(bool)>>();
    // Owns the player and is the context of all handlers and timers of this video, so deleting it
    // ends them together.
    auto* guard = new QObject(this);
    MediaPlayer* player = kit->createPlayer(guard);
    player->setFramesWanted(true);
    *finish = [this, url, guard](bool ok) {
        // Only the first call counts; by a second one videoUrl_ is empty or names another video.
        if (videoUrl_ != url) return;
        guard->deleteLater();
        videoStates_.insert(url, ok ? State::ready : State::failed);
        videoUrl_.clear();
        emit ready(url);
        QTimer::singleShot(0, this, &MediaCache::nextVideo);
    };
    // The first frame and the length: the length may come after the frame (or never: the frame is
    // shown without it after a short wait).
    connect(player, &MediaPlayer::frameArrived, guard, [this, url, finish, guard, player](const QImage& image) {
        // Only the first frame that is not null is kept.
        if (image.isNull() || videoFrames_.contains(url)) return;
        videoFrames_.insert(url, coverScaled(image, videoSize_));
        if (const qint64 ms = player->duration(); ms > 0) {
            videoDurations_.insert(url, ms);
            (*finish)(true);
            return;
        }
        // Without a length yet, the video ends after two more seconds at the latest, or sooner
        // when durationChanged brings one.
        QTimer::singleShot(kLengthWaitMs, guard, [finish] { (*finish)(true); });
    });
    connect(player, &MediaPlayer::durationChanged, guard, [this, url, finish](qint64 ms) {
        if (ms <= 0) return;
        videoDurations_.insert(url, ms);
        // A length that comes before the frame is only stored; the frame's handler then finishes.
        if (videoFrames_.contains(url)) (*finish)(true);
    });
    connect(player, &MediaPlayer::failed, guard, [finish] { (*finish)(false); });
    connect(player, &MediaPlayer::statusChanged, guard, [player, finish](MediaPlayer::Status status) {
        if (status == MediaPlayer::Status::invalid) (*finish)(false);
        if (status == MediaPlayer::Status::loaded) {
            player->setPosition(0);
            player->pause();
        }
    });
    // A frame without a length still counts as success: if it came after 14 s, this timer ends the
    // wait at 15 s.
    QTimer::singleShot(kVideoProbeTimeoutMs, guard, [this, url, finish] { (*finish)(videoFrames_.contains(url)); });
    // Set after the connections, so that nothing the player tells while opening the video is
    // missed.
    player->setSource(QUrl(url));
    player->pause();
}

}  // namespace orvo
