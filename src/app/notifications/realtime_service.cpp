/*
 * Keeps one WebSocket open for the session and spreads its messages over a notification callback
 * and the listener lists. connect() reads the session cookie, derives the address and opens the
 * socket; incoming text passes through readMessage, which chooses the destination, and then to the
 * callback or to deliver. preparing_ covers the stretch before the socket itself counts as
 * opening, and generation_ lets disconnect() cancel an attempt suspended in that stretch.
 */
#include "notifications/realtime_service.h"

#include "core/api_config.h"
#include "core/api_service.h"
#include "core/fire_and_forget.h"
#include "core/reconnecting_socket.h"
#include "core/service_clock.h"

#include <QJsonDocument>
#include <QNetworkRequest>
#include <QUrl>
#include <QCoro/QCoroSignal>
#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;

// The instance is never deleted, so the reference stays valid until the process ends.
RealtimeService& RealtimeService::instance()
{
    static auto* service = new RealtimeService();
    return *service;
}

// The socket's reconnect callback is connect() itself, so a retry reads the cookie afresh instead
// of reusing an old session id.
RealtimeService::RealtimeService()
    : socket_(new ReconnectingSocket(
          kFirstReconnectDelayMs, [this] { fireAndForget(connect(), u"[Realtime]"_s); }, this))
{
    QObject::connect(socket_, &ReconnectingSocket::opened, this, &RealtimeService::onOpened);
    QObject::connect(socket_, &ReconnectingSocket::closed, this, &RealtimeService::onClosed);
    QObject::connect(socket_, &ReconnectingSocket::textReceived, this, &RealtimeService::onMessage);
}

bool RealtimeService::isConnected() const { return socket_->isOpen(); }

bool RealtimeService::isOpening() const { return preparing_ || socket_->isOpening(); }

int RealtimeService::reconnectAttempts() const { return socket_->attempts(); }

QString RealtimeService::socketAddress(const QString& origin)
{
    const QUrl url(origin);
    const bool secure = url.scheme() == QLatin1String("https");
    QUrl address;
    address.setScheme(secure ? u"wss"_s : u"ws"_s);
    address.setHost(url.host());
    address.setPath(u"/ws"_s);
    // A local backend gets port 7777 whatever port the origin names. Elsewhere an explicit port
    // such as 3000 is kept, while an origin without one reads as its scheme's default, which is
    // left out.
    if (url.host() == QLatin1String("localhost") || url.host() == QLatin1String("127.0.0.1")) {
        address.setPort(7777);
    } else {
        const int port = url.port(secure ? 443 : 80);
        if (port != 0 && port != 80 && port != 443) address.setPort(port);
    }
    return address.toString();
}

std::optional<QString> RealtimeService::sessionIdFromCookie(const QString& cookie)
{
    static const QString kName = u"auth_session="_s;
    // Only a quick way out; startsWith below decides. "a=1; auth_session=xyz" gives "xyz" once the
    // space after the semicolon is trimmed, while "my_auth_session=xyz" passes this test and still
    // yields none.
    if (!cookie.contains(kName)) return std::nullopt;
    const QStringList parts = cookie.split(QLatin1Char(';'));
    for (const QString& part : parts) {
        const QString trimmed = part.trimmed();
        if (trimmed.startsWith(kName)) return trimmed.mid(kName.size());
    }
    return std::nullopt;
}

QCoro::Task<void> RealtimeService::waitMs(int ms)
{
    ClockTimer* timer = ServiceClock::instance().createTimer(this);
    timer->start(ms, false);
    co_await qCoro(timer, &ClockTimer::timeout);
    timer->deleteLater();
}

QCoro::Task<void> RealtimeService::connect()
{
    // Lifts the stop left by an earlier disconnect().
    socket_->resume();
    // At most one socket: a call during an opening joins it.
    if (isConnected() || isOpening()) co_return;
    // Set before the first suspension, so that a second connect() arriving during the waits below
    // sees an opening under way and returns.
    preparing_ = true;
    const quint64 generation = generation_;

    auto& api = ApiService::instance();
    try {
        co_await api.initialize();
    } catch (...) {
        // The cookie in memory is read below either way.
    }
    // The count is compared, not preparing_, because a newer attempt may have set that flag again.
    // Say this attempt began at 4, disconnect() made it 5 and another connect() started: this one
    // ends here and leaves preparing_ alone, since it now belongs to the newer attempt.
    if (generation != generation_) co_return;
    QString cookie = api.sessionCookie();
    // An empty cookie gets one second look after 100 ms; the generation is checked again because
    // that wait suspends too.
    if (cookie.isEmpty()) {
        co_await waitMs(kCookieRetryMs);
        if (generation != generation_) co_return;
        cookie = api.sessionCookie();
    }
    // Nothing suspends from here on, so no other call on this thread can slip in between clearing
    // the flag and open().
    preparing_ = false;
    const std::optional<QString> sessionId = sessionIdFromCookie(cookie);
    const QUrl url(socketAddress(ApiConfig::baseUrl()) + u"?sessionId="_s + sessionId.value_or(QString()));
    // value_or above only lets the address be built; a missing session never reaches open(). The
    // attempt is handed to the socket's retry instead of being given up.
    if (!sessionId || !url.isValid() || url.host().isEmpty()) {
        socket_->retryLater();
        co_return;
    }
    socket_->open(QNetworkRequest(url));
}

void RealtimeService::onOpened()
{
    if (onConnected_) onConnected_();
    emit channelOpened();
}

void RealtimeService::onClosed()
{
    if (onDisconnected_) onDisconnected_();
    emit channelClosed();
}

// Nothing here suspends, so the channel has been told to stop by the time the call returns,
// awaited or not.
QCoro::Task<void> RealtimeService::disconnect()
{
    ++generation_;
    preparing_ = false;
    socket_->stop();
    co_return;
}

std::optional<RealtimeService::Message> RealtimeService::readMessage(const QString& text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject()) return std::nullopt;
    const QJsonObject message = doc.object();
    const QJsonValue typeValue = message.value(QLatin1String("type"));
    if (!typeValue.isString()) return std::nullopt;
    const QString type = typeValue.toString();
    const QJsonValue dataValue = message.value(QLatin1String("data"));
    if (!dataValue.isObject()) return std::nullopt;
    const QJsonObject data = dataValue.toObject();

    // An event's member of the wanted type; absent, null or of another type reads as no message.
    const auto event = [&](List list, const char* key, bool text) -> std::optional<Message> {
        const QJsonValue v = data.value(QLatin1String(key));
        // `text` is the lambda's own flag here, hiding the message text: true wants a string,
        // false an object. A missing key reads as undefined and fails either test.
        if (text ? !v.isString() : !v.isObject()) return std::nullopt;
        return Message{list, v};
    };

    if (type == QLatin1String("notification")) return Message{std::nullopt, data};
    if (type == QLatin1String("booking_created")) return event(List::BookingCreated, "booking", false);
    if (type == QLatin1String("booking_updated")) return event(List::BookingUpdated, "booking", false);
    if (type == QLatin1String("booking_approved")) return event(List::BookingApproved, "booking", false);
    // Data with a "bookingId" of "b7" gives the value "b7"; a numeric id is no message.
    if (type == QLatin1String("booking_deleted")) return event(List::BookingDeleted, "bookingId", true);
    // Both types feed one list, so its listeners are not told whether the room booking is new or
    // changed.
    if (type == QLatin1String("room_booking_created") || type == QLatin1String("room_booking_updated"))
        return event(List::RoomBookingChanged, "roomBooking", false);
    return std::nullopt;
}

void RealtimeService::onMessage(const QString& text)
{
    const std::optional<Message> message = readMessage(text);
    if (!message) return;
    if (message->list) {
        deliver(*message->list, message->value);
    } else if (onNotification_) {
        // An exception from the callback must not travel back into the socket's signal.
        try {
            onNotification_(message->value.toObject());
        } catch (...) {
        }
    }
}

void RealtimeService::deliver(List list, const QJsonValue& value)
{
    // Each listener of the list as it stood when the message arrived gets the message once: a
    // listener that throws, or that adds or removes listeners, takes nothing from the ones after it.
    const QList<Listener> snapshot = lists_[size_t(list)];
    for (const Listener& listener : snapshot) {
        // Checked just before each call, since an earlier listener in this loop may have destroyed
        // this owner. Handlers registered through addMember hold a raw owner pointer and would
        // otherwise be called on a dead object.
        if (!listener.owner) continue;
        try {
            listener.call(value);
        } catch (...) {
        }
    }
}

void RealtimeService::add(List list, QObject* owner, const QByteArray& key, std::function<void(const QJsonValue&)> call)
{
    if (!owner) return;
    QList<Listener>& entries = lists_[size_t(list)];
    // Dead entries go before the comparison: a new object can receive the address of a destroyed
    // owner, and the stale entry would then pass for a duplicate and shut the new listener out.
    entries.removeIf([](const Listener& l) { return !l.owner; });
    const bool present = std::any_of(entries.cbegin(), entries.cend(),
                                     [&](const Listener& l) { return l.ownerKey == owner && l.key == key; });
    if (present) return;
    // The owner is stored twice: the raw pointer serves as identity, the guarded one tells whether
    // it still lives.
    entries.append({owner, owner, key, std::move(call)});
}

// Not for List::BookingDeleted: that list carries a string, which toObject() would turn into an
// empty object. addDeletedListener serves it.
void RealtimeService::addListener(List list, QObject* owner, const QByteArray& key,
                                  std::function<void(const QJsonObject&)> handler)
{
    add(list, owner, key, [handler = std::move(handler)](const QJsonValue& v) { handler(v.toObject()); });
}

void RealtimeService::addDeletedListener(QObject* owner, const QByteArray& key, std::function<void(const QString&)> handler)
{
    add(List::BookingDeleted, owner, key, [handler = std::move(handler)](const QJsonValue& v) { handler(v.toString()); });
}

void RealtimeService::remove(List list, QObject* owner, const QByteArray& key)
{
    lists_[size_t(list)].removeIf(
        [&](const Listener& l) { return !l.owner || (l.ownerKey == owner && l.key == key); });
}

int RealtimeService::listenerCount(List list) const
{
    const QList<Listener>& entries = lists_[size_t(list)];
    // Entries of destroyed owners linger until the next add or remove on their list, so they are
    // left out of the count.
    return int(std::count_if(entries.cbegin(), entries.cend(), [](const Listener& l) { return !l.owner.isNull(); }));
}

void RealtimeService::resetForTesting()
{
    // Callbacks and listeners are cleared before stop(), so a closing that it sets off finds none
    // of them.
    onNotification_ = nullptr;
    onConnected_ = nullptr;
    onDisconnected_ = nullptr;
    for (auto& entries : lists_) entries.clear();
    ++generation_;
    preparing_ = false;
    socket_->stop();
    socket_->resume();
}

}  // namespace orvo
