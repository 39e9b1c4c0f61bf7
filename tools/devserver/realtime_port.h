#pragma once

#include <QHostAddress>
#include <QObject>

QT_BEGIN_NAMESPACE
class QTcpServer;
QT_END_NAMESPACE

// The client opens the realtime channel of a local origin ("localhost", "127.0.0.1") on port 7777,
// whatever port the origin names. When the developer server listens on another port, this passes
// every connection made to port 7777 on to it unchanged.
class RealtimePortForwarder : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 kRealtimePort = 7777;

    explicit RealtimePortForwarder(QObject* parent = nullptr);
    // Listens on address:7777 and forwards to address:targetPort.
    bool start(const QHostAddress& address, quint16 targetPort);
    QString errorString() const;

private:
    void forward();

    QTcpServer* m_server;
    QHostAddress m_address;
    quint16 m_targetPort = 0;
};
