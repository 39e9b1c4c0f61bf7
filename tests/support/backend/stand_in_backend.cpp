/*
 * Runs an HTTP and WebSocket server for tests on one loopback port: each accepted TCP connection
 * gets an HttpConnection, whose requests go to handleRequest and whose upgrades go to the
 * SocketHub. handleRequest finds the route, logs the request, looks for an override and then
 * answers at once, after a delay or when releaseHeld runs. Routes and overrides share one pattern
 * syntax, but overrides are picked by order, not by how specific they are. Once keepTicketsIn has
 * succeeded, write requests that no override answers may rewrite the ticket file.
 */
#include "stand_in_backend.h"

#include "auth_endpoints.h"
#include "http_connection.h"
#include "socket_hub.h"
#include "stand_in_data.h"
#include "account_endpoints.h"
#include "admin_endpoints.h"
#include "public_endpoints.h"
#include "booking_endpoints.h"
#include "display_endpoints.h"
#include "engagement_endpoints.h"
#include "notification_endpoints.h"
#include "realtime_events.h"
#include "room_endpoints.h"
#include "shell_endpoints.h"
#include "ticket_endpoints.h"
#include "upload_endpoints.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

namespace orvo::standin {

namespace {

const QString kWebSocketPath = QStringLiteral("/ws");

// An empty method fits any request. Only the fit counts here; the parameter values are thrown
// away.
bool matches(const QByteArray& method, const QStringList& pattern, const Request& request)
{
    return (method.isEmpty() || method == request.method)
        && RouteTable::matchPattern(pattern, request.segments).has_value();
}

} // namespace

StandInBackend::StandInBackend(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
    , m_hub(new SocketHub(this))
    , m_data(std::make_unique<StandInData>())
{
    connect(m_server, &QTcpServer::newConnection, this, &StandInBackend::acceptConnections);
    connect(m_hub, &SocketHub::socketConnected, this, &StandInBackend::socketConnected);
    connect(m_hub, &SocketHub::socketMessage, this, &StandInBackend::socketMessage);
    connect(m_hub, &SocketHub::socketDisconnected, this, &StandInBackend::socketDisconnected);
    // The installers get a backend whose hub and data already exist. Their order matters where two
    // add the same method and pattern, as the later one replaces the earlier.
    AuthEndpoints::install(*this);
    AccountEndpoints::install(*this);
    NotificationEndpoints::install(*this);
    UploadEndpoints::install(*this);
    BookingEndpoints::install(*this);
    EngagementEndpoints::install(*this);
    RoomEndpoints::install(*this);
    TicketEndpoints::install(*this);
    AdminEndpoints::install(*this);
    PublicEndpoints::install(*this);
    RealtimeEvents::install(*this);
    ShellEndpoints::install(*this);
    DisplayEndpoints::install(*this);
}

// Defined here because unique_ptr needs the complete StandInData to delete it, and the header only
// declares it.
StandInBackend::~StandInBackend() = default;

bool StandInBackend::listen(const QHostAddress& address, quint16 port)
{
    if (!address.isLoopback()) {
        qWarning("StandInBackend: refusing to listen on %s, which is not a loopback address",
                 qPrintable(address.toString()));
        return false;
    }
    if (!m_server->listen(address, port))
        return false;
    // Kept for resumeListening: when port 0 was asked for, this is the port actually picked.
    m_address = m_server->serverAddress();
    m_port = m_server->serverPort();
    return true;
}

void StandInBackend::stopListening()
{
    // Closing comes first, so that no new connection is taken while the open ones are dropped.
    // Both loops walk copied lists, so a drop may remove entries.
    m_server->close();
    for (HttpConnection* connection : findChildren<HttpConnection*>())
        connection->drop();
    for (int id : m_hub->socketIds())
        m_hub->dropSocket(id);
}

bool StandInBackend::resumeListening()
{
    // A port of 0 means that listen has not succeeded yet, so there is no address to come back to.
    return !m_port ? false : m_server->listen(m_address, m_port);
}

QString StandInBackend::errorString() const
{
    return m_server->errorString();
}

QUrl StandInBackend::origin() const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    // Taken from the server as it is now, so the origin is only useful while it listens.
    url.setHost(m_server->serverAddress().toString());
    url.setPort(m_server->serverPort());
    return url;
}

quint16 StandInBackend::port() const
{
    return m_server->serverPort();
}

QUrl StandInBackend::url(const QString& encodedPathAndQuery) const
{
    // Joined as encoded text, so "%2F" stays as written. StrictMode makes a malformed path an
    // invalid URL instead of repairing it.
    return QUrl::fromEncoded(origin().toEncoded() + encodedPathAndQuery.toUtf8(), QUrl::StrictMode);
}

void StandInBackend::route(const QByteArray& method, const QString& pattern, Handler handler)
{
    m_routes.add(method, pattern, std::move(handler));
}

const Request* StandInBackend::lastRequest(const QByteArray& method, const QString& pathPrefix) const
{
    // Walks from the newest request back. The pointer leads into m_requests, which is why a new
    // entry can make it invalid.
    for (qsizetype i = m_requests.size() - 1; i >= 0; --i) {
        const Request& request = m_requests[i];
        if ((method.isEmpty() || request.method == method) && request.path.startsWith(pathPrefix))
            return &request;
    }
    return nullptr;
}

qsizetype StandInBackend::countRequests(const QByteArray& method, const QString& pathPrefix) const
{
    return std::count_if(m_requests.cbegin(), m_requests.cend(), [&](const Request& request) {
        // A plain text prefix: "/api/room" counts "/api/rooms" as well, and an empty prefix fits
        // every path.
        return (method.isEmpty() || request.method == method) && request.path.startsWith(pathPrefix);
    });
}

void StandInBackend::overrideNext(const QByteArray& method, const QString& path, const Override& override)
{
    // Equal entries are not merged: two for the same path answer two requests, one after the
    // other.
    m_nextOverrides.append({method, RouteTable::splitPattern(path), override});
}

void StandInBackend::setOverride(const QByteArray& method, const QString& path, const Override& override)
{
    // Leaves one standing rule for this method and path. It also removes waiting one-shot
    // overrides for them, so call overrideNext after setOverride when both are wanted.
    clearOverride(method, path);
    m_overrides.append({method, RouteTable::splitPattern(path), override});
}

void StandInBackend::clearOverride(const QByteArray& method, const QString& path)
{
    const QStringList pattern = RouteTable::splitPattern(path);
    // Compares the rules as they were given, without matching: an empty method clears only rules
    // set with an empty method, and "/a/{id}" does not clear "/a/1".
    const auto same = [&](const OverrideRule& rule) { return rule.method == method && rule.pattern == pattern; };
    m_overrides.removeIf(same);
    m_nextOverrides.removeIf(same);
}

void StandInBackend::clearOverrides()
{
    // Answers already held are not touched; they still wait for releaseHeld.
    m_overrides.clear();
    m_nextOverrides.clear();
}

void StandInBackend::releaseHeld()
{
    // The list is emptied before the answers run, so one that is held meanwhile goes into the new
    // list and waits for the next release.
    const QList<std::function<void()>> held = std::exchange(m_held, {});
    for (const auto& finish : held)
        finish();
}

std::optional<Override> StandInBackend::takeOverride(const Request& request)
{
    // The oldest entry that fits is used up, even if a later one names the path more exactly.
    for (qsizetype i = 0; i < m_nextOverrides.size(); ++i) {
        if (matches(m_nextOverrides[i].method, m_nextOverrides[i].pattern, request))
            return m_nextOverrides.takeAt(i).override;
    }
    for (const OverrideRule& rule : std::as_const(m_overrides)) {
        if (matches(rule.method, rule.pattern, request))
            return rule.override;
    }
    return std::nullopt;
}

void StandInBackend::acceptConnections()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        // The backend must be the parent, as stopListening finds the open connections among its
        // children.
        auto* connection = new HttpConnection(socket, m_nextConnectionId++, kWebSocketPath, this);
        connect(connection, &HttpConnection::requestReady, this,
                [this, connection](const Request& request) { handleRequest(connection, request); });
        connect(connection, &HttpConnection::upgradeRequested, m_hub, &SocketHub::accept);
    }
}

void StandInBackend::handleRequest(HttpConnection* connection, Request request)
{
    // Matched before logging, so the log holds the parameters too. The match owns a copy of the
    // handler: a held request still runs the route that was in place when it arrived.
    std::optional<RouteTable::Match> match = m_routes.match(request.method, request.segments);
    if (match)
        request.params = match->params;
    request.id = m_nextRequestId++;
    m_requests.append(request);
    emit requestReceived(request);

    // Looked up after requestReceived, so a directly connected slot can still set an override for
    // this very request.
    const std::optional<Override> hook = takeOverride(request);
    const bool drop = hook && hook->dropConnection;
    Response response;
    // A status or a body is enough to answer without the route: a status alone gives an empty
    // body, a body alone gives 200. An override with neither leaves the answer to the route and
    // only changes how it is sent.
    if (hook && (hook->status || hook->body)) {
        response.status = hook->status.value_or(200);
        response.body = hook->body.value_or(QByteArray());
        // Header names ignore case, so an override with "content-type" keeps its own type and gets
        // no second one.
        const bool namesType = std::any_of(hook->headers.cbegin(), hook->headers.cend(), [](const auto& header) {
            return QByteArrayView(header.first).compare("Content-Type", Qt::CaseInsensitive) == 0;
        });
        if (!namesType && !response.body.isEmpty())
            response.headers.emplaceBack("Content-Type", "application/json; charset=utf-8");
    }
    // A frozen server (hold with handleOnRelease) takes the request up only when it wakes.
    const bool answeredByHook = hook && (hook->status || hook->body);
    const bool handleLater = !answeredByHook && !drop && hook && hook->hold && hook->handleOnRelease;
    // Tickets are saved before the reply filter runs, since the filter only changes the answer.
    // The 404 for an unknown path goes through the filter as well.
    const auto handle = [this, match, request](Response& out) {
        out = match ? match->handler(request) : Response::error(404, QStringLiteral("Not found"));
        keepTicketsAfter(request);
        if (m_replyFilter)
            m_replyFilter(request, out);
    };
    // A plain hold still runs the route now: its changes take effect at once and only the answer
    // waits. With dropConnection the route does not run at all.
    if (!answeredByHook && !drop && !handleLater)
        handle(response);

    const std::optional<qint64> cut = hook ? hook->cutAfterBytes : std::nullopt;
    // The answer may go out much later, so it carries copies of all it needs, and a QPointer that
    // turns null if the connection is deleted meanwhile.
    auto finish = [this, guard = QPointer<HttpConnection>(connection), request, response, drop, cut, hook,
                         handleLater, handle]() mutable {
        // Done before the connection is checked, so a request held this way changes the state even
        // if its client has gone.
        if (handleLater)
            handle(response);
        if (hook) {
            // Added to the route's own headers, not put in their place.
            response.headers += hook->headers;
            if (hook->announcedLength)
                response.announcedLength = hook->announcedLength;
        }
        if (!guard)
            return;
        // A cut after 0 bytes looks like a drop to the client, but unlike dropConnection it lets
        // the route run first.
        if (drop || cut == 0)
            guard->drop();
        else if (cut)
            guard->respondCut(response, *cut);
        else
            guard->respond(response);
        // A cut answer is reported with status 0 too. When the connection was gone before, the
        // signal is not sent.
        emit requestAnswered(request, drop || cut ? 0 : response.status);
    };
    // hold wins over delayMs. A delayed answer is tied to the connection and is not run if that is
    // deleted first.
    if (hook && hook->hold)
        m_held.append(finish);
    else if (hook && hook->delayMs > 0)
        QTimer::singleShot(hook->delayMs, connection, finish);
    else
        finish();
}

bool StandInBackend::keepTicketsIn(const QString& path, QString* error)
{
    QFile file(path);
    // A missing file is no error: the tickets in memory stay and saveTickets below creates it.
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = file.errorString();
            return false;
        }
        // {"lastId": 1234, "tickets": [{...}, ...]}
        const QJsonObject kept = QJsonDocument::fromJson(file.readAll()).object();
        const QJsonValue tickets = kept.value(QLatin1String("tickets"));
        // A missing or non-numeric lastId becomes -1 and is refused. The upper limit lies below
        // 2^53, about 9.007e15, up to which a double holds every whole number exactly. Broken JSON
        // gives an empty object and fails on the tickets. Nothing in memory has changed by then.
        const double lastId = kept.value(QLatin1String("lastId")).toDouble(-1);
        if (!tickets.isArray() || lastId < 0 || lastId > 9e15) {
            if (error)
                *error = QStringLiteral("the file holds no kept tickets; it is left as it is");
            return false;
        }
        QList<QJsonObject> records;
        for (const QJsonValue& ticket : tickets.toArray()) {
            // Entries without an id are skipped and so are not in the file when it is written
            // again below.
            if (ticket.isObject() && !RecordStore::idOf(ticket.toObject()).isEmpty())
                records.append(ticket.toObject());
        }
        m_data->tickets.all() = records;
        m_data->raiseLastId(quint64(lastId));
    }
    // Set first because saveTickets writes to this path. If that fails it is cleared again, which
    // turns keepTicketsAfter off.
    m_ticketFile = path;
    if (!saveTickets(error)) {
        m_ticketFile.clear();
        return false;
    }
    return true;
}

bool StandInBackend::saveTickets(QString* error)
{
    QJsonArray tickets;
    for (const QJsonObject& ticket : m_data->tickets.all())
        tickets.append(ticket);
    const QJsonObject kept{{QStringLiteral("lastId"), double(m_data->lastId())}, {QStringLiteral("tickets"), tickets}};
    // Messages are the users' words: the file is the owner's alone.
    QSaveFile file(m_ticketFile);
    // The order matters: permissions are narrowed before any content is written, and commit puts
    // the new file in place last. A failing step ends the chain before commit, so the earlier file
    // stays as it was.
    const bool saved = file.open(QIODevice::WriteOnly) && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                       && file.write(QJsonDocument(kept).toJson(QJsonDocument::Compact)) >= 0 && file.commit();
    if (saved) {
        // Moved on only after a successful write, so an id that could not be saved makes the next
        // write request try again.
        m_keptLastId = m_data->lastId();
    } else {
        if (error)
            *error = file.errorString();
        qWarning("stand-in: could not keep the tickets in %s: %s", qPrintable(m_ticketFile), qPrintable(file.errorString()));
    }
    return saved;
}

// Runs after the route, so that the changes it made are in the file. An empty m_ticketFile means
// that nothing is kept.
void StandInBackend::keepTicketsAfter(const Request& request)
{
    // Only writes change tickets, and only those under /api/tickets; any write may make an id.
    if (m_ticketFile.isEmpty() || request.method == "GET" || request.method == "HEAD")
        return;
    // A new booking that moves the counter from 11 to 12 is saved as well, although no ticket
    // changed; otherwise id 12 could be given out again after a restart.
    if (request.path.startsWith(QLatin1String("/api/tickets")) || m_data->lastId() != m_keptLastId)
        saveTickets();
}

// This and the methods below hand over to the hub; the ids are those given by socketConnected.
bool StandInBackend::sendToSocket(int socketId, const QString& text)
{
    return m_hub->sendToSocket(socketId, text);
}

bool StandInBackend::flushSocket(int socketId)
{
    return m_hub->flushSocket(socketId);
}

// The predicate sees the upgrade request that opened each socket, with its query and headers.
int StandInBackend::broadcast(const std::function<bool(const Request&)>& predicate, const QString& text)
{
    return m_hub->broadcast(predicate, text);
}

int StandInBackend::broadcast(const QString& queryKey, const QString& queryValue, const QString& text)
{
    return m_hub->broadcast(queryKey, queryValue, text);
}

void StandInBackend::dropSocket(int socketId)
{
    m_hub->dropSocket(socketId);
}

void StandInBackend::closeSocket(int socketId)
{
    m_hub->closeSocket(socketId);
}

QList<int> StandInBackend::socketIds() const
{
    return m_hub->socketIds();
}

// Empty once the socket has disconnected, as the hub forgets the request with it.
std::optional<Request> StandInBackend::handshakeFor(int socketId) const
{
    return m_hub->handshakeFor(socketId);
}

// Applies to all sockets at once; pings arrive through socketMessage whether this is on or off.
void StandInBackend::setAutoPong(bool on)
{
    m_hub->setAutoPong(on);
}

} // namespace orvo::standin
