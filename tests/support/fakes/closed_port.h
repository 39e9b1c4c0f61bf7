#pragma once

#include <QHostAddress>
#include <QString>
#include <QTcpSocket>

namespace orvo::test {

// A loopback port where nothing listens, held for as long as this object lives. A connection to it
// is refused; and since the port stays bound without address sharing, no other test process (each
// runs its own stand-in on 127.0.0.2) can start listening on it meanwhile. (Picking a free port by
// listening and closing again leaves it free for anyone to take before it is used.)
class ClosedPort {
public:
    explicit ClosedPort(const QHostAddress& address = QHostAddress(QStringLiteral("127.0.0.2")))
    {
        if (!socket_.bind(address, 0, QAbstractSocket::DontShareAddress)) qFatal("no port to hold closed");
    }
    quint16 port() const { return socket_.localPort(); }
    // "http://127.0.0.2:<port>".
    QString origin() const { return QStringLiteral("http://%1:%2").arg(socket_.localAddress().toString()).arg(port()); }

private:
    QTcpSocket socket_;
};

}  // namespace orvo::test
