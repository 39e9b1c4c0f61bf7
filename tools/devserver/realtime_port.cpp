/*
 * Relays TCP connections byte for byte between a listening port and a target port on the same
 * address. Each accepted client gets its own upstream socket, and signal handlers copy whatever
 * either side has buffered to the other. Everything runs from Qt's event loop, so nothing is
 * forwarded unless the owner's thread runs one.
 */
#include "realtime_port.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

RealtimePortForwarder::RealtimePortForwarder(QObject* parent) : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &RealtimePortForwarder::forward);
}

QCommandLineOption RealtimePortForwarder::option()
{
    return QCommandLineOption(QStringLiteral("realtime-port"),
                              QStringLiteral("Also takes the realtime channel on this port and passes it on to --port: a client whose "
                                             "origin is local (localhost, 127.0.0.1) opens it on port 7777 whatever port the origin "
                                             "names. Without it, only --port is opened."),
                              QStringLiteral("port"));
}

// Returns false if the port can't be bound, and errorString() then gives the reason. The target
// isn't contacted here, only once a client connects.
bool RealtimePortForwarder::start(const QHostAddress& address, quint16 port, quint16 targetPort)
{
    m_address = address;
    m_targetPort = targetPort;
    return m_server->listen(address, port);
}

QString RealtimePortForwarder::errorString() const
{
    return m_server->errorString();
}

void RealtimePortForwarder::forward()
{
    // One signal may stand for several waiting clients, so the queue is drained until it yields
    // null.
    while (QTcpSocket* client = m_server->nextPendingConnection()) {
        // As the client's child, the upstream socket is destroyed with it.
        auto* upstream = new QTcpSocket(client);
        QPointer<QTcpSocket> clientGuard(client);
        QPointer<QTcpSocket> upstreamGuard(upstream);
        // Bytes that arrive before the upstream connection is up wait in the client's buffer.
        const auto pump = [](QTcpSocket* from, QTcpSocket* to) {
            if (to->state() == QAbstractSocket::ConnectedState)
                to->write(from->readAll());
        };
        connect(client, &QTcpSocket::readyRead, upstream, [client, upstream, pump] { pump(client, upstream); });
        connect(upstream, &QTcpSocket::readyRead, client, [client, upstream, pump] { pump(upstream, client); });
        // Bytes that came in while connecting raise no second readyRead, so they are flushed here.
        connect(upstream, &QTcpSocket::connected, client, [client, upstream, pump] { pump(client, upstream); });
        connect(client, &QTcpSocket::disconnected, client, [upstreamGuard, client] {
            if (upstreamGuard)
                upstreamGuard->disconnectFromHost();
            // Deferred, because this runs inside the client's own signal.
            client->deleteLater();
        });
        // The server's last bytes (an answer, a close frame) reach the client before its end does.
        connect(upstream, &QTcpSocket::disconnected, client, [clientGuard, upstream] {
            if (!clientGuard)
                return;
            clientGuard->write(upstream->readAll());
            // Closes only after the pending writes are sent, whereas abort() would discard them.
            clientGuard->disconnectFromHost();
        });
        // A server that ends the connection is no failure: what it sent is passed on above.
        connect(upstream, &QTcpSocket::errorOccurred, client, [clientGuard](QAbstractSocket::SocketError error) {
            // A refused connection never emits disconnected, so without this the client would stay
            // open unanswered.
            if (clientGuard && error != QAbstractSocket::RemoteHostClosedError)
                clientGuard->abort();
        });
        upstream->connectToHost(m_address, m_targetPort);
    }
}
