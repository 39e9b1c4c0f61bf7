/*
 * Tells the two kinds of WebSocket apart by their handshake, works out which user each belongs to,
 * and sends or drops on that basis. channelOf classifies a handshake and userOf checks its session
 * against the auth store; install and sockets both build on these two. Nothing is remembered per
 * socket, so ownership is worked out anew from the handshake at each call and follows the current
 * state of the auth store. The event helpers only shape the payload before handing it to the
 * shared send functions.
 */
#include "realtime_events.h"

#include "auth_store.h"
#include "endpoint_support.h"
#include "stand_in_backend.h"

#include <QJsonDocument>

namespace orvo::standin {

namespace {

const QString kSessionKey = QStringLiteral("sessionId");
const QString kUserKey = QStringLiteral("userId");

// The session a chat handshake carries: the Bearer token, else the session cookie.
QString chatSession(const Request& handshake)
{
    const QByteArray authorization = handshake.header("Authorization");
    // The prefix is seven bytes long, so "Bearer abc" gives "abc". The match is case-sensitive,
    // and once it succeeds the cookie is not consulted, even if the token turns out to be empty.
    if (authorization.startsWith("Bearer "))
        return QString::fromUtf8(authorization.mid(7)).trimmed();
    return handshake.cookie(AuthStore::CookieName);
}

} // namespace

RealtimeEvents::Channel RealtimeEvents::channelOf(const Request& handshake)
{
    // The session id is tested first, so a handshake that carries both query items counts as
    // realtime.
    if (!handshake.queryValue(kSessionKey).isNull())
        return Channel::Realtime;
    if (!handshake.queryValue(kUserKey).isNull())
        return Channel::Chat;
    return Channel::Unknown;
}

QString RealtimeEvents::userOf(StandInBackend& backend, const Request& handshake)
{
    switch (channelOf(handshake)) {
    case Channel::Realtime:
        // A token without a user gives an empty string, which callers take as "nobody".
        return backend.auth().userIdForToken(handshake.queryValue(kSessionKey)).value_or(QString());
    case Channel::Chat: {
        const QString claimed = handshake.queryValue(kUserKey);
        // The lookup yields an optional, and an empty optional equals no string, so an unknown
        // session never confirms a claimed user. A valid session of "u1" claiming "u2" gives an
        // empty string too.
        return backend.auth().userIdForToken(chatSession(handshake)) == claimed ? claimed : QString();
    }
    case Channel::Unknown:
        break;
    }
    return QString();
}

void RealtimeEvents::install(StandInBackend& backend)
{
    // Passing the backend as context object ends the connection together with it, so the captured
    // reference can't outlive it. Each call adds another connection, so installing twice would
    // greet every signed-in socket twice.
    QObject::connect(&backend, &StandInBackend::socketConnected, &backend,
                     [&backend](int socketId, const Request& handshake) {
                         switch (channelOf(handshake)) {
                         case Channel::Realtime: {
                             const QString userId = userOf(backend, handshake);
                             // A realtime socket without a valid session gets no greeting but is
                             // left open.
                             if (userId.isEmpty())
                                 return;
                             const QJsonObject hello{{QStringLiteral("type"), QStringLiteral("connected")},
                                                     {QStringLiteral("data"), QJsonObject{{kUserKey, userId}}}};
                             backend.sendToSocket(socketId,
                                                  QString::fromUtf8(QJsonDocument(hello).toJson(QJsonDocument::Compact)));
                             return;
                         }
                         case Channel::Chat:
                             // A chat socket that presents a session must be that user's.
                             if (!chatSession(handshake).isEmpty() && userOf(backend, handshake).isEmpty())
                                 backend.closeSocket(socketId);
                             return;
                         case Channel::Unknown:
                             return;
                         }
                     });
}

QList<int> RealtimeEvents::sockets(StandInBackend& backend, Channel channel, const QString& userId)
{
    QList<int> found;
    for (int id : backend.socketIds()) {
        // An id without a stored handshake can't be classified and is skipped.
        const std::optional<Request> handshake = backend.handshakeFor(id);
        if (!handshake || channelOf(*handshake) != channel)
            continue;
        // With an empty user id the owner check is skipped altogether, so sockets without a valid
        // session are listed as well.
        if (!userId.isEmpty() && userOf(backend, *handshake) != userId)
            continue;
        found.append(id);
    }
    return found;
}

int RealtimeEvents::dropSockets(StandInBackend& backend, Channel channel, const QString& userId)
{
    // The ids are collected before the first drop, so the loop doesn't walk a list that dropping
    // could change.
    const QList<int> ids = sockets(backend, channel, userId);
    for (int id : ids)
        backend.dropSocket(id);
    return int(ids.size());
}

int RealtimeEvents::push(StandInBackend& backend, const QString& type, const QJsonObject& data, const QString& userId)
{
    return userId.isEmpty() ? support::broadcastRealtime(backend, type, data)
                            : support::sendRealtime(backend, userId, type, data);
}

int RealtimeEvents::bookingCreated(StandInBackend& backend, const QJsonObject& booking, const QString& userId)
{
    // The braces build the data object, so the frame reads
    // {"type":"booking_created","data":{"booking":{...}}}. The other booking and room booking
    // helpers differ only in type and key.
    return push(backend, QStringLiteral("booking_created"), {{QStringLiteral("booking"), booking}}, userId);
}

int RealtimeEvents::bookingUpdated(StandInBackend& backend, const QJsonObject& booking, const QString& userId)
{
    return push(backend, QStringLiteral("booking_updated"), {{QStringLiteral("booking"), booking}}, userId);
}

int RealtimeEvents::bookingApproved(StandInBackend& backend, const QJsonObject& booking, const QString& userId)
{
    return push(backend, QStringLiteral("booking_approved"), {{QStringLiteral("booking"), booking}}, userId);
}

int RealtimeEvents::bookingDeleted(StandInBackend& backend, const QString& bookingId, const QString& userId)
{
    // Carries just the id under "bookingId", where the other booking events carry a whole booking.
    return push(backend, QStringLiteral("booking_deleted"), {{QStringLiteral("bookingId"), bookingId}}, userId);
}

int RealtimeEvents::roomBookingCreated(StandInBackend& backend, const QJsonObject& roomBooking, const QString& userId)
{
    return push(backend, QStringLiteral("room_booking_created"), {{QStringLiteral("roomBooking"), roomBooking}}, userId);
}

int RealtimeEvents::roomBookingUpdated(StandInBackend& backend, const QJsonObject& roomBooking, const QString& userId)
{
    return push(backend, QStringLiteral("room_booking_updated"), {{QStringLiteral("roomBooking"), roomBooking}}, userId);
}

int RealtimeEvents::pushChat(StandInBackend& backend, const QStringList& userIds, const QString& type,
                             const QJsonObject& fields)
{
    QJsonObject frame = fields;
    // Inserted after the copy, so the type argument wins over a "type" already among the fields.
    frame.insert(QStringLiteral("type"), type);
    return support::sendChat(backend, userIds, frame);
}

int RealtimeEvents::floodChat(StandInBackend& backend, const QStringList& userIds, int count,
                              const std::function<QJsonObject(int)>& frameAt)
{
    int written = 0;
    // Counts frames, not deliveries: five frames that each report two sends give 5, not 10. A
    // frame that reports none is left out of the count, yet frameAt still runs for every index.
    for (int i = 0; i < count; ++i)
        if (support::sendChat(backend, userIds, frameAt(i)) > 0) ++written;
    return written;
}

const QStringList& RealtimeEvents::realtimeTypes()
{
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid. The same holds for chatTypes.
    static const QStringList types{
        QStringLiteral("connected"),        QStringLiteral("notification"),         QStringLiteral("booking_created"),
        QStringLiteral("booking_updated"),  QStringLiteral("booking_approved"),     QStringLiteral("booking_deleted"),
        QStringLiteral("room_booking_created"), QStringLiteral("room_booking_updated"), QStringLiteral("pong"),
    };
    return types;
}

const QStringList& RealtimeEvents::chatTypes()
{
    static const QStringList types{
        QStringLiteral("ticket_message"), QStringLiteral("message_read"),   QStringLiteral("user_typing"),
        QStringLiteral("user_recording"), QStringLiteral("ticket_created"), QStringLiteral("ticket_updated"),
        QStringLiteral("ticket_read"),    QStringLiteral("mark_as_read_success"), QStringLiteral("pong"),
    };
    return types;
}

} // namespace orvo::standin
