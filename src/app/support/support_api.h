#pragma once

#include "support/ticket.h"
#include "support/ticket_enums.h"
#include "support/ticket_rows.h"

#include "core/api_service.h"
#include "core/json_body.h"

#include <QJsonArray>
#include <QList>
#include <functional>
#include <optional>
#include <QString>
#include <QCoro/QCoroTask>

namespace orvo {

class ApiService;
class RequestScope;

// Support tickets. Each call sends one request through `api`; the ticket id is encoded as one
// path segment, and replies are decoded into tickets (FormatException when they do not decode).
namespace support_api {

QCoro::Task<Ticket> getTicket(ApiService& api, QString ticketId);
// Sets the ticket's status; the ticket as the backend now has it.
QCoro::Task<Ticket> updateTicketStatus(ApiService& api, QString ticketId, TicketStatus status);
// A loaded ticket list: the tickets in list order (ticket_rules::sortTickets), each one's messages
// oldest first, and the rows that show them, made with them off the window's thread.
struct TicketList {
    QList<Ticket> tickets;
    TicketRowsHandover rows;
};
// Reads a list reply as listTickets does (on a worker): the list under "data" (FormatException
// otherwise), each ticket's messages oldest first, the tickets in list order, a ticket as `held`
// has it given back as that copy, and the rows for `rowsFor` (an entry of `heldRows` taken over
// where it shows its ticket as read). Copies of one person in the list share their data.
TicketList readTicketList(const QJsonObject& reply, const QList<Ticket>& held, const TicketRowsFor& rowsFor,
                          const QList<TicketRowEntry>& heldRows = {});
// The same from the reply's text (what listTickets reads): the tickets are read one at a time, so
// that the whole list never stands as one document; a text that is not plain strict JSON is read
// whole as above, with the same outcome. A body that is not JSON fails as get()'s does.
TicketList readTicketList(const ApiService::RawReply& reply, const QList<Ticket>& held, const TicketRowsFor& rowsFor,
                          const QList<TicketRowEntry>& heldRows = {});
// The tickets the backend lists for the signed-in user, filtered by `search` when it is not empty;
// the list bare or under "data" (FormatException otherwise). A ticket the reply brings as it is in
// `held` (the list on show) comes back as that copy, sharing its data: taking the reply then costs
// nothing where nothing changed. The rows come made for `rowsFor`, from `heldRows` (the entries
// the list on show holds) where those still show their tickets.
QCoro::Task<TicketList> listTickets(ApiService& api, QString search, QList<Ticket> held = {}, TicketRowsFor rowsFor = {},
                                    QList<TicketRowEntry> heldRows = {});
// Opens a ticket with `body` (see NewTicketForm::requestBody); the reply is not read.
QCoro::Task<void> createTicket(ApiService& api, JsonBody body, RequestScope* scope = nullptr);
// The signed-in person's tickets as the backend lists them (GET /api/tickets), undecoded: for
// looking through on a worker with `find`, which gets the list (FormatException when it is none).
QCoro::Task<std::optional<QString>> findInOwnTickets(ApiService& api, std::function<std::optional<QString>(const QJsonArray&)> find,
                                                     RequestScope* scope = nullptr);

}  // namespace support_api
}  // namespace orvo
