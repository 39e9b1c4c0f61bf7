#include "ui/media_kit.h"

#include "core/fire_and_forget.h"
#include "platform/module_loader.h"

#include <QPointer>
#include <optional>

namespace orvo {

MediaPlayer::~MediaPlayer() = default;
MediaKit::~MediaKit() = default;

namespace {

// Read by both instance functions and written by setSourceForTesting; nothing here locks it.
MediaKit::Source& source()
{
    static MediaKit::Source source;
    return source;
}

// The player of MediaKit::playerOffThread: it stands in for the module's player until the module
// is loaded, keeping what it is asked, then hands it over and passes every call and report
// through.
class PlayerOffThread : public MediaPlayer {
public:
    explicit PlayerOffThread(QObject* parent) : MediaPlayer(parent)
    {
        // The coroutine gets a QPointer because this player may be deleted while the module is
        // still loading.
        fireAndForget(attach(QPointer<PlayerOffThread>(this)), QStringLiteral("[Media] media module"));
    }

    // Counts as available while loading; only a failed load turns this false.
    bool isAvailable() const override { return player_ ? player_->isAvailable() : available_; }
    void setSource(const QUrl& source) override
    {
        source_ = source;
        position_ = 0;
        if (player_) return player_->setSource(source);
        sourceAsked_ = true;
        // A position or transport call belongs to the source it was made for. With a,
        // setPosition(5000), play(), then b asked before the load, only b is replayed, from its
        // start and without playing.
        positionAsked_.reset();
        transport_ = Transport::none;
    }
    QUrl source() const override { return source_; }
    void play() override { transport(Transport::play); }
    void pause() override { transport(Transport::pause); }
    void stop() override
    {
        position_ = 0;
        // Stopping returns to the start, so an earlier seek must not be replayed.
        if (!player_) positionAsked_.reset();
        transport(Transport::stop);
    }
    void setPosition(qint64 ms) override
    {
        position_ = ms;
        if (player_) return player_->setPosition(ms);
        positionAsked_ = ms;
    }
    // Before the handover this answers with the last position asked, so a seek shows at once;
    // duration stays 0 and state stays stopped, even after play().
    qint64 position() const override { return player_ ? player_->position() : position_; }
    qint64 duration() const override { return player_ ? player_->duration() : 0; }
    State state() const override { return player_ ? player_->state() : State::stopped; }
    void setLooping(bool looping) override { setting(looping_, looping, &MediaPlayer::setLooping); }
    void setAudible(bool audible) override { setting(audible_, audible, &MediaPlayer::setAudible); }
    void setMuted(bool muted) override { setting(muted_, muted, &MediaPlayer::setMuted); }
    void setFramesWanted(bool wanted) override { setting(framesWanted_, wanted, &MediaPlayer::setFramesWanted); }

private:
    enum class Transport { none, play, pause, stop };

    static QCoro::Task<void> attach(QPointer<PlayerOffThread> self)
    {
        MediaKit* kit = co_await MediaKit::instanceOffThread();
        // The load may outlast the player; self is null then and there is nothing left to hand
        // over to.
        if (!self) co_return;
        self->take(kit);
    }

    void take(MediaKit* kit)
    {
        if (!kit) {
            available_ = false;
            emit failed(QStringLiteral("the media module could not be loaded"));
            return;
        }
        MediaPlayer* player = kit->createPlayer(this);
        // Connected before the replay below, so that reports it causes also reach this player's
        // listeners.
        connect(player, &MediaPlayer::positionChanged, this, &MediaPlayer::positionChanged);
        connect(player, &MediaPlayer::durationChanged, this, &MediaPlayer::durationChanged);
        connect(player, &MediaPlayer::stateChanged, this, &MediaPlayer::stateChanged);
        connect(player, &MediaPlayer::statusChanged, this, &MediaPlayer::statusChanged);
        connect(player, &MediaPlayer::failed, this, &MediaPlayer::failed);
        connect(player, &MediaPlayer::frameArrived, this, &MediaPlayer::frameArrived);
        // The settings first, so that the source is played as it was asked to be.
        if (looping_) player->setLooping(*looping_);
        if (audible_) player->setAudible(*audible_);
        if (muted_) player->setMuted(*muted_);
        if (framesWanted_) player->setFramesWanted(*framesWanted_);
        // Source, then position, then transport: the latter two apply to the source just set. An
        // unasked source is skipped rather than set as an empty URL.
        if (sourceAsked_) player->setSource(source_);
        if (positionAsked_) player->setPosition(*positionAsked_);
        switch (transport_) {
        case Transport::none: break;
        case Transport::play: player->play(); break;
        case Transport::pause: player->pause(); break;
        case Transport::stop: player->stop(); break;
        }
        // From here on calls and getters go to the module's player, except source(), which still
        // answers from source_.
        player_ = player;
    }

    void transport(Transport asked)
    {
        if (player_) {
            if (asked == Transport::play) player_->play();
            else if (asked == Transport::pause) player_->pause();
            else player_->stop();
            return;
        }
        // Only the last request is kept: play() then pause() before the load replays just pause().
        transport_ = asked;
    }

    // Passes a switch on through the member pointer, which calls the real player's override, or
    // keeps it for take(). An empty optional means never asked, so an explicit false is replayed
    // while an untouched setting keeps the real player's default.
    void setting(std::optional<bool>& kept, bool value, void (MediaPlayer::*set)(bool))
    {
        if (player_) return (player_->*set)(value);
        kept = value;
    }

    MediaPlayer* player_ = nullptr;
    bool available_ = true;
    QUrl source_;
    qint64 position_ = 0;
    // What was asked before the module's player was made.
    bool sourceAsked_ = false;
    std::optional<qint64> positionAsked_;
    Transport transport_ = Transport::none;
    std::optional<bool> looping_, audible_, muted_, framesWanted_;
};

}  // namespace

MediaKit* MediaKit::instance()
{
    if (source().now) return source().now();
    return platform::module<MediaKit>(QString::fromLatin1(kModule));
}

QCoro::Task<MediaKit*> MediaKit::instanceOffThread()
{
    if (source().offThread) return source().offThread();
    return platform::moduleOffThread<MediaKit>(QString::fromLatin1(kModule));
}

MediaPlayer* MediaKit::playerOffThread(QObject* parent) { return new PlayerOffThread(parent); }

void MediaKit::setSourceForTesting(Source replacement)
{
    // Both functions or neither: a replacement with only one is emptied, so the two instance
    // functions cannot draw on different kits.
    if (!replacement.now || !replacement.offThread) replacement = {};
    source() = std::move(replacement);
}

}  // namespace orvo
