#pragma once

#include "plugin.h"

#include <QCoro/QCoroTask>

namespace orvo::platform {

// Voice recording from the default microphone: AAC-LC at 128 kbit/s, 44.1 kHz, two channels, in
// an MPEG-4 audio file (.m4a), without automatic gain, echo cancellation or noise suppression.
class AudioRecording : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "audio_recording";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    virtual QCoro::Task<bool> hasPermission() = 0;
    // Starts recording into `path`; false when no microphone is usable.
    virtual bool start(const QString& path) = 0;
    // Stops, and completes once the file is finished: its path, empty when nothing was recorded.
    virtual QCoro::Task<QString> stop() = 0;
    virtual bool isRecording() const = 0;

signals:
    void amplitudeChanged(double level);
};

}  // namespace orvo::platform
