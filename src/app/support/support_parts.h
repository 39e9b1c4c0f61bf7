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
// ticket drawer). Context: a QVariantMap built by chatContext(). The conversation loads the ticket
// when it opens and again at each change the chat socket announces, and hands the host the ticket
// as it loaded or changed it through the context's callback: a host asks for the ticket only
// while no part is registered, and then shows the ticket's title and status in its place.
inline constexpr QLatin1StringView kTicketChat{"support.ticket.chat"};

// "ticket": the ticket's JSON as far as the host knows it (its id at least), without its messages
// (the conversation loads them itself); "statusMenu": whether the conversation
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

// The full-window viewer of a file on this machine (a new ticket's picked picture, film or PDF
// before it is sent), on black: the part is the viewer, which the host places on a full page.
// Context: a QVariantMap built by fileViewerContext(). With no part registered, the host shows
// what it can in its own dialog.
inline constexpr QLatin1StringView kFileViewer{"support.file.viewer"};

// "path": the file's place on this machine; "name": its name; "mimeType": the kind the host read
// from its extension ("image/png" for a picture, "video/mp4" for a film, "application/pdf").
inline QVariant fileViewerContext(const QString& path, const QString& name, const QString& mimeType)
{
    return QVariantMap{{QStringLiteral("path"), path}, {QStringLiteral("name"), name}, {QStringLiteral("mimeType"), mimeType}};
}

}  // namespace orvo::support_parts
