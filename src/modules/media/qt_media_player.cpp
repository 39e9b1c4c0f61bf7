#include "qt_media_player.h"

#include "video_frame_image.h"

#include "core/memory_release.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaPlayer>
#include <QMutex>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <future>

namespace orvo {

namespace {

MediaPlayer::State stateOf(QMediaPlayer::PlaybackState state)
{
    switch (state) {
    case QMediaPlayer::PlayingState: return MediaPlayer::State::playing;
    case QMediaPlayer::PausedState: return MediaPlayer::State::paused;
    case QMediaPlayer::StoppedState: break;
    }
    return MediaPlayer::State::stopped;
}

MediaPlayer::Status statusOf(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::NoMedia: return MediaPlayer::Status::noMedia;
    case QMediaPlayer::LoadingMedia: return MediaPlayer::Status::loading;
    case QMediaPlayer::LoadedMedia: return MediaPlayer::Status::loaded;
    case QMediaPlayer::StalledMedia: return MediaPlayer::Status::stalled;
    case QMediaPlayer::BufferingMedia: return MediaPlayer::Status::buffering;
    case QMediaPlayer::BufferedMedia: return MediaPlayer::Status::buffered;
    case QMediaPlayer::EndOfMedia: return MediaPlayer::Status::ended;
    case QMediaPlayer::InvalidMedia: break;
    }
    return MediaPlayer::Status::invalid;
}

// How long the end of the application waits for the media thread to finish what it was asked.
constexpr int kEndWaitMs = 3000;

// Whether the framework has a backend: unknown until its start has run on the media thread.
enum class Backend { unknown, present, missing };
std::atomic<Backend> backend{Backend::unknown};

// The media thread, its context object (what tasks are posted to) and the framework's start.
class MediaThread {
public:
    MediaThread() : started_(startedPromise_.get_future().share())
    {
        thread_.setObjectName(QStringLiteral("media"));
        context_->moveToThread(&thread_);
        thread_.start();
        // The framework's first start reads the desktop's media plug-ins and builds its first
        // pipeline (about 400 ms here, seconds the first time an account runs the program):
        // the thread's first task, so every player's own tasks come after it.
        post([this] {
            bool present = false;
            {
                const QMediaPlayer probe;
                present = probe.isAvailable();
            }
            backend = present ? Backend::present : Backend::missing;
            startedPromise_.set_value(present);
        });
        qAddPostRoutine(&MediaThread::endAtExit);
    }

    static MediaThread& instance()
    {
        static MediaThread* thread = new MediaThread;  // ended by the post routine, never destroyed
        return *thread;
    }

    template <typename Task>
    bool post(Task task)
    {
        const QMutexLocker locked(&lock_);
        if (!context_) return false;
        QMetaObject::invokeMethod(context_, std::move(task), Qt::QueuedConnection);
        return true;
    }

    QThread* thread() { return &thread_; }
    bool waitStarted() { return started_.get(); }

private:
    // The application ends: what was posted before runs (the players still asked to go are
    // torn down), then the thread's loop ends and the thread is joined. A thread still held by
    // the framework (its start, or a sound server that takes the connection and never answers,
    // holds it for a minute or more) is not waited for past kEndWaitMs: it ends with the process.
    static void endAtExit()
    {
        MediaThread& self = instance();
        QObject* context = nullptr;
        {
            const QMutexLocker locked(&self.lock_);
            context = std::exchange(self.context_, nullptr);
        }
        if (!context) return;
        QMetaObject::invokeMethod(context, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
        if (!self.thread_.wait(QDeadlineTimer(kEndWaitMs))) {
            qWarning("[Media] the media thread is still held by the framework; it is left to end with the program");
            // The framework's own globals, as they go at the process's exit, wait for the start
            // the thread is still in (a minute or more): the process ends before they go. Nothing
            // of the program is kept in them; what the application ran at its end has run by then.
            std::atexit([] {
                std::fflush(nullptr);
                std::_Exit(EXIT_SUCCESS);
            });
            return;
        }
        delete context;
    }

    QThread thread_;
    QMutex lock_;
    QObject* context_ = new QObject;
    std::promise<bool> startedPromise_;
    std::shared_future<bool> started_;
};

}  // namespace

QThread* mediaThread() { return MediaThread::instance().thread(); }

bool startMediaFramework() { return MediaThread::instance().waitStarted(); }

// The framework's player and its pieces, on the media thread. What it hears is told to the
// QtMediaPlayer it serves through its signals (queued to the window's thread); the latest picture
// waits in a one-place mailbox, so pictures the window has no time for are dropped, not queued.
class MediaEngine : public QObject {
    Q_OBJECT
public:
    void build()
    {
        player_ = new QMediaPlayer(this);
        connect(player_, &QMediaPlayer::positionChanged, this, &MediaEngine::positionChanged);
        connect(player_, &QMediaPlayer::durationChanged, this, &MediaEngine::durationChanged);
        connect(player_, &QMediaPlayer::playbackStateChanged, this,
                [this](QMediaPlayer::PlaybackState state) { emit stateChanged(stateOf(state)); });
        connect(player_, &QMediaPlayer::mediaStatusChanged, this,
                [this](QMediaPlayer::MediaStatus status) { emit statusChanged(statusOf(status)); });
        connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString& text) {
            if (error != QMediaPlayer::NoError) emit failed(text);
        });
        if (!player_->isAvailable()) emit unavailable();
    }

    QMediaPlayer* player() const { return player_; }

    void setAudible(bool audible)
    {
        if (audible == bool(output_)) return;
        if (audible) {
            output_ = new QAudioOutput(this);
            output_->setMuted(muted_);
            player_->setAudioOutput(output_);
        } else {
            player_->setAudioOutput(nullptr);
            delete output_;
            output_ = nullptr;
        }
    }

    void setMuted(bool muted)
    {
        muted_ = muted;
        if (output_) output_->setMuted(muted);
    }

    void setFramesWanted(bool wanted)
    {
        if (wanted == bool(sink_)) return;
        if (wanted) {
            sink_ = new QVideoSink(this);
            // Converted where the framework hands the picture over, off the window's thread.
            connect(sink_, &QVideoSink::videoFrameChanged, this, &MediaEngine::frameChanged, Qt::DirectConnection);
            player_->setVideoSink(sink_);
        } else {
            player_->setVideoSink(nullptr);
            delete sink_;
            sink_ = nullptr;
        }
    }

    // The latest picture, taken by the window's thread.
    QImage takeFrame()
    {
        const QMutexLocker locked(&frameLock_);
        framePending_ = false;
        return std::exchange(frame_, QImage());
    }

signals:
    void positionChanged(qint64 ms);
    void durationChanged(qint64 ms);
    void stateChanged(orvo::MediaPlayer::State state);
    void statusChanged(orvo::MediaPlayer::Status status);
    void failed(const QString& text);
    void unavailable();
    void frameReady();

private:
    void frameChanged(const QVideoFrame& frame)
    {
        if (!frame.isValid()) return;
        QImage image = videoFrameImage(frame);
        bool tell = false;
        {
            const QMutexLocker locked(&frameLock_);
            frame_ = std::move(image);
            tell = !std::exchange(framePending_, true);
        }
        if (tell) emit frameReady();
    }

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
    QVideoSink* sink_ = nullptr;
    bool muted_ = false;
    QMutex frameLock_;
    QImage frame_;
    bool framePending_ = false;
};

namespace {

// Runs `task` with the engine on the media thread, after what was asked before it.
template <typename Task>
void onEngine(MediaEngine* engine, Task task)
{
    MediaThread::instance().post([engine, task = std::move(task)]() mutable { task(*engine); });
}

}  // namespace

QtMediaPlayer::QtMediaPlayer(QObject* parent) : MediaPlayer(parent), engine_(new MediaEngine)
{
    available_ = backend != Backend::missing;
    engine_->moveToThread(mediaThread());
    connect(engine_, &MediaEngine::positionChanged, this, [this](qint64 ms) {
        position_ = ms;
        emit positionChanged(ms);
    });
    connect(engine_, &MediaEngine::durationChanged, this, [this](qint64 ms) {
        duration_ = ms;
        emit durationChanged(ms);
    });
    connect(engine_, &MediaEngine::stateChanged, this, [this](State state) {
        state_ = state;
        emit stateChanged(state);
    });
    connect(engine_, &MediaEngine::statusChanged, this, &MediaPlayer::statusChanged);
    connect(engine_, &MediaEngine::failed, this, &MediaPlayer::failed);
    connect(engine_, &MediaEngine::unavailable, this, [this] {
        available_ = false;
        emit failed(QStringLiteral("this desktop has no media backend"));
    });
    connect(engine_, &MediaEngine::frameReady, this, &QtMediaPlayer::takeFrame);
    onEngine(engine_, [](MediaEngine& engine) { engine.build(); });
}

QtMediaPlayer::~QtMediaPlayer()
{
    // The engine goes on its own thread, after what was asked of it: a stop there may wait for
    // the pipeline to settle. Once the thread has ended with the application it goes here.
    engine_->disconnect(this);
    MediaEngine* engine = engine_;
    if (!MediaThread::instance().post([engine] { delete engine; })) delete engine;
    // What the pipeline held goes back to the system once it is torn down.
    memory::releaseSoon();
}

QObject* QtMediaPlayer::engineForTesting() const { return engine_; }

void QtMediaPlayer::takeFrame() { emit frameArrived(engine_->takeFrame()); }

bool QtMediaPlayer::isAvailable() const { return available_; }

void QtMediaPlayer::setSource(const QUrl& source)
{
    source_ = source;
    position_ = 0;
    duration_ = 0;
    onEngine(engine_, [source](MediaEngine& engine) { engine.player()->setSource(source); });
}

QUrl QtMediaPlayer::source() const { return source_; }

void QtMediaPlayer::play()
{
    onEngine(engine_, [](MediaEngine& engine) { engine.player()->play(); });
}

void QtMediaPlayer::pause()
{
    onEngine(engine_, [](MediaEngine& engine) { engine.player()->pause(); });
}

void QtMediaPlayer::stop()
{
    position_ = 0;
    onEngine(engine_, [](MediaEngine& engine) { engine.player()->stop(); });
}

void QtMediaPlayer::setPosition(qint64 ms)
{
    position_ = ms;
    onEngine(engine_, [ms](MediaEngine& engine) { engine.player()->setPosition(ms); });
}

qint64 QtMediaPlayer::position() const { return position_; }
qint64 QtMediaPlayer::duration() const { return duration_; }
MediaPlayer::State QtMediaPlayer::state() const { return state_; }

void QtMediaPlayer::setLooping(bool looping)
{
    onEngine(engine_, [looping](MediaEngine& engine) { engine.player()->setLoops(looping ? QMediaPlayer::Infinite : QMediaPlayer::Once); });
}

void QtMediaPlayer::setAudible(bool audible)
{
    onEngine(engine_, [audible](MediaEngine& engine) { engine.setAudible(audible); });
}

void QtMediaPlayer::setMuted(bool muted)
{
    onEngine(engine_, [muted](MediaEngine& engine) { engine.setMuted(muted); });
}

void QtMediaPlayer::setFramesWanted(bool wanted)
{
    onEngine(engine_, [wanted](MediaEngine& engine) { engine.setFramesWanted(wanted); });
}

}  // namespace orvo

#include "qt_media_player.moc"
