#include "support/web_socket_service.h"

#include "core/api_config.h"
#include "core/fire_and_forget.h"
#include "core/off_thread.h"
#include "core/reconnecting_socket.h"
#include "session/token_storage.h"

#include <QJsonDocument>
#include <QNetworkRequest>
#include <QUrl>
#include <QWebSocketHandshakeOptions>
#include <utility>

namespace orvo {

using namespace Qt::StringLiterals;

WebSocketService& WebSocketService::instance()
{
    static auto* service = new WebSocketService();
    return *service;
}

AuthProvider::SessionServices WebSocketService::sessionServices()
{
    AuthProvider::SessionServices services;
    services.stop = []() -> QCoro::Task<void> {
        instance().disconnect();
        co_return;
    };
    return services;
}

WebSocketService::WebSocketService()
    : socket_(new ReconnectingSocket(
          kFirstReconnectDelayMs,
          [this] {
              if (!userId_.isEmpty()) fireAndForget(connect(userId_), u"[WebSocket]"_s);
          },
          this))
{
    QObject::connect(socket_, &ReconnectingSocket::opened, this, [this] {
        emit opened();
        if (std::exchange(dropped_, false)) emit reopened();
    });
    QObject::connect(socket_, &ReconnectingSocket::closed, this, [this] {
        dropped_ = true;
        emit closed();
    });
    QObject::connect(socket_, &ReconnectingSocket::textReceived, this, &WebSocketService::onFrame);
}

bool WebSocketService::isOpen() const { return socket_->isOpen(); }

bool WebSocketService::isConnecting() const { return preparing_ || socket_->isOpening(); }

int WebSocketService::reconnectAttempts() const { return socket_->attempts(); }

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
    socket_->resume();
    if (isConnecting()) {
        if (openingUserId_ == userId) co_return;  // joins the opening under way
        // An opening for somebody else must never become this user's socket.
        ++generation_;
        dropQueued();
        preparing_ = false;
        socket_->stop();
        socket_->resume();
    }
    if (isOpen() && !userId_.isEmpty() && userId_ != userId) {
        disconnect();
        socket_->resume();
    } else if (isOpen()) {
        userId_ = userId;
        co_return;
    }
    userId_ = userId;
    openingUserId_ = userId;
    preparing_ = true;
    const quint64 generation = generation_;

    std::optional<QString> token;
    try {
        token = co_await TokenStorage::instance().readToken();
    } catch (...) {
        token.reset();
    }
    if (generation != generation_ || !preparing_ || openingUserId_ != userId) co_return;
    preparing_ = false;
    if (!token || token->isEmpty()) co_return;  // nothing to open with; the next connect() tries again
    const QUrl url(socketAddress(ApiConfig::baseUrl(), userId));
    if (!url.isValid() || url.host().isEmpty()) {
        socket_->retryLater();
        co_return;
    }
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    request.setRawHeader("Cookie", "auth_session=" + token->toUtf8());
    QWebSocketHandshakeOptions options;
    options.setSubprotocols({u"websocket"_s});
    socket_->open(request, options);
}

std::optional<QJsonObject> WebSocketService::frameOf(const QString& text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject()) return std::nullopt;
    const QJsonObject frame = doc.object();
    const QJsonValue type = frame.value(QLatin1String("type"));
    if (!type.isString() && !type.isUndefined()) return std::nullopt;
    if (type.toString() == QLatin1String("pong")) return std::nullopt;
    return frame;
}

void WebSocketService::onFrame(const QString& text)
{
    // The socket's callback only queues the text: a read that brings thousands of frames is parsed
    // on a worker, and subscribers hear the frames after this callback returns.
    unparsed_.append(text);
    if (!parsing_) fireAndForget(parseQueued(), u"[WebSocket] frames"_s);
}

QCoro::Task<void> WebSocketService::parseQueued()
{
    // The service lives as long as the application: nothing to guard after the wait.
    parsing_ = true;
    while (!unparsed_.isEmpty()) {
        const quint64 generation = generation_;
        auto parse = [texts = std::exchange(unparsed_, {})] {
            QList<QJsonObject> frames;
            frames.reserve(texts.size());
            for (const QString& text : texts)
                if (std::optional<QJsonObject> frame = frameOf(text)) frames.append(std::move(*frame));
            return frames;
        };
        QList<QJsonObject> frames = co_await offThread(std::move(parse));
        // Frames of a socket that belonged to a session since ended reach nobody.
        if (generation != generation_ || frames.isEmpty()) continue;
        parsed_.append(std::move(frames));
        if (!delivering_) {
            delivering_ = true;
            QMetaObject::invokeMethod(this, &WebSocketService::deliverSome, Qt::QueuedConnection);
        }
    }
    parsing_ = false;
}

void WebSocketService::deliverSome()
{
    delivering_ = false;
    const quint64 generation = generation_;
    // A subscriber may end the session (and so drop what is queued) while it handles a frame. Each
    // frame is freed as it goes: freeing a flood's frames at once would hold the turn instead.
    for (int n = 0; n < kFramesPerTurn && !parsed_.isEmpty() && generation == generation_; ++n) {
        const QJsonObject frame = parsed_.takeFirst();
        emit messageReceived(frame);
    }
    if (!parsed_.isEmpty()) {
        delivering_ = true;
        QMetaObject::invokeMethod(this, &WebSocketService::deliverSome, Qt::QueuedConnection);
    }
}

void WebSocketService::dropQueued()
{
    unparsed_.clear();
    freeOffThread(std::exchange(parsed_, {}));
}

bool WebSocketService::sendMessage(const QJsonObject& message)
{
    return socket_->send(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void WebSocketService::disconnect()
{
    ++generation_;
    dropQueued();
    preparing_ = false;
    socket_->stop();
    dropped_ = false;
}

void WebSocketService::resetForTesting()
{
    disconnect();
    socket_->resume();
    userId_.clear();
    openingUserId_.clear();
}

}  // namespace orvo
