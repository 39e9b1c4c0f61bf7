#pragma once

#include <QImage>
#include <QObject>
#include <QUrl>
#include <QCoro/QCoroTask>
#include <functional>

class QWidget;

namespace orvo {

// A player of sound and film. It makes no sound until setAudible(true) and hands out no pictures
// until setFramesWanted(true) (frameArrived) or a video view shows them (MediaKit::createVideoView).
// Its calls are carried out a moment later, in order; position, duration and state are the last
// ones reported (position follows setPosition and stop at once).
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    enum class State { stopped, playing, paused };
    enum class Status { noMedia, loading, loaded, stalled, buffering, buffered, ended, invalid };

    using QObject::QObject;
    ~MediaPlayer() override;

    // False where this desktop has no media backend at all, once the framework has started;
    // a player that finds no backend also reports failed().
    virtual bool isAvailable() const = 0;
    virtual void setSource(const QUrl& source) = 0;
    virtual QUrl source() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void setPosition(qint64 ms) = 0;
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    virtual State state() const = 0;
    // Plays again from the start at every end, for ever.
    virtual void setLooping(bool looping) = 0;
    virtual void setAudible(bool audible) = 0;
    virtual void setMuted(bool muted) = 0;
    virtual void setFramesWanted(bool wanted) = 0;

signals:
    void positionChanged(qint64 ms);
    void durationChanged(qint64 ms);
    void stateChanged(orvo::MediaPlayer::State state);
    void statusChanged(orvo::MediaPlayer::Status status);
    void failed(const QString& text);
    // Each picture of the film as an image (with setFramesWanted(true)); null for a picture whose
    // layout cannot be read.
    void frameArrived(const QImage& frame);
};

// The pieces of the ticket chat's media and the TV wall's film that need the large media and PDF
// libraries. They live in the module "orvo_media", loaded the first time one is asked for
// (platform/module_loader.h), so the start never loads those libraries.
class MediaKit {
public:
    virtual ~MediaKit();
    // The kit of the module; null where the module cannot be loaded (the caller shows its failure).
    static MediaKit* instance();
    // The same, with the module's libraries loaded on a worker thread (for a caller whose window
    // must keep drawing meanwhile).
    static QCoro::Task<MediaKit*> instanceOffThread();
    // A player owned by `parent`, made at once whether the module is loaded or not: the module's
    // libraries load on a worker thread (instanceOffThread) and the module's player is made once
    // they have. What it is asked meanwhile reaches that player then: every setting, the last
    // source and position, and the last of play, pause and stop. Until then its state is stopped
    // and it reports nothing; without the module it reports failed(). The window never waits for
    // the module, the media framework or the sound server through it.
    static MediaPlayer* playerOffThread(QObject* parent);

    // Waits until the media framework has started (its backend, on the media thread) and the
    // desktop's sound devices are known, so that a player made next starts at once. It blocks:
    // call it from a worker thread; again is harmless (it is started once).
    virtual void warmUp() = 0;
    // A player owned by `parent`. The framework's player behind it lives on a thread of the
    // module's own, where the framework starts with the first player: no call of it holds the
    // caller's thread, and what it reports comes back as queued signals.
    virtual MediaPlayer* createPlayer(QObject* parent) = 0;
    // A widget owned by `parent` that shows the film of `player`.
    virtual QWidget* createVideoView(MediaPlayer* player, QWidget* parent) = 0;
    // A view of every page of `pdf`, fitted to its width, owned by `parent`; null when the
    // document cannot be read.
    virtual QWidget* createPdfView(const QByteArray& pdf, QWidget* parent) = 0;

    static constexpr const char* kModule = "orvo_media";

    // Test seam: where instance() and instanceOffThread() find the kit instead of the module
    // (a source without both restores the module).
    struct Source {
        std::function<MediaKit*()> now;
        std::function<QCoro::Task<MediaKit*>()> offThread;
    };
    static void setSourceForTesting(Source source);
};

}  // namespace orvo

#define OrvoMediaKit_iid "orvo.MediaKit/1"
Q_DECLARE_INTERFACE(orvo::MediaKit, OrvoMediaKit_iid)
