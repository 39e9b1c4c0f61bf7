/*
 * Plays one source at a time through a media player created by the first valid play(), and passes
 * the player's signals on as this class's own.
 */
#include "linux_audio_playback.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace orvo::host {

QMediaPlayer* LinuxAudioPlayback::player()
{
    if (player_) return player_;
    player_ = new QMediaPlayer(this);
    output_ = new QAudioOutput(this);
    player_->setAudioOutput(output_);
    // Pausing and stopping both give false here; only reaching the end also emits finished().
    connect(player_, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState s) { emit stateChanged(s == QMediaPlayer::PlayingState); });
    connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        reportFailure(QStringLiteral("playback failed: ") + text);
    });
    connect(player_, &QMediaPlayer::positionChanged, this, &LinuxAudioPlayback::positionChanged);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia) emit finished();
    });
    return player_;
}

bool LinuxAudioPlayback::play(const QUrl& source)
{
    if (!source.isValid()) return false;
    // An unchanged source is not set again, so play() after pause() goes on from where it paused.
    if (player()->source() != source) player_->setSource(source);
    player_->play();
    return true;
}

void LinuxAudioPlayback::pause()
{
    // Uses player_ rather than player(), so that pausing before any sound does not load the
    // backend.
    if (player_) player_->pause();
}
void LinuxAudioPlayback::stop()
{
    if (player_) player_->stop();
}
qint64 LinuxAudioPlayback::positionMs() const { return player_ ? player_->position() : 0; }
qint64 LinuxAudioPlayback::durationMs() const { return player_ ? player_->duration() : 0; }

}  // namespace orvo::host
