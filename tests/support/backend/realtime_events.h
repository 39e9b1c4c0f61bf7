#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvo::standin {

class StandInBackend;
struct Request;

// The two WebSockets that share "/ws", told apart by their query: the realtime channel
// ("?sessionId=<session token>") and the ticket chat ("?userId=<id>", with the session in the
// Authorization and Cookie headers). Hooks to push every event type of both and to drop sockets.
class RealtimeEvents
{
public:
    enum class Channel { Realtime, Chat, Unknown };

    // Greets every realtime socket of a live session with {"type":"connected"}, and closes a chat
    // socket whose session belongs to somebody else than the user it names.
    static void install(StandInBackend& backend);

    static Channel channelOf(const Request& handshake);
    // The user a socket belongs to (its session's user, or the chat's checked user id).
    static QString userOf(StandInBackend& backend, const Request& handshake);
    // Open sockets of a channel, of one user or (userId empty) of everybody, in order of opening.
    static QList<int> sockets(StandInBackend& backend, Channel channel, const QString& userId = {});
    // Aborts them without a close frame; returns how many.
    static int dropSockets(StandInBackend& backend, Channel channel, const QString& userId = {});

    // Realtime events, {"type": type, "data": data}, to one user's sockets or (userId empty) to
    // every signed-in socket. Returns how many sockets got it.
    static int push(StandInBackend& backend, const QString& type, const QJsonObject& data, const QString& userId = {});
    static int bookingCreated(StandInBackend& backend, const QJsonObject& booking, const QString& userId = {});
    static int bookingUpdated(StandInBackend& backend, const QJsonObject& booking, const QString& userId = {});
    static int bookingApproved(StandInBackend& backend, const QJsonObject& booking, const QString& userId = {});
    static int bookingDeleted(StandInBackend& backend, const QString& bookingId, const QString& userId = {});
    static int roomBookingCreated(StandInBackend& backend, const QJsonObject& roomBooking, const QString& userId = {});
    static int roomBookingUpdated(StandInBackend& backend, const QJsonObject& roomBooking, const QString& userId = {});

    // Chat frames, {"type": type, ...fields}, to the chat sockets of the given users.
    static int pushChat(StandInBackend& backend, const QStringList& userIds, const QString& type,
                        const QJsonObject& fields = {});

    // A flood: `count` chat frames, the i-th made by `frameAt(i)` ({"type", "data"}), written back to
    // back to the chat sockets of the given users, as a backend in a storm of events sends them.
    // Returns how many frames were written.
    static int floodChat(StandInBackend& backend, const QStringList& userIds, int count,
                         const std::function<QJsonObject(int)>& frameAt);

    // Every event type of each channel.
    static const QStringList& realtimeTypes();
    static const QStringList& chatTypes();
};

} // namespace orvo::standin
