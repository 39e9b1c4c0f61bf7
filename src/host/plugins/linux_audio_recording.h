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
    LinuxAudioRecording();
    QCoro::Task<bool> hasPermission() override;
    bool start(const QString& path) override;
    QString stop() override;
    bool isRecording() const override;

private:
    QMediaCaptureSession* session_;
    QMediaRecorder* recorder_;
    QAudioInput* input_ = nullptr;
};

}  // namespace orvo::host
