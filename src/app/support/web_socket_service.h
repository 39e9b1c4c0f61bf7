#pragma once

#include "session/auth_provider.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>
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
//
// A flood of frames never holds the window's thread: the texts the socket reads are parsed on a
// worker, one batch at a time, and handed to subscribers in the order they came, a few dozen per
// turn of the event loop.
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
    // One chat frame (a JSON object). Delivered after the socket's own callback has returned, in
    // the order the socket read the frames.
    void messageReceived(const QJsonObject& frame);
    // The socket was set up / went away (drop or disconnect).
    void opened();
    void closed();
    // The socket opened again after it had dropped (not after disconnect()): frames sent meanwhile
    // were missed, and what shows them catches up. Emitted right after opened().
    void reopened();

private:
    // Frames handed to subscribers in one turn of the event loop, at most.
    static constexpr int kFramesPerTurn = 64;

    WebSocketService();
    void onFrame(const QString& text);
    QCoro::Task<void> parseQueued();
    void deliverSome();
    void dropQueued();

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
    // Texts read and not yet parsed, in order; the batch before them is on a worker while parsing_.
    QStringList unparsed_;
    bool parsing_ = false;
    // Frames parsed and not yet delivered, in order; a delivery turn is queued while delivering_.
    QList<QJsonObject> parsed_;
    bool delivering_ = false;
};

}  // namespace orvo
