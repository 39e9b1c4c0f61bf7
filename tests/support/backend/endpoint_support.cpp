/*
 * Helpers shared by the endpoint code: ready error responses, wrappers that check the session and
 * role before a handler runs, readers for body and query values, the audit log and the live socket
 * messages. A wrapped request is resolved from session to user and then to role, and its handler
 * receives the stored user. The send functions serialise a frame once and let a test on the
 * handshake query choose the sockets.
 */
#include "endpoint_support.h"

#include "stand_in_backend.h"
#include "stand_in_data.h"

#include <QJsonDocument>

namespace orvo::standin::support {

QString isoUtc(const QDateTime& instant)
{
    // Converting to UTC first gives current instants the same zone and number of digits, so
    // callers can order them by comparing the texts.
    return instant.toUTC().toString(Qt::ISODateWithMs);
}

QString isoNow()
{
    return isoUtc(QDateTime::currentDateTimeUtc());
}

Response notAuthenticated()
{
    return Response::error(401, QStringLiteral("Not authenticated"));
}

Response forbidden(const QString& message)
{
    return Response::error(403, message);
}

Response notFound(const QString& what)
{
    return Response::error(404, QStringLiteral("%1 not found").arg(what));
}

Response badRequest(const QString& message)
{
    return Response::error(400, message);
}

bool actsAs(const StandInUser& user, const QStringList& roles)
{
    return roles.contains(user.role);
}

bool isStaff(const StandInUser& user)
{
    return actsAs(user, {QStringLiteral("ADMIN"), QStringLiteral("MANAGER")});
}

Handler signedIn(StandInBackend& backend, UserHandler handler)
{
    // The handler keeps a reference to the backend, which therefore has to outlive its routes.
    return [&backend, handler = std::move(handler)](const Request& request) {
        const std::optional<QString> userId = backend.userIdForRequest(request);
        // The user is looked up on each request, so a session whose user no longer exists is
        // answered with 401.
        StandInUser* user = userId ? backend.auth().user(*userId) : nullptr;
        if (!user)
            return notAuthenticated();
        return handler(request, *user);
    };
}

Handler withRole(StandInBackend& backend, QStringList roles, UserHandler handler)
{
    // Built on signedIn, so a request without a session gets 401 before the role can give 403.
    return signedIn(backend, [roles = std::move(roles), handler = std::move(handler)](const Request& request,
                                                                                    StandInUser& user) {
        if (!actsAs(user, roles))
            return forbidden();
        return handler(request, user);
    });
}

std::optional<QString> stringField(const QJsonObject& body, const QString& key)
{
    // A missing key reads as undefined, so missing, null and numeric values all end as nullopt.
    const QJsonValue value = body.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<int> queryNumber(const Request& request, const QString& key, int fallback)
{
    const QString text = request.queryValue(key);
    // A null text means the parameter is absent. An empty one that is not null goes on to toInt,
    // fails there and gives nullopt.
    if (text.isNull())
        return fallback;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

QJsonObject recordAudit(StandInBackend& backend, const StandInUser* actor, const QString& action,
                        const QString& resource, const QString& resourceId, const QString& description,
                        const QJsonObject& metadata)
{
    QJsonObject entry{
        {QStringLiteral("id"), backend.data().newId(QStringLiteral("log"))},
        {QStringLiteral("action"), action},
        {QStringLiteral("resource"), resource},
        {QStringLiteral("resourceId"), resourceId.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(resourceId)},
        {QStringLiteral("description"), description},
        {QStringLiteral("metadata"), metadata.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(metadata)},
        {QStringLiteral("ipAddress"), QStringLiteral("127.0.0.1")},
        {QStringLiteral("userAgent"), QJsonValue::Null},
        {QStringLiteral("createdAt"), isoNow()},
    };
    // Both branches write userId and user, so readers find the keys in entries without an actor
    // too, holding null.
    if (actor) {
        entry.insert(QStringLiteral("userId"), actor->id);
        entry.insert(QStringLiteral("user"), QJsonObject{{QStringLiteral("id"), actor->id},
                                                         {QStringLiteral("name"), actor->name},
                                                         {QStringLiteral("email"), actor->email}});
    } else {
        entry.insert(QStringLiteral("userId"), QJsonValue::Null);
        entry.insert(QStringLiteral("user"), QJsonValue::Null);
    }
    backend.data().audit.append(entry);
    return entry;
}

namespace {

QString frameText(const QJsonObject& frame)
{
    return QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact));
}

} // namespace

int sendRealtime(StandInBackend& backend, const QString& userId, const QString& type, const QJsonObject& data)
{
    const QString text = frameText(QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("data"), data}});
    return backend.broadcast(
        [&backend, &userId](const Request& handshake) {
            const QString session = handshake.queryValue(QStringLiteral("sessionId"));
            // The session is resolved when the message is sent. An ended session gives an empty
            // optional, which equals no user id, so that socket is passed over.
            return !session.isEmpty() && backend.auth().userIdForToken(session) == userId;
        },
        text);
}

int broadcastRealtime(StandInBackend& backend, const QString& type, const QJsonObject& data)
{
    const QString text = frameText(QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("data"), data}});
    return backend.broadcast(
        [&backend](const Request& handshake) {
            const QString session = handshake.queryValue(QStringLiteral("sessionId"));
            // Here it is enough that the session still resolves to some user.
            return !session.isEmpty() && backend.auth().userIdForToken(session).has_value();
        },
        text);
}

int sendChat(StandInBackend& backend, const QStringList& userIds, const QJsonObject& frame)
{
    const QString text = frameText(frame);
    return backend.broadcast(
        [&userIds](const Request& handshake) {
            const QString userId = handshake.queryValue(QStringLiteral("userId"));
            return !userId.isEmpty() && userIds.contains(userId);
        },
        text);
}

} // namespace orvo::standin::support
