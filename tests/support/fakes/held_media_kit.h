#pragma once

#include "ui/media_kit.h"

#include <QFuture>
#include <QPointer>
#include <QPromise>
#include <QStringList>
#include <QWidget>
#include <QCoro/QCoroFuture>
#include <memory>

namespace orvo::test {

// A player that does what it is asked only on paper: it lists each call ("source <url>", "play",
// "pause", "stop", "audible", ...) and reports what the test tells it to (report()).
class ListingPlayer : public MediaPlayer {
public:
    QStringList calls;

    bool isAvailable() const override { return true; }
    void setSource(const QUrl& source) override
    {
        source_ = source;
        calls << QStringLiteral("source ") + source.toString();
    }
    QUrl source() const override { return source_; }
    void play() override { calls << QStringLiteral("play"); }
    void pause() override { calls << QStringLiteral("pause"); }
    void stop() override { calls << QStringLiteral("stop"); }
    void setPosition(qint64 ms) override { calls << QStringLiteral("position %1").arg(ms); }
    qint64 position() const override { return 0; }
    qint64 duration() const override { return 0; }
    State state() const override { return state_; }
    void setLooping(bool on) override { calls << (on ? QStringLiteral("looping") : QStringLiteral("once")); }
    void setAudible(bool on) override { calls << (on ? QStringLiteral("audible") : QStringLiteral("silent")); }
    void setMuted(bool on) override { calls << (on ? QStringLiteral("muted") : QStringLiteral("unmuted")); }
    void setFramesWanted(bool on) override { calls << (on ? QStringLiteral("frames") : QStringLiteral("no frames")); }

    // The player reports that it plays, is paused or stopped, as the framework's would.
    void report(State state)
    {
        state_ = state;
        emit stateChanged(state);
    }
    // The last of play, pause and stop asked, or empty.
    QString lastTransport() const
    {
        for (auto it = calls.crbegin(); it != calls.crend(); ++it)
            if (*it == QLatin1String("play") || *it == QLatin1String("pause") || *it == QLatin1String("stop")) return *it;
        return {};
    }

private:
    QUrl source_;
    State state_ = State::stopped;
};

// The media module as the program loads it, standing in for "orvo_media": its libraries load only
// when the test calls load() (never, unless it does), off the window's thread as
// MediaKit::instanceOffThread() asks. A caller that asks MediaKit::instance() before then stands
// for the module loaded on the spot, on the window's thread: madeBeforeLoaded says so. missing()
// makes it a module that cannot be loaded.
class HeldMediaModule {
public:
    class Kit : public MediaKit {
    public:
        QList<QPointer<ListingPlayer>> players;
        int videoViews = 0;
        int pdfViews = 0;

        void warmUp() override {}
        MediaPlayer* createPlayer(QObject* parent) override
        {
            auto* player = new ListingPlayer;
            player->setParent(parent);
            players.append(player);
            return player;
        }
        QWidget* createVideoView(MediaPlayer* player, QWidget* parent) override
        {
            ++videoViews;
            player->setFramesWanted(true);
            auto* view = new QWidget(parent);
            view->setObjectName(QStringLiteral("heldVideoView"));
            return view;
        }
        QWidget* createPdfView(const QByteArray&, QWidget* parent) override
        {
            ++pdfViews;
            auto* view = new QWidget(parent);
            view->setObjectName(QStringLiteral("heldPdfView"));
            return view;
        }
    };

    HeldMediaModule()
    {
        state_->loading.start();
        const std::shared_ptr<State> state = state_;
        MediaKit::Source source;
        source.now = [state]() -> MediaKit* {
            if (!state->loaded) state->madeBeforeLoaded = true;
            return state->missing ? nullptr : &state->kit;
        };
        source.offThread = [state]() -> QCoro::Task<MediaKit*> { return awaitLoaded(state); };
        MediaKit::setSourceForTesting(source);
    }
    ~HeldMediaModule()
    {
        MediaKit::setSourceForTesting({});
        // Whoever still waits for the module hears that there is none.
        if (std::exchange(state_->loaded, true)) return;
        state_->missing = true;
        state_->loading.finish();
    }

    void load()
    {
        if (std::exchange(state_->loaded, true)) return;
        state_->loading.finish();
    }
    // Loaded, it gives no kit (a module missing or of another build).
    void setMissing() { state_->missing = true; }
    Kit& kit() const { return state_->kit; }
    bool madeBeforeLoaded() const { return state_->madeBeforeLoaded; }

private:
    struct State {
        Kit kit;
        QPromise<void> loading;
        bool loaded = false;
        bool missing = false;
        bool madeBeforeLoaded = false;
    };

    static QCoro::Task<MediaKit*> awaitLoaded(std::shared_ptr<State> state)
    {
        co_await state->loading.future();
        co_return state->missing ? nullptr : &state->kit;
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace orvo::test
