/*
 * Records the microphone to an AAC file: start() builds the capture session on first use and keeps
 * it for later recordings, and stop() gives the path written. Until that first start the pointers
 * are null, which stop() and isRecording() must allow for.
 */
#include "linux_audio_recording.h"

#include <QAudioInput>
#include <QMediaCaptureSession>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QUrl>

namespace orvo::host {

void LinuxAudioRecording::ensureSession()
{
    if (session_) return;
    session_ = new QMediaCaptureSession(this);
    recorder_ = new QMediaRecorder(this);
    session_->setRecorder(recorder_);
    connect(recorder_, &QMediaRecorder::errorOccurred, this, [this](QMediaRecorder::Error, const QString& text) {
        reportFailure(QStringLiteral("recording failed: ") + text);
    });
}

// No permission is asked for: having at least one audio input counts as permission.
QCoro::Task<bool> LinuxAudioRecording::hasPermission() { co_return !QMediaDevices::audioInputs().isEmpty(); }

bool LinuxAudioRecording::start(const QString& path)
{
    // Checked before ensureSession(), so a machine without a microphone does not create the
    // session.
    if (QMediaDevices::audioInputs().isEmpty()) {
        reportFailure(QStringLiteral("no microphone"));
        return false;
    }
    ensureSession();
    if (!input_) {
        input_ = new QAudioInput(this);
        session_->setAudioInput(input_);
    }
    QMediaFormat format(QMediaFormat::Mpeg4Audio);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    recorder_->setMediaFormat(format);
    recorder_->setOutputLocation(QUrl::fromLocalFile(path));
    recorder_->record();
    // Covers only errors known by now; later ones arrive through errorOccurred.
    return recorder_->error() == QMediaRecorder::NoError;
}

QString LinuxAudioRecording::stop()
{
    if (!recorder_ || recorder_->recorderState() == QMediaRecorder::StoppedState) return {};
    recorder_->stop();
    // The recorder's actual location, which may differ from the path asked for.
    return recorder_->actualLocation().toLocalFile();
}

bool LinuxAudioRecording::isRecording() const { return recorder_ && recorder_->recorderState() == QMediaRecorder::RecordingState; }

}  // namespace orvo::host
