#include "linux_audio_recording.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMap>
#include <QMediaDevices>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <QCoro/QCoroSignal>

#include <gst/gst.h>

#include <algorithm>
#include <chrono>

namespace orvo::host {

namespace {

constexpr int kWavHeaderBytes = 44;
// How often a starting recording looks whether the server records for it yet.
constexpr int kCaptureWatchMs = 20;

qint64 nsOf(std::chrono::steady_clock::time_point moment)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count();
}

qint64 monotonicNs() { return nsOf(std::chrono::steady_clock::now()); }

// The header of a PCM WAVE file holding `dataBytes` of sound in `format`.
QByteArray wavHeader(const QAudioFormat& format, quint32 dataBytes)
{
    QByteArray h(kWavHeaderBytes, '\0');
    char* d = h.data();
    const auto put32 = [&](int at, quint32 v) { qToLittleEndian<quint32>(v, d + at); };
    const auto put16 = [&](int at, quint16 v) { qToLittleEndian<quint16>(v, d + at); };
    memcpy(d, "RIFF", 4);
    put32(4, 36 + dataBytes);
    memcpy(d + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);  // PCM
    put16(22, quint16(format.channelCount()));
    put32(24, quint32(format.sampleRate()));
    put32(28, quint32(format.sampleRate() * format.bytesPerFrame()));
    put16(32, quint16(format.bytesPerFrame()));
    put16(34, quint16(format.bytesPerSample() * 8));
    memcpy(d + 36, "data", 4);
    put32(40, dataBytes);
    return h;
}

}  // namespace

// One recording on the recorder's thread: its own stream from the microphone and its own WAVE
// file, the press and the release placed on the stream's clock. Once its last sound is written it
// closes its file and says so (done); it never waits on anything.
class RecorderTake : public QObject {
    Q_OBJECT
public:
    RecorderTake(quint64 take, const QAudioFormat& format, QObject* parent) : QObject(parent), take_(take), format_(format) {}

    quint64 id() const { return take_; }
    QString wavPath() const { return sound_.fileName(); }
    QString path() const { return path_; }
    qint64 frames() const { return frames_; }
    bool isDone() const { return done_; }

    // Opens the microphone and writes what it hears from `pressedNs` (the monotonic clock) on into
    // `wavPath` (PCM in a WAVE file).
    void start(const QString& wavPath, qint64 pressedNs)
    {
        pressedNs_ = pressedNs;
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        sound_.setFileName(wavPath);
        if (device.isNull()) return abandon(QStringLiteral("no microphone"));
        if (!sound_.open(QIODevice::WriteOnly | QIODevice::Truncate) || sound_.write(wavHeader(format_, 0)) != kWavHeaderBytes)
            return abandon(QStringLiteral("cannot write the recording: ") + sound_.errorString());
        source_ = new QAudioSource(device, format_, this);
        // Blocks this thread until the server has made the stream.
        io_ = source_->start();
        openedNs_ = monotonicNs();
        if (!io_ || source_->error() != QAudio::NoError) return abandon(QStringLiteral("the microphone did not open"));
        connect(io_, &QIODevice::readyRead, this, &RecorderTake::readSound);
        watch_ = new QTimer(this);
        watch_->setInterval(kCaptureWatchMs);
        connect(watch_, &QTimer::timeout, this, &RecorderTake::watchCapture);
        watch_->start();
    }

    // The note ends with the frame the server was recording at `releasedNs` (the monotonic clock).
    // Sound of it not yet handed over is waited for: kLateSoundMs, and as long again as the server
    // kept sound back during the recording (a source that hands it over seconds at a time).
    void stop(qint64 releasedNs, const QString& path)
    {
        path_ = path;
        if (!source_) return finish();
        placePress();
        // Without timing from the server, the stream is taken to have recorded from its opening.
        if (firstFrame_ < 0) firstFrame_ = 0;
        const qint64 atRelease = frameAt(releasedNs);
        stopAtFrame_ = std::max(firstFrame_, atRelease >= 0 ? atRelease : firstFrame_ + framesIn(releasedNs - openedNs_));
        readSound();
        if (done_) return;  // finished by what was read
        lateSound_ = new QTimer(this);
        lateSound_->setSingleShot(true);
        connect(lateSound_, &QTimer::timeout, this, &RecorderTake::finish);
        const qint64 longestLagMs = longestLagFrames_ * 1000 / format_.sampleRate();
        lateSound_->start(int(std::min<qint64>(LinuxAudioRecording::kLateSoundMs + longestLagMs, LinuxAudioRecording::kLateSoundMaxMs)));
    }

    // Stops at once and keeps nothing.
    void discard()
    {
        closeSource();
        sound_.close();
        if (!sound_.fileName().isEmpty()) QFile::remove(sound_.fileName());
        done_ = true;
    }

signals:
    void captureStarted(quint64 take);
    // The take's sound is written and its file closed (or there is none).
    void done(quint64 take);
    void failure(const QString& what);

private:
    void abandon(const QString& why)
    {
        emit failure(why);
        closeSource();
        sound_.close();
        QFile::remove(sound_.fileName());
        sound_.setFileName(QString());
    }

    void watchCapture()
    {
        if (!source_ || capturing_) {
            watch_->stop();
            return;
        }
        // The server counts time for the stream before its first block of sound reaches us (it
        // may hand sound over a second or two at a time).
        placePress();
        if (firstFrame_ >= 0) markCapturing();
    }

    // Frames of sound in `ns` nanoseconds.
    qint64 framesIn(qint64 ns) const { return ns * format_.sampleRate() / 1000000000; }

    // The stream's frame the server was recording at `ns` (the monotonic clock): the time it has
    // recorded for the stream now (counted from the stream's first frame, which the server may
    // have recorded before the stream opened), less the time since `ns`. -1 while the server has
    // given no timing for the stream.
    qint64 frameAt(qint64 ns) const
    {
        const qint64 streamUs = source_ ? source_->processedUSecs() : 0;
        if (streamUs <= 0) return -1;
        return std::max<qint64>(0, framesIn(streamUs * 1000 - (monotonicNs() - ns)));
    }

    // Where the press falls on the stream's clock, once the server gives timing for the stream:
    // what the stream holds from before it is left out.
    void placePress()
    {
        if (firstFrame_ < 0) firstFrame_ = frameAt(pressedNs_);
    }

    void markCapturing()
    {
        if (capturing_) return;
        capturing_ = true;
        if (watch_) watch_->stop();
        emit captureStarted(take_);
    }

    void readSound()
    {
        if (!io_ || !sound_.isOpen() || done_) return;
        pending_ += io_->readAll();
        // Kept until the press is placed on the stream's clock.
        placePress();
        if (firstFrame_ < 0) return;
        // pending_ holds the stream's frames from next_ on; those from the press to the release
        // (once known) go into the note.
        const int frameBytes = format_.bytesPerFrame();
        const qint64 frames = pending_.size() / frameBytes;
        // How long the server had kept this sound: the longest such lag lengthens the wait for
        // the last sound after the stop.
        const qint64 recording = frameAt(monotonicNs());
        if (frames > 0 && recording >= 0) longestLagFrames_ = std::max(longestLagFrames_, recording - next_);
        const qint64 from = std::clamp<qint64>(firstFrame_ - next_, 0, frames);
        const qint64 to = stopAtFrame_ >= 0 ? std::clamp<qint64>(stopAtFrame_ - next_, from, frames) : frames;
        if (to > from) {
            sound_.write(pending_.constData() + from * frameBytes, (to - from) * frameBytes);
            frames_ += to - from;
        }
        if (frames > 0) markCapturing();
        next_ += frames;
        pending_.remove(0, frames * frameBytes);
        if (stopAtFrame_ >= 0 && next_ >= stopAtFrame_) finish();
    }

    void closeSource()
    {
        if (watch_) watch_->stop();
        if (lateSound_) lateSound_->stop();
        if (io_) disconnect(io_, nullptr, this, nullptr);
        io_ = nullptr;
        if (source_) {
            source_->stop();
            source_->deleteLater();
            source_ = nullptr;
        }
        pending_.clear();
    }

    // Ends the capture and completes the sound's header: the take is ready to be encoded.
    void finish()
    {
        if (done_) return;
        closeSource();
        if (sound_.isOpen()) {
            const qint64 bytes = std::min<qint64>(frames_ * format_.bytesPerFrame(), 0xFFFFFFFFLL - 36);
            sound_.seek(0);
            sound_.write(wavHeader(format_, quint32(bytes)));
            sound_.close();
        }
        done_ = true;
        emit done(take_);
    }

    const quint64 take_;
    const QAudioFormat format_;
    QAudioSource* source_ = nullptr;
    QPointer<QIODevice> io_;
    QTimer* watch_ = nullptr;
    QTimer* lateSound_ = nullptr;
    QFile sound_;
    QString path_;
    // Sound read but not yet written (a block may end within a frame, and nothing is written
    // before the press is placed).
    QByteArray pending_;
    // Frames written into the note.
    qint64 frames_ = 0;
    // The stream's frame that pending_ begins with.
    qint64 next_ = 0;
    // The stream's frames the note begins with and ends before, once the press and the release
    // are placed on the stream's clock (-1 until then).
    qint64 firstFrame_ = -1;
    qint64 stopAtFrame_ = -1;
    qint64 pressedNs_ = 0;
    qint64 openedNs_ = 0;
    // The longest time, in frames, the server kept sound of this recording before handing it over.
    qint64 longestLagFrames_ = 0;
    bool capturing_ = false;
    bool done_ = false;
};

// Lives on the encoder's thread: turns a take's WAVE file into AAC in MPEG-4 and waits for
// GStreamer to finish it. Takes are encoded one after another, in the order they come.
class NoteEncoder : public QObject {
    Q_OBJECT
public:
    explicit NoteEncoder(std::shared_ptr<std::atomic_bool> gone) : gone_(std::move(gone)) {}

    void encode(quint64 take, const QString& wavPath, const QString& path, qint64 frames, const QByteArray& encoder)
    {
        QString kept;
        if (frames > 0 && !wavPath.isEmpty() && !path.isEmpty() && !*gone_ && run(encoder, wavPath, path) && QFileInfo(path).size() > 0)
            kept = path;
        else if (!path.isEmpty())
            QFile::remove(path);
        if (!wavPath.isEmpty()) QFile::remove(wavPath);
        // The recorder went meanwhile: no one waits for the note any more.
        if (*gone_ && !kept.isEmpty()) {
            QFile::remove(kept);
            kept.clear();
        }
        emit encoded(take, kept);
    }

signals:
    void encoded(quint64 take, const QString& path);
    void failure(const QString& what);

private:
    // Encodes the WAVE file on this thread (GStreamer's own threads do the work).
    bool run(const QByteArray& encoder, const QString& wavPath, const QString& path)
    {
        // The file names are set as properties, never written into the pipeline's description.
        const QByteArray description = "filesrc name=in ! wavparse ! audioconvert ! audioresample ! "
                                       "audio/x-raw,rate=44100,channels=2 ! "
                                       + encoder + " name=enc ! mp4mux ! filesink name=out";
        GError* error = nullptr;
        GstElement* pipeline = gst_parse_launch(description.constData(), &error);
        if (!pipeline || error) {
            emit failure(QStringLiteral("encoder: ") + QString::fromUtf8(error ? error->message : "no pipeline"));
            if (error) g_error_free(error);
            if (pipeline) gst_object_unref(pipeline);
            return false;
        }
        const auto setString = [pipeline](const char* element, const char* property, const QString& value) {
            GstElement* e = gst_bin_get_by_name(GST_BIN(pipeline), element);
            g_object_set(e, property, QFile::encodeName(value).constData(), nullptr);
            gst_object_unref(e);
        };
        setString("in", "location", wavPath);
        setString("out", "location", path);
        GstElement* enc = gst_bin_get_by_name(GST_BIN(pipeline), "enc");
        // AAC-LC at 128 kbit/s (both encoders take the bit rate in bits per second).
        g_object_set(enc, "bitrate", gint(128000), nullptr);
        gst_object_unref(enc);
        GstBus* bus = gst_element_get_bus(pipeline);
        bool ok = false;
        if (gst_element_set_state(pipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE) {
            GstMessage* m = gst_bus_timed_pop_filtered(bus, GstClockTime(LinuxAudioRecording::kFinishTimeoutMs) * GST_MSECOND,
                                                       GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
            if (!m) {
                emit failure(QStringLiteral("encoder: timed out"));
            } else {
                ok = GST_MESSAGE_TYPE(m) == GST_MESSAGE_EOS;
                if (!ok) {
                    GError* err = nullptr;
                    gst_message_parse_error(m, &err, nullptr);
                    emit failure(QStringLiteral("encoder: ") + QString::fromUtf8(err ? err->message : "failed"));
                    if (err) g_error_free(err);
                }
                gst_message_unref(m);
            }
        } else {
            emit failure(QStringLiteral("encoder: the pipeline did not start"));
        }
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(bus);
        gst_object_unref(pipeline);
        return ok;
    }

    std::shared_ptr<std::atomic_bool> gone_;
};

// Lives on the recorder's thread: the sound system and the microphone are only ever used there.
// Requests come in as queued calls, outcomes leave as signals. It holds the takes still being
// recorded or waiting for their last sound, and hands finished ones to the encoder in the order
// they were recorded.
class RecorderWorker : public QObject {
    Q_OBJECT
public:
    using Readiness = platform::AudioRecording::Readiness;

    explicit RecorderWorker(NoteEncoder* encoder) : encoder_(encoder)
    {
        format_.setSampleRate(44100);
        format_.setChannelCount(2);
        format_.setSampleFormat(QAudioFormat::Int16);
    }

    // Loads GStreamer (a first start scans every plug-in), looks up the encoder and connects to
    // the sound server to find the default microphone; then follows the microphones as they come
    // and go.
    void prepare()
    {
        gst_init(nullptr, nullptr);
        const auto present = [](const char* name) {
            GstElementFactory* factory = gst_element_factory_find(name);
            if (factory) gst_object_unref(factory);
            return factory != nullptr;
        };
        if (present("wavparse") && present("mp4mux") && present("audioconvert") && present("audioresample")) {
            if (present("avenc_aac")) encoderName_ = "avenc_aac";
            else if (present("voaacenc")) encoderName_ = "voaacenc";
        }
        devices_ = new QMediaDevices(this);
        connect(devices_, &QMediaDevices::audioInputsChanged, this, &RecorderWorker::tellReadiness);
        tellReadiness();
    }

    void start(quint64 take, const QString& wavPath, qint64 pressedNs)
    {
        auto* t = new RecorderTake(take, format_, this);
        takes_[take] = t;
        connect(t, &RecorderTake::captureStarted, this, &RecorderWorker::captureStarted);
        connect(t, &RecorderTake::failure, this, &RecorderWorker::failure);
        connect(t, &RecorderTake::done, this, &RecorderWorker::handOver);
        t->start(wavPath, pressedNs);
    }

    void stop(quint64 take, qint64 releasedNs, const QString& path)
    {
        if (RecorderTake* t = takes_.value(take)) t->stop(releasedNs, path);
    }

    // Stops the take at once and keeps nothing.
    void discard(quint64 take)
    {
        RecorderTake* t = takes_.take(take);
        if (!t) return;
        t->discard();
        t->deleteLater();
        emit finished(take, QString());
        handOver();
    }

    // Every take still recorded or waiting for its sound goes, and the microphones are no longer
    // followed (the recorder goes). The device watch ends here, on this thread while its loop
    // still runs, not in the thread's last deferred deletions.
    void end()
    {
        for (quint64 take : takes_.keys()) discard(take);
        delete devices_;
        devices_ = nullptr;
    }

signals:
    void readinessChanged(orvo::platform::AudioRecording::Readiness readiness, const QString& failure);
    void captureStarted(quint64 take);
    void finished(quint64 take, const QString& path);
    void failure(const QString& what);

private:
    void tellReadiness()
    {
        QString why;
        if (encoderName_.isEmpty()) why = QStringLiteral("no AAC encoder (GStreamer's avenc_aac or voaacenc, with mp4mux and wavparse)");
        else if (QMediaDevices::defaultAudioInput().isNull()) why = QStringLiteral("no microphone");
        emit readinessChanged(why.isEmpty() ? Readiness::Ready : Readiness::NoMicrophone, why);
    }

    // Hands the finished takes to the encoder, oldest first, as long as no earlier take is still
    // waiting for its sound: the notes come out in the order they were recorded.
    void handOver()
    {
        while (!takes_.isEmpty() && takes_.first()->isDone()) {
            RecorderTake* t = takes_.take(takes_.firstKey());
            const quint64 take = t->id();
            const QString wav = t->wavPath(), path = t->path();
            const qint64 frames = t->frames();
            const QByteArray name = encoderName_;
            QMetaObject::invokeMethod(encoder_, [e = encoder_, take, wav, path, frames, name] { e->encode(take, wav, path, frames, name); });
            t->deleteLater();
        }
    }

    NoteEncoder* encoder_;
    QAudioFormat format_;
    QByteArray encoderName_;
    QMediaDevices* devices_ = nullptr;
    // The takes not yet handed to the encoder, by number (the order they were recorded).
    QMap<quint64, RecorderTake*> takes_;
};

LinuxAudioRecording::LinuxAudioRecording() = default;

LinuxAudioRecording::~LinuxAudioRecording() { end(); }

void LinuxAudioRecording::end()
{
    if (!thread_ || ended_) return;
    ended_ = true;
    recording_ = false;
    // What is still recorded, waited for or encoded is not kept.
    gone_->store(true);
    // The worker lets go of its takes and its device watch, then ends its thread's loop: in that
    // order, whenever the thread gets to it.
    QMetaObject::invokeMethod(worker_, [w = worker_] {
        w->end();
        QThread::currentThread()->quit();
    });
    encoderThread_->quit();
    QDeadlineTimer deadline(kShutdownMs);
    const bool ended = thread_->wait(deadline);
    if (!ended || !encoderThread_->wait(deadline)) {
        // Still waiting on the sound server or GStreamer: it ends with the process.
        qWarning("[AudioRecording] the recorder's threads are still busy; they are left to end with the program");
        return;
    }
    delete thread_;
    delete encoderThread_;
    thread_ = encoderThread_ = nullptr;
    worker_ = nullptr;
    encoder_ = nullptr;
}

void LinuxAudioRecording::prepare()
{
    if (thread_ || ended_) return;
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("orvo-recorder"));
    encoderThread_ = new QThread;
    encoderThread_->setObjectName(QStringLiteral("orvo-note-encoder"));
    encoder_ = new NoteEncoder(gone_);
    encoder_->moveToThread(encoderThread_);
    worker_ = new RecorderWorker(encoder_);
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(encoderThread_, &QThread::finished, encoder_, &QObject::deleteLater);
    connect(worker_, &RecorderWorker::readinessChanged, this, &LinuxAudioRecording::onPrepared);
    connect(worker_, &RecorderWorker::finished, this, &LinuxAudioRecording::onFinished);
    connect(encoder_, &NoteEncoder::encoded, this, &LinuxAudioRecording::onFinished);
    connect(worker_, &RecorderWorker::failure, this, [this](const QString& what) { reportFailure(what); });
    connect(encoder_, &NoteEncoder::failure, this, [this](const QString& what) { reportFailure(what); });
    connect(worker_, &RecorderWorker::captureStarted, this, [this](quint64 take) {
        if (take == take_ && recording_) emit captureStarted();
    });
    encoderThread_->start();
    thread_->start();
    QMetaObject::invokeMethod(worker_, &RecorderWorker::prepare);
    // The recorder ends with the application's event loop, while the sound system and the
    // application are still there to take down what it holds (a recorder destroyed only among the
    // program's last static objects left its device watch behind).
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &LinuxAudioRecording::end);
}

void LinuxAudioRecording::onPrepared(Readiness readiness, const QString& failure)
{
    if (!failure.isEmpty() && readiness_ != readiness) reportFailure(failure);
    if (readiness == readiness_) return;
    readiness_ = readiness;
    emit readinessChanged(readiness_);
}

void LinuxAudioRecording::onFinished(quint64 take, const QString& path)
{
    // A note finished after stop() gave up on it is not kept.
    if (!awaited_.remove(take) && !path.isEmpty()) QFile::remove(path);
    emit takeFinished(take, path);
}

QCoro::Task<bool> LinuxAudioRecording::hasPermission()
{
    prepare();
    co_return readiness_ == Readiness::Ready;
}

bool LinuxAudioRecording::start(const QString& path, std::optional<Moment> from)
{
    prepare();
    // One take is recorded at a time; those let go before it may still be finished.
    if (recording_ || ended_) return false;
    if (readiness_ != Readiness::Ready) {
        // A press while the sound system has not answered yet records nothing: the microphone
        // button says it is getting ready.
        reportFailure(readiness_ == Readiness::Preparing ? QStringLiteral("the microphone is still getting ready")
                                                         : QStringLiteral("no microphone"));
        return false;
    }
    recording_ = true;
    path_ = path;
    const quint64 take = ++take_;
    const QString wav = path + QStringLiteral(".wav");
    // The note begins where the caller says (when the person pressed), never later than now.
    const qint64 pressedNs = std::min(monotonicNs(), from ? nsOf(*from) : monotonicNs());
    QMetaObject::invokeMethod(worker_, [w = worker_, take, wav, pressedNs] { w->start(take, wav, pressedNs); });
    return true;
}

QCoro::Task<QString> LinuxAudioRecording::stop(std::optional<Moment> until)
{
    if (!recording_) co_return QString();
    // The moment of the release (when the person let go, when the caller knows it), placed on the
    // stream's clock by the recorder's thread however late it runs.
    const qint64 releasedNs = std::min(monotonicNs(), until ? nsOf(*until) : monotonicNs());
    recording_ = false;
    const quint64 take = take_;
    const QString path = path_;
    QMetaObject::invokeMethod(worker_, [w = worker_, take, releasedNs, path] { w->stop(take, releasedNs, path); });
    awaited_.insert(take);
    QPointer<LinuxAudioRecording> self(this);
    const auto limit = std::chrono::milliseconds(kLateSoundMaxMs + kFinishTimeoutMs + 2000);
    while (self) {
        const auto done = co_await qCoro(this, &LinuxAudioRecording::takeFinished, limit);
        if (!done) {
            if (!self) break;
            awaited_.remove(take);
            reportFailure(QStringLiteral("the recording was not finished in time"));
            co_return QString();
        }
        if (std::get<0>(*done) == take) co_return std::get<1>(*done);
    }
    co_return QString();
}

QCoro::Task<void> LinuxAudioRecording::discard()
{
    // Nothing is waited for or encoded: the sound written so far goes.
    if (!recording_) co_return;
    recording_ = false;
    const quint64 take = take_;
    QMetaObject::invokeMethod(worker_, [w = worker_, take] { w->discard(take); });
    co_return;
}

}  // namespace orvo::host

#include "linux_audio_recording.moc"
