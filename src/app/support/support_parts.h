#pragma once

#include "support/ticket.h"

#include <QJsonObject>
#include <QLatin1StringView>
#include <QVariant>
#include <QVariantMap>
#include <functional>

// What the support pages leave for other features to fill, without including their widgets.
namespace orvo::support_parts {

// A ticket's conversation, wherever a ticket is shown (the ticket page, a list's open ticket, the
// ticket drawer). Context: a QVariantMap built by chatContext(). Live changes of the ticket reach
// the host through the chat socket's events, which the host follows itself, and the ticket as the
// conversation loaded or changed it through the context's callback. With no part registered, the
// host shows the ticket's title and status in its place.
inline constexpr QLatin1StringView kTicketChat{"support.ticket.chat"};

// "ticket": the ticket's JSON as the host last loaded it; "statusMenu": whether the conversation
// offers the status menu (staff who may change the status); "embedded": true inside a list's or
// the drawer's split view, false on the ticket's own page; "hostHeader": true when the host shows
// the ticket's title and status (and its status menu) right above the conversation, which then
// leaves out a header of its own; "ticketUpdated": a TicketUpdated the conversation calls with the
// ticket after every load and every status change (of its messages, the newest page), so that the
// host's rows and headers show what the conversation shows.
using TicketUpdated = std::function<void(const Ticket& ticket)>;

inline QVariant chatContext(const QJsonObject& ticket, bool statusMenu, bool embedded, bool hostHeader = false,
                            TicketUpdated ticketUpdated = {})
{
    return QVariantMap{{QStringLiteral("ticket"), ticket},
                       {QStringLiteral("statusMenu"), statusMenu},
                       {QStringLiteral("embedded"), embedded},
                       {QStringLiteral("hostHeader"), hostHeader},
                       {QStringLiteral("ticketUpdated"), QVariant::fromValue(std::move(ticketUpdated))}};
}

}  // namespace orvo::support_parts
