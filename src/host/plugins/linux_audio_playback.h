/*
 * Declares the sound player, which holds one source at a time.
 */
#pragma once

#include "platform/audio_playback.h"

class QMediaPlayer;
class QAudioOutput;

namespace orvo::host {

// Plays sounds through QtMultimedia.
class LinuxAudioPlayback : public platform::AudioPlayback {
    Q_OBJECT
public:
    LinuxAudioPlayback();
    bool play(const QUrl& source) override;
    void pause() override;
    void stop() override;
    qint64 positionMs() const override;
    qint64 durationMs() const override;

private:
    // Both are made in the constructor as children of this object, so they are never null and Qt
    // deletes them.
    QMediaPlayer* player_;
    QAudioOutput* output_;
};

}  // namespace orvo::host
