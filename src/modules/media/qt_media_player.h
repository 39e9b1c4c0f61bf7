#pragma once

#include "ui/media_kit.h"

class QThread;

namespace orvo {

class MediaEngine;

// MediaPlayer over Qt Multimedia's player. The framework's player lives on the media thread
// (mediaThread()): its pipeline is built, started, stopped and torn down there, which takes
// hundreds of milliseconds on some steps (the framework's first start, a stop that waits for the
// pipeline to settle), so the window's thread only posts what it asks for and hears back what
// happened. The sound output and the picture sink are made when they are first wanted: a player
// that is never heard opens no sound server.
class QtMediaPlayer : public MediaPlayer {
    Q_OBJECT
public:
    explicit QtMediaPlayer(QObject* parent = nullptr);
    ~QtMediaPlayer() override;

    bool isAvailable() const override;
    void setSource(const QUrl& source) override;
    QUrl source() const override;
    void play() override;
    void pause() override;
    void stop() override;
    void setPosition(qint64 ms) override;
    qint64 position() const override;
    qint64 duration() const override;
    State state() const override;
    void setLooping(bool looping) override;
    void setAudible(bool audible) override;
    void setMuted(bool muted) override;
    void setFramesWanted(bool wanted) override;

    // The object the framework's player hangs from (tests: the thread it lives on).
    QObject* engineForTesting() const;

private:
    void takeFrame();

    MediaEngine* engine_;
    QUrl source_;
    qint64 position_ = 0;
    qint64 duration_ = 0;
    State state_ = State::stopped;
    bool available_ = true;
};

// The thread every player of the framework lives on, started on first use with the framework's
// start as its first task; it ends with the application, joined.
QThread* mediaThread();
// Starts the framework on the media thread and waits until it has started; false where this
// desktop has no media backend. Call it from a worker thread, never from the window's.
bool startMediaFramework();

}  // namespace orvo
