#include "linux_audio_recording.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QFileInfo>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QTimer>
#include <QUrl>
#include <QCoro/QCoroSignal>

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

QCoro::Task<bool> LinuxAudioRecording::hasPermission() { co_return !QMediaDevices::audioInputs().isEmpty(); }

bool LinuxAudioRecording::start(const QString& path)
{
    if (QMediaDevices::audioInputs().isEmpty()) {
        reportFailure(QStringLiteral("no microphone"));
        return false;
    }
    ensureSession();
    if (!input_) {
        input_ = new QAudioInput(this);
        session_->setAudioInput(input_);
    }
    input_->setDevice(QMediaDevices::defaultAudioInput());
    QMediaFormat format(QMediaFormat::Mpeg4Audio);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    recorder_->setMediaFormat(format);
    recorder_->setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
    recorder_->setAudioBitRate(128000);
    recorder_->setAudioSampleRate(44100);
    recorder_->setAudioChannelCount(2);
    recorder_->setOutputLocation(QUrl::fromLocalFile(path));
    recorder_->record();
    return recorder_->error() == QMediaRecorder::NoError;
}

QCoro::Task<QString> LinuxAudioRecording::stop()
{
    if (!recorder_ || recorder_->recorderState() == QMediaRecorder::StoppedState) co_return QString();
    recorder_->stop();
    // The file is finished when the recorder reports that it stopped.
    if (recorder_->recorderState() != QMediaRecorder::StoppedState)
        co_await qCoro(recorder_, &QMediaRecorder::recorderStateChanged, std::chrono::milliseconds(kFinishTimeoutMs));
    const QString path = recorder_->actualLocation().toLocalFile();
    if (path.isEmpty() || QFileInfo(path).size() <= 0) co_return QString();
    co_return path;
}

bool LinuxAudioRecording::isRecording() const
{
    return recorder_ && recorder_->recorderState() == QMediaRecorder::RecordingState;
}

}  // namespace orvo::host
