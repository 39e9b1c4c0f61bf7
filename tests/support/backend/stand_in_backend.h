#pragma once

#include "auth_store.h"
#include "override.h"
#include "request.h"
#include "response.h"
#include "route_table.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

QT_BEGIN_NAMESPACE
class QTcpServer;
class QTcpSocket;
QT_END_NAMESPACE

namespace orvo::standin {

class HttpConnection;
class SocketHub;
struct StandInData;

// The stand-in backend: HTTP/1.1 and WebSockets ("/ws") on one loopback port, with in-memory
// state, the endpoints the client uses and hooks for tests. Everything runs on the event loop
// of the thread that owns it.
class StandInBackend : public QObject
{
    Q_OBJECT

public:
    explicit StandInBackend(QObject* parent = nullptr);
    ~StandInBackend() override;

    // Listens on a loopback address only; port 0 picks a free port.
    bool listen(const QHostAddress& address = QHostAddress(QStringLiteral("127.0.0.2")), quint16 port = 0);
    QString errorString() const;
    // The server goes away as a stopped process does: it stops listening (new connections are
    // refused) and drops every open connection and socket. resumeListening() comes back on the
    // same address and port, with the state kept.
    void stopListening();
    bool resumeListening();
    // "http://127.0.0.2:41234", no trailing slash.
    QUrl origin() const;
    quint16 port() const;
    // The origin followed by an already encoded path and query, e.g. url("/api/x%2Fy?a=b").
    QUrl url(const QString& encodedPathAndQuery) const;

    // Routes: see RouteTable for the pattern syntax. A later route with the same method and
    // pattern replaces the earlier one, so a test may swap an endpoint for its own handler.
    void route(const QByteArray& method, const QString& pattern, Handler handler);

    // Request log, in order of arrival (WebSocket upgrades are not in it).
    QList<Request> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // The last logged request with that method (empty: any) whose decoded path starts with
    // pathPrefix; nullptr when none. Valid until the next request arrives or the log is cleared.
    const Request* lastRequest(const QByteArray& method = {}, const QString& pathPrefix = {}) const;
    qsizetype countRequests(const QByteArray& method = {}, const QString& pathPrefix = {}) const;

    // Overrides. method empty: any method; path is matched like a route pattern ("{id}" allowed).
    // overrideNext applies once (queued in order); setOverride applies until cleared and is
    // used when no one-shot override is waiting.
    void overrideNext(const QByteArray& method, const QString& path, const Override& override);
    void setOverride(const QByteArray& method, const QString& path, const Override& override);
    void clearOverride(const QByteArray& method, const QString& path);
    void clearOverrides();
    // A change every answer of a route goes through before it is sent (e.g. markup put into every
    // text the backend sends); none by default. Answers of overrides are sent as they are set.
    void setReplyFilter(std::function<void(const Request&, Response&)> filter) { m_replyFilter = std::move(filter); }

    // Answers held back by an override with `hold`, and sending them (in order of arrival).
    qsizetype heldCount() const { return m_held.size(); }
    void releaseHeld();

    // Keeps the tickets (with their messages) and the id counter in a file: the tickets kept there
    // replace those the store holds and the counter goes on from where it stopped, and every
    // request that changes a ticket or makes an id writes the file anew (replaced whole). False,
    // with the reason, for a file that cannot be read or written or holds no kept tickets; such a
    // file is left as it is and the tickets stay in memory only.
    bool keepTicketsIn(const QString& path, QString* error = nullptr);

    // Users and sessions.
    AuthStore& auth() { return m_auth; }
    // Bookings, tickets, notifications and the rest of the in-memory state.
    StandInData& data() { return *m_data; }
    QJsonObject addUser(const StandInUser& user) { return m_auth.addUser(user); }
    QString sessionFor(const QString& userId) { return m_auth.createSession(userId); }
    QJsonObject userJson(const QString& userId) const { return m_auth.userJson(userId); }
    std::optional<QString> userIdForRequest(const Request& request) const { return m_auth.userIdForRequest(request); }

    // WebSockets.
    bool sendToSocket(int socketId, const QString& text);
    bool flushSocket(int socketId);
    int broadcast(const std::function<bool(const Request&)>& predicate, const QString& text);
    int broadcast(const QString& queryKey, const QString& queryValue, const QString& text);
    void dropSocket(int socketId);   // abort, no close frame
    void closeSocket(int socketId);  // normal close frame
    QList<int> socketIds() const;
    std::optional<Request> handshakeFor(int socketId) const;
    void setAutoPong(bool on);

signals:
    void requestReceived(const orvo::standin::Request& request);
    // After the answer was written; status 0 when the connection was dropped instead.
    void requestAnswered(const orvo::standin::Request& request, int status);
    void socketConnected(int socketId, const orvo::standin::Request& handshake);
    void socketMessage(int socketId, const QString& text);
    void socketDisconnected(int socketId);

private:
    struct OverrideRule
    {
        QByteArray method;
        QStringList pattern;
        Override override;
    };

    void acceptConnections();
    void handleRequest(HttpConnection* connection, Request request);
    std::optional<Override> takeOverride(const Request& request);
    bool saveTickets(QString* error = nullptr);
    void keepTicketsAfter(const Request& request);

    QTcpServer* m_server;
    SocketHub* m_hub;
    RouteTable m_routes;
    AuthStore m_auth;
    std::unique_ptr<StandInData> m_data;
    QList<Request> m_requests;
    QList<OverrideRule> m_nextOverrides;
    QList<OverrideRule> m_overrides;
    QList<std::function<void()>> m_held;
    QHostAddress m_address;
    quint16 m_port = 0;
    std::function<void(const Request&, Response&)> m_replyFilter;
    quint64 m_nextConnectionId = 1;
    quint64 m_nextRequestId = 1;
    QString m_ticketFile;
    quint64 m_keptLastId = 0;
};

} // namespace orvo::standin
