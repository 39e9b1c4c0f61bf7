#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace orvo::standin {

class StandInBackend;

// /api/tickets: support tickets with their chat, read marks, typing and recording indicators,
// status changes and the support metrics. Chat events go out on the ticket-chat socket.
class TicketEndpoints
{
public:
    static void install(StandInBackend& backend);

    // A stored ticket as the backend sends it to `viewerId`: users as objects, internal
    // messages only for support staff, "_count".
    static QJsonObject shown(StandInBackend& backend, const QJsonObject& ticket, const QString& viewerId);
    static QJsonObject shownMessage(StandInBackend& backend, const QJsonObject& message);
    // Who hears a ticket's chat events: its requester, its assignee and every support agent and admin.
    static QStringList participants(StandInBackend& backend, const QJsonObject& ticket);
};

} // namespace orvo::standin
