#pragma once

#include "support/ticket.h"
#include "support/ticket_enums.h"

#include <QString>
#include <QCoro/QCoroTask>

namespace orvo {

class ApiService;

// Support tickets. Each call sends one request through `api`; the ticket id is encoded as one
// path segment, and replies are decoded into tickets (FormatException when they do not decode).
namespace support_api {

QCoro::Task<Ticket> getTicket(ApiService& api, QString ticketId);
// Sets the ticket's status; the ticket as the backend now has it.
QCoro::Task<Ticket> updateTicketStatus(ApiService& api, QString ticketId, TicketStatus status);

}  // namespace support_api
}  // namespace orvo
