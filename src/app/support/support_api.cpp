#include "support/support_api.h"

#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/reply_decoding.h"
#include "support/ticket_list_rules.h"
#include "core/url_encoding.h"
#include "core/wire_enum.h"

namespace orvo::support_api {

using namespace Qt::StringLiterals;

QCoro::Task<Ticket> getTicket(ApiService& api, QString ticketId)
{
    ApiService::RawReply reply = co_await api.getText(u"/api/tickets/"_s + pathSegment(ticketId));
    // A ticket holds its whole conversation: thousands of messages are read off the window.
    co_return co_await decodeOffThread(std::move(reply), &Ticket::fromJson);
}

QCoro::Task<Ticket> updateTicketStatus(ApiService& api, QString ticketId, TicketStatus status)
{
    JsonBody body;
    body.insert(u"status"_s, enumName(status));
    const QJsonObject reply = co_await api.patch(u"/api/tickets/"_s + pathSegment(ticketId), std::move(body));
    co_return Ticket::fromJson(reply);
}

QCoro::Task<QList<Ticket>> listTickets(ApiService& api, QString search)
{
    ApiService::RawReply reply = co_await api.getText(ticket_rules::listPath(search));
    // Thousands of tickets with their messages are read and put in list order off the window.
    const auto decode = [](const QJsonObject& reply) {
        const QJsonValue list = reply.value(u"data"_s);
        if (!list.isArray()) throw FormatException(u"The ticket list is not a list"_s);
        QList<Ticket> tickets;
        const QJsonArray items = list.toArray();
        tickets.reserve(items.size());
        for (const QJsonValue& item : items) {
            if (!item.isObject()) throw FormatException(u"A ticket of the list is not an object"_s);
            tickets.append(Ticket::fromJson(item.toObject()));
        }
        ticket_rules::sortTickets(tickets);
        return tickets;
    };
    co_return co_await decodeOffThread(std::move(reply), decode);
}

QCoro::Task<void> createTicket(ApiService& api, JsonBody body)
{
    co_await api.post(u"/api/tickets"_s, std::move(body));
}

}  // namespace orvo::support_api
