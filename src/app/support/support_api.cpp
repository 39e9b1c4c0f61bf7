#include "support/support_api.h"

#include "core/api_service.h"
#include "core/url_encoding.h"
#include "core/wire_enum.h"

namespace orvo::support_api {

using namespace Qt::StringLiterals;

QCoro::Task<Ticket> getTicket(ApiService& api, QString ticketId)
{
    const QJsonObject reply = co_await api.get(u"/api/tickets/"_s + pathSegment(ticketId));
    co_return Ticket::fromJson(reply);
}

QCoro::Task<Ticket> updateTicketStatus(ApiService& api, QString ticketId, TicketStatus status)
{
    JsonBody body;
    body.insert(u"status"_s, enumName(status));
    const QJsonObject reply = co_await api.patch(u"/api/tickets/"_s + pathSegment(ticketId), std::move(body));
    co_return Ticket::fromJson(reply);
}

}  // namespace orvo::support_api
