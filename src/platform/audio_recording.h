#pragma once

#include "plugin.h"

#include <QFile>
#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

namespace orvo::platform {

// Voice recording from the default microphone: AAC-LC at 128 kbit/s, 44.1 kHz, two channels, in
// an MPEG-4 audio file (.m4a), without automatic gain, echo cancellation or noise suppression.
class AudioRecording : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "audio_recording";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    // Where the recorder stands: still loading what a recording needs (the sound system, the
    // encoder), ready to record, or without a usable microphone.
    enum class Readiness { Preparing, Ready, NoMicrophone };
    Q_ENUM(Readiness)

    virtual QCoro::Task<bool> hasPermission() = 0;
    // Makes the recorder ready (loads what a recording needs) without opening the microphone, so
    // that a recording started later captures from its first moment. Called when a place that
    // records opens; calling it again does no harm. It returns at once: whatever the sound system
    // or the encoder takes (a first scan of the media framework's plug-ins, a sound server that
    // never answers) is waited for off the window's thread, and readinessChanged() tells the end.
    virtual void prepare() {}
    virtual Readiness readiness() const { return Readiness::Ready; }
    // A moment on the monotonic clock (std::chrono::steady_clock).
    using Moment = std::chrono::steady_clock::time_point;

    // Starts recording into `path`; false when no microphone is usable. captureStarted() follows
    // once sound from the microphone arrives. `from`: the moment the note begins, when the caller
    // knows it better than the call's own (when the person pressed, read off the input event,
    // however late the window's thread got to it); a recorder that places sound by its stream's
    // clock begins there, others may start at the call.
    virtual bool start(const QString& path, std::optional<Moment> from = std::nullopt) = 0;
    // Stops, and completes once the file is finished: it holds what the microphone heard from the
    // start until this call, or until `until` when given (the moment the person let go; sound still
    // on its way is waited for, briefly). Its path; empty when nothing was recorded.
    virtual QCoro::Task<QString> stop(std::optional<Moment> until = std::nullopt) = 0;
    // Stops at once and keeps nothing: what was recorded is deleted (a recorder that can only
    // finish its file finishes it and deletes it).
    virtual QCoro::Task<void> discard()
    {
        const QString path = co_await stop(std::nullopt);
        if (!path.isEmpty()) QFile::remove(path);
    }
    virtual bool isRecording() const = 0;

signals:
    void readinessChanged(orvo::platform::AudioRecording::Readiness readiness);
    void amplitudeChanged(double level);
    // Sound of the running recording is being captured (once per recording).
    void captureStarted();
};

}  // namespace orvo::platform
