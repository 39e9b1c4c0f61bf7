#include "linux_audio_recording.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QFileInfo>
#include <QMediaDevices>
#include <QtEndian>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>

#include <gst/gst.h>

#include <algorithm>
#include <cmath>

namespace orvo::host {

namespace {

constexpr int kWavHeaderBytes = 44;
constexpr int kCaptureWatchMs = 50;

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

LinuxAudioRecording::~LinuxAudioRecording()
{
    if (source_) source_->stop();
    if (sound_.isOpen()) {
        sound_.close();
        QFile::remove(sound_.fileName());
    }
}

QCoro::Task<bool> LinuxAudioRecording::hasPermission() { co_return !QMediaDevices::audioInputs().isEmpty(); }

void LinuxAudioRecording::prepare()
{
    if (!encoder_.isEmpty() && source_) return;
    if (encoder_.isEmpty()) {
        gst_init(nullptr, nullptr);
        const auto present = [](const char* name) {
            GstElementFactory* factory = gst_element_factory_find(name);
            if (factory) gst_object_unref(factory);
            return factory != nullptr;
        };
        if (present("wavparse") && present("mp4mux") && present("audioconvert") && present("audioresample")) {
            if (present("avenc_aac")) encoder_ = "avenc_aac";
            else if (present("voaacenc")) encoder_ = "voaacenc";
        }
    }
    format_.setSampleRate(44100);
    format_.setChannelCount(2);
    format_.setSampleFormat(QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (!source_ && !device.isNull()) {
        // Created now (the sound system is loaded and the device is known) and opened at start().
        source_ = new QAudioSource(device, format_, this);
        deviceId_ = device.id();
    }
}

bool LinuxAudioRecording::start(const QString& path)
{
    if (recording_ || stopping_) return false;
    if (QMediaDevices::audioInputs().isEmpty()) {
        reportFailure(QStringLiteral("no microphone"));
        return false;
    }
    prepare();
    if (encoder_.isEmpty()) {
        reportFailure(QStringLiteral("no AAC encoder (GStreamer's avenc_aac or voaacenc, with mp4mux and wavparse)"));
        return false;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (source_ && device.id() != deviceId_) {
        // The default microphone changed since it was made ready: the new one is used.
        delete source_;
        source_ = nullptr;
        prepare();
    }
    if (!source_) {
        reportFailure(QStringLiteral("no microphone"));
        return false;
    }
    sound_.setFileName(path + QStringLiteral(".wav"));
    if (!sound_.open(QIODevice::WriteOnly | QIODevice::Truncate) || sound_.write(wavHeader(format_, 0)) != kWavHeaderBytes) {
        reportFailure(QStringLiteral("cannot write the recording: ") + sound_.errorString());
        sound_.close();
        return false;
    }
    path_ = path;
    frames_ = 0;
    capturing_ = false;
    stopMs_ = -1;
    clock_.start();
    startMs_ = 0;
    io_ = source_->start();
    if (!io_ || source_->error() != QAudio::NoError) {
        reportFailure(QStringLiteral("the microphone did not open"));
        source_->stop();
        sound_.close();
        QFile::remove(sound_.fileName());
        return false;
    }
    connect(io_, &QIODevice::readyRead, this, &LinuxAudioRecording::onSound, Qt::UniqueConnection);
    recording_ = true;
    if (!captureWatch_) {
        captureWatch_ = new QTimer(this);
        captureWatch_->setInterval(kCaptureWatchMs);
        connect(captureWatch_, &QTimer::timeout, this, &LinuxAudioRecording::checkCaptureBegun);
    }
    captureWatch_->start();
    return true;
}

void LinuxAudioRecording::checkCaptureBegun()
{
    if (!recording_ || stopping_ || capturing_ || !source_) {
        captureWatch_->stop();
        return;
    }
    if (source_->processedUSecs() > 0) markCapturing();
}

void LinuxAudioRecording::markCapturing()
{
    if (capturing_) return;
    capturing_ = true;
    if (captureWatch_) captureWatch_->stop();
    emit captureStarted();
}

void LinuxAudioRecording::onSound()
{
    if (!io_) return;
    const QByteArray block = io_->readAll();
    if (!recording_ || block.isEmpty()) return;
    const int frameBytes = format_.bytesPerFrame();
    const qint64 frames = block.size() / frameBytes;
    const double rate = format_.sampleRate();
    // The block ends now and began as many frames earlier: what was heard before the start (a
    // source's long buffer) and after the stop is left out.
    const qint64 arrivedMs = clock_.elapsed();
    const double beganMs = double(arrivedMs) - double(frames) * 1000.0 / rate;
    const qint64 from = std::clamp<qint64>(qint64(std::ceil((double(startMs_) - beganMs) * rate / 1000.0)), 0, frames);
    const qint64 to = stopMs_ < 0 ? frames : std::clamp<qint64>(qint64(std::floor((double(stopMs_) - beganMs) * rate / 1000.0)), 0, frames);
    if (to > from) {
        sound_.write(block.constData() + from * frameBytes, (to - from) * frameBytes);
        frames_ += to - from;
        markCapturing();
    }
    if (stopping_ && arrivedMs >= stopMs_) emit soundComplete();
}

bool LinuxAudioRecording::closeSound()
{
    if (io_) disconnect(io_, nullptr, this, nullptr);
    if (source_) source_->stop();
    io_ = nullptr;
    const quint32 bytes = quint32(std::min<qint64>(frames_ * format_.bytesPerFrame(), 0xFFFFFFFFLL - 36));
    if (sound_.isOpen()) {
        sound_.seek(0);
        sound_.write(wavHeader(format_, bytes));
        sound_.close();
    }
    return frames_ > 0;
}

QCoro::Task<QString> LinuxAudioRecording::stop()
{
    if (!recording_ || stopping_) co_return QString();
    QPointer<LinuxAudioRecording> self(this);
    stopping_ = true;
    stopMs_ = clock_.elapsed();
    // Sound heard until now may still be on its way (a source that hands it over in long blocks).
    co_await qCoro(this, &LinuxAudioRecording::soundComplete, std::chrono::milliseconds(kLateSoundMs));
    if (!self) co_return QString();
    recording_ = false;
    const QString wav = sound_.fileName();
    const QString path = path_;
    const bool heard = closeSound();
    bool encoded = false;
    if (heard) encoded = co_await encode(wav, path);
    if (!self) co_return QString();
    QFile::remove(wav);
    stopping_ = false;
    if (!encoded || QFileInfo(path).size() <= 0) {
        QFile::remove(path);
        co_return QString();
    }
    co_return path;
}

QCoro::Task<void> LinuxAudioRecording::discard()
{
    // Nothing is waited for or encoded: the sound written so far goes.
    if (!recording_ || stopping_) co_return;
    recording_ = false;
    closeSound();
    QFile::remove(sound_.fileName());
    QFile::remove(path_);
}

QCoro::Task<bool> LinuxAudioRecording::encode(QString wavPath, QString path)
{
    QPointer<LinuxAudioRecording> self(this);
    // The file names are set as properties, never written into the pipeline's description.
    const QByteArray description = "filesrc name=in ! wavparse ! audioconvert ! audioresample ! "
                                   "audio/x-raw,rate=44100,channels=2 ! "
                                   + encoder_ + " name=enc ! mp4mux ! filesink name=out";
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(description.constData(), &error);
    if (!pipeline || error) {
        reportFailure(QStringLiteral("encoder: ") + QString::fromUtf8(error ? error->message : "no pipeline"));
        if (error) g_error_free(error);
        if (pipeline) gst_object_unref(pipeline);
        co_return false;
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
    bool done = false;
    bool ok = false;
    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        done = true;
    }
    // The encoding runs on GStreamer's threads; its end is looked for between the window's events.
    QElapsedTimer waited;
    waited.start();
    while (!done) {
        if (GstMessage* m = gst_bus_pop_filtered(bus, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR))) {
            ok = GST_MESSAGE_TYPE(m) == GST_MESSAGE_EOS;
            if (!ok) {
                GError* err = nullptr;
                gst_message_parse_error(m, &err, nullptr);
                if (self) reportFailure(QStringLiteral("encoder: ") + QString::fromUtf8(err ? err->message : "failed"));
                if (err) g_error_free(err);
            }
            gst_message_unref(m);
            break;
        }
        if (waited.elapsed() > kFinishTimeoutMs) {
            if (self) reportFailure(QStringLiteral("encoder: timed out"));
            break;
        }
        co_await QCoro::sleepFor(std::chrono::milliseconds(15));
    }
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(bus);
    gst_object_unref(pipeline);
    co_return ok;
}

}  // namespace orvo::host
