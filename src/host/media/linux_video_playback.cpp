/*
 * Builds a video widget together with the player and sound output that serve it, and hands back
 * only the widget.
 */
#include "linux_video_playback.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QVideoWidget>

namespace orvo::host {

QWidget* LinuxVideoPlayback::createPlayer(const QUrl& source, bool autoplay, QWidget* parent)
{
    auto* video = new QVideoWidget(parent);
    // Children of the widget: deleting it ends playback and frees both.
    auto* player = new QMediaPlayer(video);
    auto* output = new QAudioOutput(video);
    player->setAudioOutput(output);
    player->setVideoOutput(video);
    // Connected before setSource(), so that an error raised while loading is reported too.
    connect(player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        reportFailure(QStringLiteral("video failed: ") + text);
    });
    player->setSource(source);
    if (autoplay) player->play();
    return video;
}

}  // namespace orvo::host
