#pragma once

#include "platform/audio_recording.h"

#include <QAudioFormat>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTimer>

class QAudioSource;
class QIODevice;

namespace orvo::host {

// Voice recording from the default microphone: QtMultimedia's audio source captures the sound,
// which is written as it arrives, and GStreamer encodes it to AAC in MPEG-4 when the recording
// stops. Sound reaches a program in blocks that may be seconds long (a sound server's source
// with a long latency): each block is placed in time by its arrival, so that the note holds what
// was heard between start() and stop(), no more and no less, however the blocks fall.
class LinuxAudioRecording : public platform::AudioRecording {
    Q_OBJECT
public:
    ~LinuxAudioRecording() override;

    QCoro::Task<bool> hasPermission() override;
    void prepare() override;
    bool start(const QString& path) override;
    QCoro::Task<QString> stop() override;
    QCoro::Task<void> discard() override;
    bool isRecording() const override { return recording_; }

    // How long stop() waits for sound heard before it that has not arrived yet.
    static constexpr int kLateSoundMs = 3000;
    // How long stop() waits for the encoder to finish the file.
    static constexpr int kFinishTimeoutMs = 15000;

signals:
    // The sound heard up to the stop has arrived (or waiting for it is over).
    void soundComplete();

private:
    void onSound();
    // The capture has begun once the sound server counts recorded time for the stream, before its
    // first block reaches us (a server may hand sound over a second or two at a time).
    void checkCaptureBegun();
    void markCapturing();
    // Ends the capture and writes the sound's header; false when nothing was captured.
    bool closeSound();
    QCoro::Task<bool> encode(QString wavPath, QString path);

    QAudioFormat format_;
    QAudioSource* source_ = nullptr;
    QByteArray deviceId_;
    QPointer<QIODevice> io_;
    QElapsedTimer clock_;
    QTimer* captureWatch_ = nullptr;
    QFile sound_;
    QString path_;
    bool recording_ = false;
    bool stopping_ = false;
    bool capturing_ = false;
    qint64 startMs_ = 0;
    qint64 stopMs_ = -1;
    qint64 frames_ = 0;
    // The encoder GStreamer offers ("avenc_aac" or "voaacenc"); empty when none.
    QByteArray encoder_;
};

}  // namespace orvo::host
