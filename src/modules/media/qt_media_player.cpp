#include "qt_media_player.h"

#include "video_frame_image.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace orvo {

namespace {

MediaPlayer::State stateOf(QMediaPlayer::PlaybackState state)
{
    switch (state) {
    case QMediaPlayer::PlayingState: return MediaPlayer::State::playing;
    case QMediaPlayer::PausedState: return MediaPlayer::State::paused;
    case QMediaPlayer::StoppedState: break;
    }
    return MediaPlayer::State::stopped;
}

MediaPlayer::Status statusOf(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::NoMedia: return MediaPlayer::Status::noMedia;
    case QMediaPlayer::LoadingMedia: return MediaPlayer::Status::loading;
    case QMediaPlayer::LoadedMedia: return MediaPlayer::Status::loaded;
    case QMediaPlayer::StalledMedia: return MediaPlayer::Status::stalled;
    case QMediaPlayer::BufferingMedia: return MediaPlayer::Status::buffering;
    case QMediaPlayer::BufferedMedia: return MediaPlayer::Status::buffered;
    case QMediaPlayer::EndOfMedia: return MediaPlayer::Status::ended;
    case QMediaPlayer::InvalidMedia: break;
    }
    return MediaPlayer::Status::invalid;
}

}  // namespace

QtMediaPlayer::QtMediaPlayer(QObject* parent) : MediaPlayer(parent), player_(new QMediaPlayer(this))
{
    connect(player_, &QMediaPlayer::positionChanged, this, &MediaPlayer::positionChanged);
    connect(player_, &QMediaPlayer::durationChanged, this, &MediaPlayer::durationChanged);
    connect(player_, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState state) { emit stateChanged(stateOf(state)); });
    connect(player_, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) { emit statusChanged(statusOf(status)); });
    connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString& text) {
        if (error != QMediaPlayer::NoError) emit failed(text);
    });
}

bool QtMediaPlayer::isAvailable() const { return player_->isAvailable(); }
void QtMediaPlayer::setSource(const QUrl& source) { player_->setSource(source); }
QUrl QtMediaPlayer::source() const { return player_->source(); }
void QtMediaPlayer::play() { player_->play(); }
void QtMediaPlayer::pause() { player_->pause(); }
void QtMediaPlayer::stop() { player_->stop(); }
void QtMediaPlayer::setPosition(qint64 ms) { player_->setPosition(ms); }
qint64 QtMediaPlayer::position() const { return player_->position(); }
qint64 QtMediaPlayer::duration() const { return player_->duration(); }
MediaPlayer::State QtMediaPlayer::state() const { return stateOf(player_->playbackState()); }
void QtMediaPlayer::setLooping(bool looping) { player_->setLoops(looping ? QMediaPlayer::Infinite : QMediaPlayer::Once); }

void QtMediaPlayer::setAudible(bool audible)
{
    if (audible == bool(output_)) return;
    if (audible) {
        output_ = new QAudioOutput(this);
        player_->setAudioOutput(output_);
    } else {
        player_->setAudioOutput(nullptr);
        delete output_;
        output_ = nullptr;
    }
}

void QtMediaPlayer::setMuted(bool muted)
{
    if (output_) output_->setMuted(muted);
}

void QtMediaPlayer::setFramesWanted(bool wanted)
{
    if (wanted == bool(sink_)) return;
    if (wanted) {
        sink_ = new QVideoSink(this);
        connect(sink_, &QVideoSink::videoFrameChanged, this, &QtMediaPlayer::frameChanged);
        player_->setVideoSink(sink_);
    } else {
        player_->setVideoSink(nullptr);
        delete sink_;
        sink_ = nullptr;
    }
}

void QtMediaPlayer::frameChanged(const QVideoFrame& frame)
{
    if (frame.isValid()) emit frameArrived(videoFrameImage(frame));
}

}  // namespace orvo
