#pragma once

#include "platform/audio_recording.h"

#include <QSet>

#include <atomic>
#include <memory>

class QThread;

namespace orvo::host {

class RecorderWorker;
class NoteEncoder;

// Voice recording from the default microphone: QtMultimedia's audio source captures the sound and
// GStreamer encodes it to AAC in MPEG-4 when the recording stops. Everything that talks to the
// sound system or GStreamer runs on the recorder's own thread, so that neither a first scan of
// GStreamer's plug-ins, a sound server that never answers, nor the encoder holds the window; the
// window's thread only hands requests over and hears the outcome.
//
// A note holds the sound the server recorded for it, frame by frame, from the first frame of the
// stream to the frame the server was recording when stop() was called, read off the stream's own
// clock: however late a thread gets round to reading the sound, none of it is lost or misplaced.
//
// Each recording (a take) has its own stream and file. A take let go is finished apart: its last
// sound is waited for on the recorder's thread and it is encoded on a thread of its own, so the
// next take records from its press while the ones before it are finished. Takes are encoded, and
// handed over, in the order they were recorded.
class LinuxAudioRecording : public platform::AudioRecording {
    Q_OBJECT
public:
    LinuxAudioRecording();
    ~LinuxAudioRecording() override;

    // Ready to record (a microphone and an AAC encoder are there): asks the sound server nothing.
    QCoro::Task<bool> hasPermission() override;
    void prepare() override;
    Readiness readiness() const override { return readiness_; }
    // Starts recording at once, also while earlier notes are still being finished; false while the
    // recorder is still getting ready, without a microphone, or while a take is being recorded.
    bool start(const QString& path, std::optional<Moment> from = std::nullopt) override;
    QCoro::Task<QString> stop(std::optional<Moment> until = std::nullopt) override;
    QCoro::Task<void> discard() override;
    bool isRecording() const override { return recording_; }

    // How long a note's last sound is waited for once stop() is called, beyond the longest time the
    // server kept sound back during the recording (a server may hand sound over seconds after it
    // was recorded), and the most it is waited for.
    static constexpr int kLateSoundMs = 3000;
    static constexpr int kLateSoundMaxMs = 10000;
    // How long the encoder may take to finish the file.
    static constexpr int kFinishTimeoutMs = 15000;
    // How long the recorder's thread is given to end when the recorder goes (it may be waiting on a
    // sound server that never answers: it is then left to end with the process).
    static constexpr int kShutdownMs = 3000;

signals:
    // A recording was finished (or discarded): the encoded file, empty when nothing was kept.
    void takeFinished(quint64 take, const QString& path);

private:
    // Stops the recorder's threads (at the application's quit, or when the recorder goes): nothing
    // recorded or encoded then is kept, and the recorder records no more.
    void end();
    void onPrepared(Readiness readiness, const QString& failure);
    void onFinished(quint64 take, const QString& path);

    QThread* thread_ = nullptr;
    QThread* encoderThread_ = nullptr;
    RecorderWorker* worker_ = nullptr;
    NoteEncoder* encoder_ = nullptr;
    // Set when the recorder goes: notes still being encoded then are not kept.
    std::shared_ptr<std::atomic_bool> gone_ = std::make_shared<std::atomic_bool>(false);
    Readiness readiness_ = Readiness::Preparing;
    QString path_;
    quint64 take_ = 0;
    // The takes whose stop() waits for their file.
    QSet<quint64> awaited_;
    bool recording_ = false;
    bool ended_ = false;
};

}  // namespace orvo::host
