/*
 * Sends a status change for a ticket and pairs it with a look-up that reads the ticket again, so
 * that sendWrite can settle a write whose answer is in doubt. setStatus and sendStatusWith differ
 * only in the request they send; both take their look-up from statusCheck.
 */
#include "support/support_writes.h"

#include "core/api_service.h"
#include "core/l10n/l10n.h"
#include "support/support_api.h"

using namespace Qt::StringLiterals;

namespace orvo::support_writes {
namespace {

QCoro::Task<QJsonObject> sendStatus(ApiService& api, QString ticketId, TicketStatus status)
{
    const Ticket updated = co_await support_api::updateTicketStatus(api, ticketId, status);
    co_return updated.toJson().toObject();
}

QCoro::Task<bool> hasStatus(ApiService& api, QString ticketId, TicketStatus status)
{
    const Ticket ticket = co_await support_api::getTicket(api, ticketId);
    co_return ticket.status == status;
}

}  // namespace

QString whereToCheck() { return tr(u"Look at the ticket's status before changing it again."_s); }

// `write` and `check` are locals of this coroutine, and co_await keeps its frame, and so both of
// them, alive until sendWrite is done.
QCoro::Task<WriteResult> setStatus(ApiService& api, QString ticketId, TicketStatus status)
{
    const std::function<QCoro::Task<QJsonObject>()> write = [&api, ticketId, status] {
        return sendStatus(api, ticketId, status);
    };
    const WriteCheck check = statusCheck(api, ticketId, status);
    co_return co_await sendWrite(write, check);
}

WriteCheck statusCheck(ApiService& api, QString ticketId, TicketStatus status)
{
    // `api` is captured by reference, so it must outlive the returned check; the id and status are
    // copies.
    return {[&api, ticketId, status] { return hasStatus(api, ticketId, status); }, whereToCheck()};
}

QCoro::Task<WriteResult> sendStatusWith(ApiService& api, QString ticketId, TicketStatus status,
                                        std::function<QCoro::Task<QJsonObject>()> write)
{
    const WriteCheck check = statusCheck(api, ticketId, status);
    co_return co_await sendWrite(std::move(write), check);
}

}  // namespace orvo::support_writes
