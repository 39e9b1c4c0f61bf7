#pragma once

#include "support/ticket_enums.h"

#include <QColor>
#include <QList>
#include <QString>

namespace orvo::chat_status {

// The six statuses in the order the status menu lists them.
const QList<TicketStatus>& menuOrder();
// The chat's own labels (translated): "Open", "In Progress", "Waiting User", "Waiting Admin",
// "Resolved", "Closed".
QString label(TicketStatus status);
// The status colours shared by the chat's header and its status menu.
QColor color(TicketStatus status);
// The priority colours of the ticket's opening card.
QColor priorityColor(TicketPriority priority);
// RESOLVED and CLOSED ask for the closing note first.
inline bool asksForNote(TicketStatus status) { return status == TicketStatus::RESOLVED || status == TicketStatus::CLOSED; }

}  // namespace orvo::chat_status
