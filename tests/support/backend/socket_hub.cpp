/*
 * Turns upgraded TCP connections into WebSockets with numeric ids and passes their messages on as
 * signals. accept files the upgrade request under the client's address and port and hands the
 * socket to the QWebSocketServer; takePendingConnections finds that request again once the
 * handshake is done and moves it to m_sockets. From then on the id is the handle for sending and
 * closing, until the disconnected handler removes the entry.
 */
#include "socket_hub.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>

namespace orvo::standin {

SocketHub::SocketHub(QObject* parent)
    : QObject(parent)
    , m_server(new QWebSocketServer(QStringLiteral("orvo-standin"), QWebSocketServer::NonSecureMode, this))
{
    connect(m_server, &QWebSocketServer::newConnection, this, &SocketHub::takePendingConnections);
}

// The loop only cuts signals; the sockets are children of the hub and are deleted with it.
SocketHub::~SocketHub()
{
    // The sockets go down with us; nobody should hear about it any more.
    for (const Connection& connection : std::as_const(m_sockets))
        disconnect(connection.socket, nullptr, this, nullptr);
}

void SocketHub::accept(QTcpSocket* socket, const Request& handshake)
{
    // With the hub as parent, the socket no longer goes when its former parent is deleted.
    socket->setParent(this);
    const QPair<QString, quint16> key{socket->peerAddress().toString(), socket->peerPort()};
    m_pending.insert(key, {handshake, socket});
    // A client that leaves before its handshake is done takes its entry along, so a later
    // connection from the same port can't pick it up.
    connect(socket, &QTcpSocket::disconnected, this, [this, key] { m_pending.remove(key); });

    // The server accepts the first offered subprotocol that it supports. Adding each first
    // offer to the supported list before the handshake runs makes it accept exactly that one.
    const QList<QByteArray> offered = handshake.header("Sec-WebSocket-Protocol").split(',');
    // split gives at least one element even for an empty value, so first() is valid here. An offer
    // of "a, b" gives "a".
    const QString first = QString::fromLatin1(offered.first().trimmed());
    if (!first.isEmpty()) {
        QStringList supported = m_server->supportedSubprotocols();
        if (!supported.contains(first)) {
            supported.append(first);
            m_server->setSupportedSubprotocols(supported);
        }
    }
    // Comes last: the pending entry and the subprotocol must be in place when the handshake runs.
    m_server->handleConnection(socket);
}

void SocketHub::takePendingConnections()
{
    while (m_server->hasPendingConnections()) {
        QWebSocket* socket = m_server->nextPendingConnection();
        socket->setParent(this);
        const QPair<QString, quint16> key{socket->peerAddress().toString(), socket->peerPort()};
        // take returns an empty request and a null socket for an unknown key, hence the check
        // below. Cutting the old signal keeps its handler from removing an entry that a later
        // connection files under the same key.
        const PendingUpgrade pending = m_pending.take(key);
        if (pending.socket)
            disconnect(pending.socket, nullptr, this, nullptr);
        const Request& handshake = pending.handshake;
        const int id = m_nextId++;
        m_sockets.insert(id, {socket, handshake});
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, id](const QString& text) { onTextMessage(id, text); });
        // The entry goes before the signal, so a slot that sends to this id gets false.
        // deleteLater is needed because the socket is still emitting its own signal here.
        connect(socket, &QWebSocket::disconnected, this, [this, id] {
            const auto it = m_sockets.find(id);
            if (it == m_sockets.end())
                return;
            it->socket->deleteLater();
            m_sockets.erase(it);
            emit socketDisconnected(id);
        });
        // Emitted after the entry is in m_sockets, so a slot can already send to the new id. The
        // handshake refers to the local copy and stays valid if the slot changes m_sockets.
        emit socketConnected(id, handshake);
    }
}

void SocketHub::onTextMessage(int id, const QString& text)
{
    if (m_autoPong) {
        // Text that is not a JSON object gives an empty object and so no pong. The message is
        // passed on through socketMessage either way, after the pong.
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        if (message.value(QLatin1String("type")).toString() == QLatin1String("ping"))
            sendToSocket(id, QStringLiteral(R"({"type":"pong"})"));
    }
    emit socketMessage(id, text);
}

bool SocketHub::sendToSocket(int id, const QString& text)
{
    const auto it = m_sockets.constFind(id);
    if (it == m_sockets.cend())
        return false;
    // True means that the text was handed to an open entry's socket, not that the client has
    // received it.
    it->socket->sendTextMessage(text);
    return true;
}

bool SocketHub::flushSocket(int id)
{
    const auto it = m_sockets.constFind(id);
    if (it == m_sockets.cend())
        return false;
    it->socket->flush();
    return true;
}

int SocketHub::broadcast(const std::function<bool(const Request&)>& predicate, const QString& text)
{
    int sent = 0;
    // A failing send may close a socket and change the list; walk a copy.
    const QHash<int, Connection> sockets = m_sockets;
    // The copied pointers outlast a removal from m_sockets, as the disconnected handler uses
    // deleteLater.
    for (const Connection& connection : sockets) {
        if (predicate(connection.handshake)) {
            connection.socket->sendTextMessage(text);
            ++sent;
        }
    }
    return sent;
}

int SocketHub::broadcast(const QString& queryKey, const QString& queryValue, const QString& text)
{
    return broadcast([&](const Request& handshake) { return handshake.queryValue(queryKey) == queryValue; },
                     text);
}

void SocketHub::dropSocket(int id)
{
    const auto it = m_sockets.constFind(id);
    // The abort may run the disconnected handler, which erases this entry, so the iterator must
    // not be used afterwards.
    if (it != m_sockets.cend())
        it->socket->abort();
}

void SocketHub::closeSocket(int id)
{
    const auto it = m_sockets.constFind(id);
    if (it != m_sockets.cend())
        it->socket->close(QWebSocketProtocol::CloseCodeNormal);
}

QList<int> SocketHub::socketIds() const
{
    QList<int> ids = m_sockets.keys();
    // QHash keeps no order; ids only rise, so sorting gives the order in which the sockets
    // connected.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::optional<Request> SocketHub::handshakeFor(int id) const
{
    const auto it = m_sockets.constFind(id);
    if (it == m_sockets.cend())
        return std::nullopt;
    return it->handshake;
}

} // namespace orvo::standin
