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
// A new status sent by `write` another way (the chat's own request, with its closing note), once,
// and settled with statusCheck: the note travels in the same request as the status.
QCoro::Task<WriteResult> sendStatusWith(ApiService& api, QString ticketId, TicketStatus status,
                                        std::function<QCoro::Task<QJsonObject>()> write);

QString whereToCheck();

}  // namespace support_writes
}  // namespace orvo
