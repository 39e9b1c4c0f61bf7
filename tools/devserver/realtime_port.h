#pragma once

#include <QCommandLineOption>
#include <QHostAddress>
#include <QObject>

QT_BEGIN_NAMESPACE
class QTcpServer;
QT_END_NAMESPACE

// The client opens the realtime channel of a local origin ("localhost", "127.0.0.1") on port 7777,
// whatever port the origin names. A server on another port serves such a client when asked to
// (--realtime-port 7777): this passes every connection made to that port on to the server
// unchanged. A server opens no port it was not told to, so that two can run side by side.
class RealtimePortForwarder : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 kRealtimePort = 7777;

    // The programs' option "--realtime-port".
    static QCommandLineOption option();

    explicit RealtimePortForwarder(QObject* parent = nullptr);
    // Listens on address:port and forwards to address:targetPort.
    bool start(const QHostAddress& address, quint16 port, quint16 targetPort);
    QString errorString() const;

private:
    void forward();

    QTcpServer* m_server;
    QHostAddress m_address;
    quint16 m_targetPort = 0;
};
