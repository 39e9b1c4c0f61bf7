#pragma once

#include "platform/audio_playback.h"

class QMediaPlayer;
class QAudioOutput;

namespace orvo::host {

// Plays sounds through QtMultimedia.
class LinuxAudioPlayback : public platform::AudioPlayback {
    Q_OBJECT
public:
    bool play(const QUrl& source) override;
    void pause() override;
    void stop() override;
    qint64 positionMs() const override;
    qint64 durationMs() const override;

private:
    // Created on first use: the media backend is loaded only when a sound actually plays.
    QMediaPlayer* player();
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
};

}  // namespace orvo::host
