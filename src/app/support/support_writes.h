#pragma once

#include "core/write_outcome.h"
#include "support/ticket.h"

#include <QString>
#include <QCoro/QCoroTask>

namespace orvo {

class ApiService;

// The writes on a ticket, each sent once and settled by core/write_outcome.h.
namespace support_writes {

// A new status: after a lost or late answer the ticket is read again (GET /api/tickets/<id>) and
// the change counts as done when it has that status. Done from the answer itself: the reply holds
// the updated ticket (Ticket::toJson's form).
QCoro::Task<WriteResult> setStatus(ApiService& api, QString ticketId, TicketStatus status);
// The look-up setStatus uses, for a status sent another way (with a closing note, from the chat).
WriteCheck statusCheck(ApiService& api, QString ticketId, TicketStatus status);

QString whereToCheck();

}  // namespace support_writes
}  // namespace orvo
