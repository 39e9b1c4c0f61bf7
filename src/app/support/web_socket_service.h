#pragma once

#include "session/auth_provider.h"

#include <QJsonObject>
#include <optional>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

namespace orvo {

class ReconnectingSocket;

// The ticket-chat socket: connects as the signed-in user on the reconnecting socket it shares with
// the realtime channel (a ping every 30 seconds, after a drop a growing delay from 3 seconds while
// a user is set), and republishes every incoming frame (except "pong") on messageReceived(). It
// sends nothing but its ping; the chat posts over HTTP.
class WebSocketService : public QObject {
    Q_OBJECT
public:
    static WebSocketService& instance();

    // What follows the session (AuthProvider::addSessionServices): at sign-out the socket closes.
    static AuthProvider::SessionServices sessionServices();

    static constexpr int kFirstReconnectDelayMs = 3000;

    // Opens the socket for `userId` unless it is open for that user already. A socket open (or
    // opening) for another user is closed first. Never fails; callers need not wait for it.
    QCoro::Task<void> connect(QString userId);
    // Closes the socket and stops reconnecting until the next connect(); an opening under way is
    // abandoned. Subscribers of messageReceived() stay.
    void disconnect();
    // Sends the JSON text of `message` when a socket is open; false when nothing was sent.
    bool sendMessage(const QJsonObject& message);

    bool isOpen() const;
    bool isConnecting() const;
    QString currentUserId() const { return userId_; }
    int reconnectAttempts() const;

    // The socket's address for a backend origin and a user id.
    static QString socketAddress(const QString& origin, const QString& userId);
    // The chat frame a text of the socket carries: a JSON object whose "type", when present, is a
    // text other than "pong"; none for anything else.
    static std::optional<QJsonObject> frameOf(const QString& text);

    // Test seam: closes everything at once and forgets the user and the counters.
    void resetForTesting();

signals:
    // One chat frame (a JSON object). Delivered after the socket's own callback has returned.
    void messageReceived(const QJsonObject& frame);
    // The socket was set up / went away (drop or disconnect).
    void opened();
    void closed();
    // The socket opened again after it had dropped (not after disconnect()): frames sent meanwhile
    // were missed, and what shows them catches up. Emitted right after opened().
    void reopened();

private:
    WebSocketService();
    void onFrame(const QString& text);

    ReconnectingSocket* socket_;
    QString userId_;
    QString openingUserId_;
    // The socket dropped since it was last open; a deliberate disconnect() is no drop.
    bool dropped_ = false;
    // The token is being read, before the socket opens.
    bool preparing_ = false;
    // Raised whenever an opening must be abandoned (disconnect, another user): a late handshake
    // of an abandoned opening never becomes the channel.
    quint64 generation_ = 0;
};

}  // namespace orvo
