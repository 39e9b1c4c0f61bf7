#pragma once

#include "ui/picture_frames.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

class QNetworkAccessManager;
class QTimer;

namespace orvo {

// The pictures the conversation paints: images of attachments and GIFs fetched once (and scaled
// again for every size they are shown at, from the bytes kept; a GIF plays), the first
// frame and length of videos, and previews of files being sent. Only addresses the chat may fetch
// are requested (the backend's origin, the GIF service's hosts), without any cookie; decoding and
// scaling leave the window's thread. Each result arrives with ready(key).
class MediaCache : public QObject {
    Q_OBJECT
public:
    enum class State { none, loading, ready, failed };

    explicit MediaCache(QObject* parent = nullptr);
    ~MediaCache() override;

    // The picture of `url` scaled to cover `size`: fetched on the first ask, scaled on the first ask
    // of each size (null until then). An animated picture gives the frame of the moment, and
    // ready(url) comes again when its next frame is due, for as long as it is asked for (painted).
    QImage image(const QString& url, const QSize& size);
    State imageState(const QString& url) const;
    // The full picture of a local file scaled to fit `size` (a pending entry's preview).
    QImage localPreview(const QString& path, const QSize& size);
    // A video's first frame (cover-scaled to `size`) and length in milliseconds (0 unknown).
    QImage videoFrame(const QString& url, const QSize& size);
    qint64 videoDuration(const QString& url) const { return videoDurations_.value(url); }
    State videoState(const QString& url) const;

    // Videos whose first frame is being read at once (each opens its own player).
    static constexpr int kMaxVideoProbes = 1;

signals:
    void ready(const QString& key);

private:
    void fetchImage(const QString& url, const QSize& size);
    void scaleImage(const QString& url, const QSize& size);
    void nextVideo();
    // The media module, loaded off the window's thread before the first video is read.
    QCoro::Task<void> loadMediaKit();

    void frameDue();

    QNetworkAccessManager* client_;
    QHash<QString, PictureFrames> images_;
    QHash<QString, QByteArray> imageBytes_;    // by address, once fetched
    QHash<QString, QStringList> imageSizes_;   // by address, the sized keys held, oldest first
    QSet<QString> scaling_;                    // sized keys being scaled
    QHash<QString, State> imageStates_;
    QHash<QString, QImage> videoFrames_;
    QHash<QString, qint64> videoDurations_;
    QHash<QString, State> videoStates_;
    QStringList videoQueue_;
    enum class KitState { none, loading, loaded } kitState_ = KitState::none;
    QString videoUrl_;
    QSize videoSize_{200, 200};
    QElapsedTimer clock_;          // the clock animated pictures play by
    QTimer* frameTimer_ = nullptr;
    QSet<QString> playing_;        // animated pictures painted since the last frame was due
};

}  // namespace orvo
