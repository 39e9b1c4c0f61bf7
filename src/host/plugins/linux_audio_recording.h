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
    QString stop() override;
    bool isRecording() const override;

private:
    // Created on first recording: the media backend is loaded only when it is needed.
    void ensureSession();
    QMediaCaptureSession* session_ = nullptr;
    QMediaRecorder* recorder_ = nullptr;
    QAudioInput* input_ = nullptr;
};

}  // namespace orvo::host
