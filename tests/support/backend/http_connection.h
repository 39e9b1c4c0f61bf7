#pragma once

#include "request.h"

#include <QObject>
#include <QPointer>
#include <QString>

QT_BEGIN_NAMESPACE
class QTcpSocket;
QT_END_NAMESPACE

namespace orvo::standin {

struct Response;

// One HTTP/1.1 connection: reads requests one after another (keep-alive and pipelining),
// hands each complete one out with requestReady and reads the next only once it is answered,
// so answers keep the order of the requests. A WebSocket upgrade at the WebSocket path is
// handed over with its bytes still unread in the socket.
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 MaxBodySize = 64LL * 1024 * 1024;
    static constexpr qsizetype MaxHeadSize = 64 * 1024;

    HttpConnection(QTcpSocket* socket, quint64 id, const QString& webSocketPath, QObject* parent = nullptr);

    quint64 id() const { return m_id; }

    // Answers the request in flight.
    void respond(const Response& response);
    // Closes the connection without answering.
    void drop();
    // Sends the first `bytes` bytes of the answer, then closes the connection.
    void respondCut(const Response& response, qint64 bytes);

signals:
    void requestReady(const orvo::standin::Request& request);
    // The receiver owns the socket from now on; the upgrade request is still unread in it.
    void upgradeRequested(QTcpSocket* socket, const orvo::standin::Request& request);

private:
    enum class State { Head, Body, Busy, Closing };

    void processInput();
    bool readHead();
    void fail(int status, const QString& message);
    void close();

    QPointer<QTcpSocket> m_socket;
    quint64 m_id;
    QString m_webSocketPath;
    State m_state = State::Head;
    Request m_current;
    qint64 m_bodyRemaining = 0;
    bool m_processing = false;
};

} // namespace orvo::standin
