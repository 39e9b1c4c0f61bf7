#include "notifications/realtime_service.h"

#include "core/api_config.h"
#include "core/api_service.h"
#include "core/fire_and_forget.h"
#include "core/service_clock.h"

#include <QJsonDocument>
#include <QUrl>
#include <QWebSocket>
#include <QCoro/QCoroSignal>
#include <algorithm>
#include <chrono>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
constexpr std::chrono::milliseconds kCloseWait{2000};
}

RealtimeService& RealtimeService::instance()
{
    static auto* service = new RealtimeService();
    return *service;
}

QString RealtimeService::socketAddress(const QString& origin)
{
    const QUrl url(origin);
    const bool secure = url.scheme() == QLatin1String("https");
    QUrl address;
    address.setScheme(secure ? u"wss"_s : u"ws"_s);
    address.setHost(url.host());
    address.setPath(u"/ws"_s);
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
    stop_ = false;
    // At most one socket: a call during an opening joins it.
    if (connected_ || opening_) co_return;
    opening_ = true;
    const quint64 generation = generation_;

    auto& api = ApiService::instance();
    try {
        co_await api.initialize();
    } catch (...) {
        // The cookie in memory is read below either way.
    }
    if (generation != generation_) co_return;
    QString cookie = api.sessionCookie();
    if (cookie.isEmpty()) {
        co_await waitMs(kCookieRetryMs);
        if (generation != generation_) co_return;
        cookie = api.sessionCookie();
    }
    const std::optional<QString> sessionId = sessionIdFromCookie(cookie);
    const QUrl url(socketAddress(ApiConfig::baseUrl()) + u"?sessionId="_s + sessionId.value_or(QString()));
    if (!sessionId || !url.isValid() || url.host().isEmpty()) {
        opening_ = false;
        scheduleReconnect();
        co_return;
    }
    openSocket(url);
}

void RealtimeService::openSocket(const QUrl& url)
{
    if (socket_) {
        QObject::disconnect(socket_, nullptr, this, nullptr);
        socket_->abort();
        socket_->deleteLater();
    }
    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    socket_ = socket;
    QObject::connect(socket, &QWebSocket::connected, this, [this, socket] { onOpened(socket); });
    QObject::connect(socket, &QWebSocket::disconnected, this, [this, socket] { onGone(socket); });
    QObject::connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this, [this, socket] { onGone(socket); });
    QObject::connect(socket, &QWebSocket::textMessageReceived, this,
                     [this, socket](const QString& text) { onMessage(socket, text); });
    socket->open(url);
}

void RealtimeService::onOpened(QWebSocket* socket)
{
    if (socket != socket_ || !opening_) return;
    opening_ = false;
    connected_ = true;
    attempts_ = 0;
    delete pingTimer_;
    pingTimer_ = ServiceClock::instance().createTimer(this);
    QObject::connect(pingTimer_, &ClockTimer::timeout, this, &RealtimeService::sendPing);
    pingTimer_->start(kPingIntervalMs, true);
    if (onConnected_) onConnected_();
    emit channelOpened();
}

void RealtimeService::onGone(QWebSocket* socket)
{
    if (socket != socket_ || (!opening_ && !connected_)) return;
    const bool wasConnected = connected_;
    opening_ = false;
    connected_ = false;
    delete pingTimer_;
    pingTimer_ = nullptr;
    if (wasConnected) {
        if (onDisconnected_) onDisconnected_();
        emit channelClosed();
    }
    scheduleReconnect();
}

void RealtimeService::sendPing()
{
    if (connected_ && socket_) socket_->sendTextMessage(uR"({"type":"ping"})"_s);
}

void RealtimeService::scheduleReconnect()
{
    if (stop_) return;
    const int n = std::min(attempts_, 3);
    const int delay = std::min(kFirstReconnectDelayMs << n, kMaxReconnectDelayMs) + ServiceClock::instance().jitter(kJitterMs);
    ++attempts_;
    delete reconnectTimer_;
    reconnectTimer_ = ServiceClock::instance().createTimer(this);
    QObject::connect(reconnectTimer_, &ClockTimer::timeout, this, [this] {
        if (!connected_ && !stop_) fireAndForget(connect(), u"[Realtime]"_s);
    });
    reconnectTimer_->start(delay, false);
}

void RealtimeService::stopTimers()
{
    delete reconnectTimer_;
    reconnectTimer_ = nullptr;
    delete pingTimer_;
    pingTimer_ = nullptr;
}

QCoro::Task<void> RealtimeService::disconnect()
{
    stop_ = true;
    connected_ = false;
    opening_ = false;
    attempts_ = 0;
    ++generation_;
    stopTimers();
    QWebSocket* socket = socket_;
    socket_ = nullptr;
    if (!socket) co_return;
    QObject::disconnect(socket, nullptr, this, nullptr);
    if (socket->state() == QAbstractSocket::ConnectedState) {
        socket->close();
        if (socket->state() != QAbstractSocket::UnconnectedState)
            co_await qCoro(socket, &QWebSocket::disconnected, kCloseWait);
    }
    socket->abort();
    socket->deleteLater();
}

void RealtimeService::onMessage(QWebSocket* socket, const QString& text)
{
    if (socket != socket_) return;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject()) return;
    const QJsonObject message = doc.object();
    const QJsonValue typeValue = message.value(QLatin1String("type"));
    if (!typeValue.isString()) return;
    const QString type = typeValue.toString();
    const QJsonValue dataValue = message.value(QLatin1String("data"));
    if (!dataValue.isObject()) return;
    const QJsonObject data = dataValue.toObject();

    const auto objectField = [&](const char* key) -> std::optional<QJsonObject> {
        const QJsonValue v = data.value(QLatin1String(key));
        if (!v.isObject()) return std::nullopt;  // absent, null or of another type
        return v.toObject();
    };

    if (type == QLatin1String("notification")) {
        if (onNotification_) {
            try {
                onNotification_(data);
            } catch (...) {
            }
        }
    } else if (type == QLatin1String("booking_created")) {
        if (auto booking = objectField("booking")) deliver(List::BookingCreated, *booking);
    } else if (type == QLatin1String("booking_updated")) {
        if (auto booking = objectField("booking")) deliver(List::BookingUpdated, *booking);
    } else if (type == QLatin1String("booking_approved")) {
        if (auto booking = objectField("booking")) deliver(List::BookingApproved, *booking);
    } else if (type == QLatin1String("booking_deleted")) {
        const QJsonValue id = data.value(QLatin1String("bookingId"));
        if (id.isString()) deliver(List::BookingDeleted, id);
    } else if (type == QLatin1String("room_booking_created") || type == QLatin1String("room_booking_updated")) {
        if (auto room = objectField("roomBooking")) deliver(List::RoomBookingChanged, *room);
    }
}

void RealtimeService::deliver(List list, const QJsonValue& value)
{
    // Each listener of the list as it stood when the message arrived gets the message once: a
    // listener that throws, or that adds or removes listeners, takes nothing from the ones after it.
    const QList<Listener> snapshot = lists_[size_t(list)];
    for (const Listener& listener : snapshot) {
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
    entries.removeIf([](const Listener& l) { return !l.owner; });
    const bool present = std::any_of(entries.cbegin(), entries.cend(),
                                     [&](const Listener& l) { return l.ownerKey == owner && l.key == key; });
    if (present) return;
    entries.append({owner, owner, key, std::move(call)});
}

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
    return int(std::count_if(entries.cbegin(), entries.cend(), [](const Listener& l) { return !l.owner.isNull(); }));
}

void RealtimeService::resetForTesting()
{
    stop_ = false;
    connected_ = false;
    opening_ = false;
    attempts_ = 0;
    ++generation_;
    stopTimers();
    if (socket_) {
        QObject::disconnect(socket_, nullptr, this, nullptr);
        socket_->abort();
        socket_->deleteLater();
        socket_ = nullptr;
    }
    onNotification_ = nullptr;
    onConnected_ = nullptr;
    onDisconnected_ = nullptr;
    for (auto& entries : lists_) entries.clear();
}

}  // namespace orvo
