/*
 * Wraps one media player and its sound output: the calls go to the player, and its signals are
 * translated into the plug-in's own.
 */
#include "linux_audio_playback.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace orvo::host {

LinuxAudioPlayback::LinuxAudioPlayback() : player_(new QMediaPlayer(this)), output_(new QAudioOutput(this))
{
    player_->setAudioOutput(output_);
    connect(player_, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState s) { emit stateChanged(s == QMediaPlayer::PlayingState); });
    connect(player_, &QMediaPlayer::positionChanged, this, &LinuxAudioPlayback::positionChanged);
    // Tells a sound that played to its end from one that was paused or stopped: those also leave
    // PlayingState, but do not reach EndOfMedia.
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia) emit finished();
    });
}

bool LinuxAudioPlayback::play(const QUrl& source)
{
    if (!source.isValid()) return false;
    // Setting the source again would start it from the beginning; left alone, a paused sound
    // resumes where it was.
    if (player_->source() != source) player_->setSource(source);
    player_->play();
    return true;
}

void LinuxAudioPlayback::pause() { player_->pause(); }
void LinuxAudioPlayback::stop() { player_->stop(); }
qint64 LinuxAudioPlayback::positionMs() const { return player_->position(); }
qint64 LinuxAudioPlayback::durationMs() const { return player_->duration(); }

}  // namespace orvo::host
