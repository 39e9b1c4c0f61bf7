#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

class QUrl;
class QWebSocket;

namespace orvo {

class ClockTimer;

// The ticket-chat socket: connects as the signed-in user, pings every 30 seconds, reconnects after
// a drop with a growing delay while a user is set, and republishes every incoming frame (except
// "pong") on messageReceived(). It sends nothing but its ping; the chat posts over HTTP.
class WebSocketService : public QObject {
    Q_OBJECT
public:
    static WebSocketService& instance();

    static constexpr int kHeartbeatMs = 30000;
    static constexpr int kFirstReconnectDelayMs = 3000;
    static constexpr int kMaxReconnectDelayMs = 30000;
    static constexpr int kJitterMs = 1000;
    static constexpr int kCloseWaitMs = 5000;

    // Opens the socket for `userId` unless it is open for that user already. A socket open (or
    // opening) for another user is closed first. Never fails; callers need not wait for it.
    QCoro::Task<void> connect(QString userId);
    // Closes the socket and stops reconnecting until the next connect(); an opening under way is
    // abandoned. Subscribers of messageReceived() stay.
    void disconnect();
    // Sends the JSON text of `message` when a socket is open; false when nothing was sent.
    bool sendMessage(const QJsonObject& message);

    bool isOpen() const { return channel_ != nullptr; }
    bool isConnecting() const { return connecting_; }
    QString currentUserId() const { return userId_; }
    int reconnectAttempts() const { return attempts_; }

    // The socket's address for a backend origin and a user id.
    static QString socketAddress(const QString& origin, const QString& userId);

    // Test seam: closes everything at once and forgets the user and the counters.
    void resetForTesting();

signals:
    // One chat frame (a JSON object). Delivered after the socket's own callback has returned.
    void messageReceived(const QJsonObject& frame);
    // The socket was set up / went away (drop or disconnect).
    void opened();
    void closed();

private:
    using QObject::QObject;
    void open(const QUrl& url, const QString& token, quint64 generation);
    void onOpened(QWebSocket* socket);
    void onGone(QWebSocket* socket);
    void onFrame(QWebSocket* socket, const QString& text);
    void drop();
    void heartbeat();
    void abandonSocket(QWebSocket* socket);

    QWebSocket* channel_ = nullptr;   // the set-up socket
    QWebSocket* opening_ = nullptr;   // the socket whose handshake is under way
    QString userId_;
    QString openingUserId_;
    bool connecting_ = false;
    bool stop_ = false;
    int attempts_ = 0;
    // Raised whenever an opening must be abandoned (disconnect, another user): a late handshake
    // of an abandoned opening never becomes the channel.
    quint64 generation_ = 0;
    ClockTimer* reconnectTimer_ = nullptr;
    ClockTimer* heartbeatTimer_ = nullptr;
};

}  // namespace orvo
