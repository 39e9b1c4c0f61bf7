#pragma once

#include <QJsonObject>
#include <QString>

namespace orvo::standin {

class StandInBackend;

// What a new notification says; the rest (id, recipient, read state, time) is filled in.
struct NewNotification
{
    QString type;  // a NotificationType name, e.g. "BOOKING_APPROVED"
    QString title;
    QString message;
    QString bookingId{};
    QString actionUrl{};
    QString forRole{};
    QString forArea{};
    QJsonObject metadata{};
};

// /api/notifications: the inbox with paging and unread counts, read marks and deletion.
class NotificationEndpoints
{
public:
    static void install(StandInBackend& backend);

    // Stores a notification for one user and pushes it on that user's realtime sockets.
    static QJsonObject notify(StandInBackend& backend, const QString& userId, const NewNotification& notification);
    // The same for every approved, active user who holds the role; forRole is set to it.
    static int notifyRole(StandInBackend& backend, const QString& role, NewNotification notification);
};

} // namespace orvo::standin
