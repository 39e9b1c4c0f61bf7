#pragma once

#include "request.h"
#include "response.h"
#include "route_table.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace orvo::standin {

class StandInBackend;
struct StandInUser;

// Small pieces shared by the endpoint files of the stand-in.
namespace support {

// Instants as the backend writes them: UTC, ISO 8601 with milliseconds and "Z".
QString isoUtc(const QDateTime& instant);
QString isoNow();

Response notAuthenticated();
Response forbidden(const QString& message = QStringLiteral("Forbidden"));
Response notFound(const QString& what);
Response badRequest(const QString& message);

// Whether the user acts in one of the roles now (the active role, which a role switch changes).
bool actsAs(const StandInUser& user, const QStringList& roles);
// Acting as administrator or manager.
bool isStaff(const StandInUser& user);

using UserHandler = std::function<Response(const Request&, StandInUser&)>;
// Answers 401 unless the request carries a live session, then runs the handler with its user.
Handler signedIn(StandInBackend& backend, UserHandler handler);
// Like signedIn, and answers 403 unless the user acts in one of the roles.
Handler withRole(StandInBackend& backend, QStringList roles, UserHandler handler);

// A string member of a JSON body: nullopt when missing or not a string.
std::optional<QString> stringField(const QJsonObject& body, const QString& key);
// A non-negative whole number from the query ("limit", "offset"), `fallback` when absent; nullopt
// when malformed.
std::optional<int> queryNumber(const Request& request, const QString& key, int fallback);

// Appends an audit entry: action (LOGIN, LOGOUT, CREATE, UPDATE, DELETE, VIEW) on a resource
// (BOOKING, INVITATION, USER, SESSION, or any other name) by the actor, when there is one.
QJsonObject recordAudit(StandInBackend& backend, const StandInUser* actor, const QString& action,
                        const QString& resource, const QString& resourceId, const QString& description,
                        const QJsonObject& metadata = {});

// Live events on the realtime channel ("/ws?sessionId=..."): {"type": type, "data": data}.
// To the sockets of one user, or to every signed-in socket.
int sendRealtime(StandInBackend& backend, const QString& userId, const QString& type, const QJsonObject& data);
int broadcastRealtime(StandInBackend& backend, const QString& type, const QJsonObject& data);
// Frames of the ticket chat socket ("/ws?userId=...") to the given users.
int sendChat(StandInBackend& backend, const QStringList& userIds, const QJsonObject& frame);

} // namespace support
} // namespace orvo::standin
