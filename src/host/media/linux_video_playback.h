#pragma once

#include "platform/video_playback.h"

namespace orvo::host {

// Video in a QVideoWidget driven by a QMediaPlayer.
class LinuxVideoPlayback : public platform::VideoPlayback {
    Q_OBJECT
public:
    QWidget* createPlayer(const QUrl& source, bool autoplay, QWidget* parent) override;
};

}  // namespace orvo::host
