#include "notifications/web_socket_service.h"

#include "core/api_config.h"
#include "session/token_storage.h"
#include "core/fire_and_forget.h"
#include "core/service_clock.h"

#include <QJsonDocument>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketHandshakeOptions>
#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;

WebSocketService& WebSocketService::instance()
{
    static auto* service = new WebSocketService();
    return *service;
}

QString WebSocketService::socketAddress(const QString& origin, const QString& userId)
{
    QString base = origin;
    if (base.startsWith(QLatin1String("https://")))
        base.replace(0, 8, u"wss://"_s);
    else if (base.startsWith(QLatin1String("http://")))
        base.replace(0, 7, u"ws://"_s);
    return base + u"/ws?userId="_s + userId;
}

QCoro::Task<void> WebSocketService::connect(QString userId)
{
    stop_ = false;
    if (connecting_) {
        if (openingUserId_ == userId) co_return;  // joins the opening under way
        // An opening for somebody else must never become this user's socket.
        ++generation_;
        if (opening_) abandonSocket(opening_);
        opening_ = nullptr;
        connecting_ = false;
    }
    if (channel_ && !userId_.isEmpty() && userId_ != userId) {
        disconnect();
        stop_ = false;
    } else if (channel_) {
        userId_ = userId;
        co_return;
    }
    userId_ = userId;
    openingUserId_ = userId;
    connecting_ = true;
    delete reconnectTimer_;
    reconnectTimer_ = nullptr;
    const quint64 generation = generation_;

    std::optional<QString> token;
    try {
        token = co_await TokenStorage::instance().readToken();
    } catch (...) {
        token.reset();
    }
    if (generation != generation_ || !connecting_ || openingUserId_ != userId) co_return;
    if (!token || token->isEmpty()) {
        connecting_ = false;  // nothing to open with; the next connect() tries again
        co_return;
    }
    const QUrl url(socketAddress(ApiConfig::baseUrl(), userId));
    if (!url.isValid() || url.host().isEmpty()) {
        connecting_ = false;
        drop();
        co_return;
    }
    open(url, *token, generation);
}

void WebSocketService::open(const QUrl& url, const QString& token, quint64)
{
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setRawHeader("Cookie", "auth_session=" + token.toUtf8());
    QWebSocketHandshakeOptions options;
    options.setSubprotocols({u"websocket"_s});

    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    opening_ = socket;
    QObject::connect(socket, &QWebSocket::connected, this, [this, socket] { onOpened(socket); });
    QObject::connect(socket, &QWebSocket::disconnected, this, [this, socket] { onGone(socket); });
    QObject::connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this, [this, socket] { onGone(socket); });
    QObject::connect(socket, &QWebSocket::textMessageReceived, this,
                     [this, socket](const QString& text) { onFrame(socket, text); });
    socket->open(request, options);
}

void WebSocketService::onOpened(QWebSocket* socket)
{
    if (socket != opening_) return;
    opening_ = nullptr;
    channel_ = socket;
    attempts_ = 0;
    delete heartbeatTimer_;
    heartbeatTimer_ = ServiceClock::instance().createTimer(this);
    QObject::connect(heartbeatTimer_, &ClockTimer::timeout, this, &WebSocketService::heartbeat);
    heartbeatTimer_->start(kHeartbeatMs, true);
    connecting_ = false;
    emit opened();
}

void WebSocketService::onGone(QWebSocket* socket)
{
    if (socket == opening_) {
        opening_ = nullptr;
        abandonSocket(socket);
        drop();
    } else if (socket == channel_) {
        channel_ = nullptr;
        abandonSocket(socket);
        emit closed();
        drop();
    }
}

void WebSocketService::onFrame(QWebSocket* socket, const QString& text)
{
    if (socket != channel_) return;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject()) return;
    const QJsonObject frame = doc.object();
    const QJsonValue type = frame.value(QLatin1String("type"));
    if (!type.isString() && !type.isUndefined()) return;
    attempts_ = 0;
    if (type.toString() == QLatin1String("pong")) return;
    // Subscribers hear the frame after this callback returns, and only while the socket that
    // brought it still belongs to the same session.
    const quint64 generation = generation_;
    QMetaObject::invokeMethod(
        this,
        [this, frame, generation] {
            if (generation == generation_) emit messageReceived(frame);
        },
        Qt::QueuedConnection);
}

void WebSocketService::drop()
{
    connecting_ = false;
    delete heartbeatTimer_;
    heartbeatTimer_ = nullptr;
    if (stop_ || userId_.isEmpty()) return;
    const int n = std::min(attempts_, 4);
    const int delay =
        std::min(kFirstReconnectDelayMs << n, kMaxReconnectDelayMs) + ServiceClock::instance().jitter(kJitterMs);
    ++attempts_;
    delete reconnectTimer_;
    reconnectTimer_ = ServiceClock::instance().createTimer(this);
    QObject::connect(reconnectTimer_, &ClockTimer::timeout, this, [this] {
        if (!userId_.isEmpty() && !stop_) fireAndForget(connect(userId_), u"[WebSocket]"_s);
    });
    reconnectTimer_->start(delay, false);
}

void WebSocketService::heartbeat()
{
    if (!channel_) return;
    if (sendMessage(QJsonObject{{u"type"_s, u"ping"_s}})) return;
    QWebSocket* socket = channel_;
    channel_ = nullptr;
    abandonSocket(socket);
    emit closed();
    drop();
}

bool WebSocketService::sendMessage(const QJsonObject& message)
{
    if (!channel_ || channel_->state() != QAbstractSocket::ConnectedState) return false;
    const QString text = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
    return channel_->sendTextMessage(text) > 0;
}

void WebSocketService::abandonSocket(QWebSocket* socket)
{
    QObject::disconnect(socket, nullptr, this, nullptr);
    if (socket->state() == QAbstractSocket::ConnectedState) {
        QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        socket->close();
        // A peer that never answers the close frame loses the connection anyway.
        QTimer::singleShot(kCloseWaitMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
    } else {
        socket->abort();
        socket->deleteLater();
    }
}

void WebSocketService::disconnect()
{
    stop_ = true;
    ++generation_;
    delete reconnectTimer_;
    reconnectTimer_ = nullptr;
    delete heartbeatTimer_;
    heartbeatTimer_ = nullptr;
    if (opening_) abandonSocket(opening_);
    opening_ = nullptr;
    if (QWebSocket* socket = channel_) {
        channel_ = nullptr;
        abandonSocket(socket);
        emit closed();
    }
    connecting_ = false;
    attempts_ = 0;
}

void WebSocketService::resetForTesting()
{
    disconnect();
    stop_ = false;
    userId_.clear();
    openingUserId_.clear();
}

}  // namespace orvo
