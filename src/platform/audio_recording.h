#pragma once

#include "plugin.h"

#include <QCoro/QCoroTask>

namespace orvo::platform {

// Voice recording from the default microphone.
class AudioRecording : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "audio_recording";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    virtual QCoro::Task<bool> hasPermission() = 0;
    // Starts recording into `path`; false when no microphone is usable.
    virtual bool start(const QString& path) = 0;
    // Stops and returns the path of the finished file, empty when nothing was recorded.
    virtual QString stop() = 0;
    virtual bool isRecording() const = 0;

signals:
    void amplitudeChanged(double level);
};

}  // namespace orvo::platform
