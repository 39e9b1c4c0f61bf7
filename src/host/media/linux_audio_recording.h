#pragma once

#include "platform/audio_recording.h"

class QMediaCaptureSession;
class QMediaRecorder;
class QAudioInput;

namespace orvo::host {

// Voice recording from the default microphone through QtMultimedia.
class LinuxAudioRecording : public platform::AudioRecording {
    Q_OBJECT
public:
    QCoro::Task<bool> hasPermission() override;
    bool start(const QString& path) override;
    QCoro::Task<QString> stop() override;
    bool isRecording() const override;

    // How long stop() waits for the recorder to finish the file.
    static constexpr int kFinishTimeoutMs = 5000;

private:
    // Created on first recording: the media backend is loaded only when it is needed.
    void ensureSession();

    QMediaCaptureSession* session_ = nullptr;
    QMediaRecorder* recorder_ = nullptr;
    QAudioInput* input_ = nullptr;
};

}  // namespace orvo::host
