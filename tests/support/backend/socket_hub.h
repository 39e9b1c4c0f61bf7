#pragma once

#include "request.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

QT_BEGIN_NAMESPACE
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;
QT_END_NAMESPACE

namespace orvo::standin {

// The WebSocket side of the stand-in: takes over upgraded TCP connections, keeps the open
// sockets with the request that opened them and passes messages both ways.
class SocketHub : public QObject
{
    Q_OBJECT

public:
    explicit SocketHub(QObject* parent = nullptr);
    ~SocketHub() override;

    // Takes over a socket whose upgrade request is still unread in it. The first subprotocol
    // the client offers is the one accepted.
    void accept(QTcpSocket* socket, const Request& handshake);

    bool sendToSocket(int id, const QString& text);
    // Writes what was sent to the socket out to the connection now (as far as it takes it), as a
    // peer that sent a burst in one go has; false for an unknown socket.
    bool flushSocket(int id);
    // Sends to every socket whose handshake fits; returns how many got it.
    int broadcast(const std::function<bool(const Request&)>& predicate, const QString& text);
    int broadcast(const QString& queryKey, const QString& queryValue, const QString& text);
    // Aborts the TCP connection without a close frame.
    void dropSocket(int id);
    // Closes the socket with a normal close frame.
    void closeSocket(int id);

    QList<int> socketIds() const;
    std::optional<Request> handshakeFor(int id) const;

    // Whether a text message {"type":"ping"} is answered with {"type":"pong"} (on by default).
    void setAutoPong(bool on) { m_autoPong = on; }

signals:
    void socketConnected(int socketId, const orvo::standin::Request& handshake);
    void socketMessage(int socketId, const QString& text);
    void socketDisconnected(int socketId);

private:
    struct PendingUpgrade
    {
        Request handshake;
        QPointer<QTcpSocket> socket;
    };
    struct Connection
    {
        QWebSocket* socket = nullptr;
        Request handshake;
    };

    void takePendingConnections();
    void onTextMessage(int id, const QString& text);

    QWebSocketServer* m_server;
    // Upgrade requests waiting for their handshake, keyed by the client's address and port.
    QHash<QPair<QString, quint16>, PendingUpgrade> m_pending;
    QHash<int, Connection> m_sockets;
    int m_nextId = 1;
    bool m_autoPong = true;
};

} // namespace orvo::standin
