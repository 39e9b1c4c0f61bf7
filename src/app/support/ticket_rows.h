#pragma once

#include "support/ticket.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>

namespace orvo {

// One row of a ticket list as it is shown: a ticket's row, the separator before the archived
// tickets (the requester's list) or the archived group's header (the staff inbox).
struct TicketListRow {
    enum class Kind { ticket, separator, archivedHeader };
    Kind kind = Kind::ticket;
    // The ticket when its row was made, without its messages: what the row shows and searches of it
    // (title, description, reference, status, people, creation) is current.
    std::shared_ptr<const Ticket> ticket;
    QString preview;
    QString title;
    QDateTime lastActivity;
    int unread = 0;
    qsizetype archivedCount = 0;  // the archived group's header: the number it shows
    bool operator==(const TicketListRow& other) const;
};

// What a list shows of one ticket, worked out once when the ticket changes (for a loaded list, on
// the worker that decoded it), with what it was worked out from, so that a later copy of the ticket
// is known to show the same without working it out again.
struct TicketRowEntry {
    TicketListRow row;
    // What the preview was made from: the last message's id, text and files.
    bool hasLast = false;
    QString lastId, lastContent;
    QList<TicketAttachment> lastFiles;
    QString haystack;  // the search text; null until a search needs it
    bool archived = false;

    // The row of `ticket` for the signed-in user `viewerId` (whose unread messages count);
    // `withSearchText`: the search text too.
    static TicketRowEntry make(const Ticket& ticket, const QString& viewerId, bool withSearchText);
    // Makes `ticket` the one the entry shows: the row's copy without its messages, and what the
    // preview is made from.
    void hold(const Ticket& ticket);
    // Whether the entry shows `ticket` as it is now.
    bool shows(const Ticket& ticket, const QString& viewerId) const;
};

// Rows made on a worker for a loaded list, by ticket id.
using PreparedTicketRows = QHash<QString, TicketRowEntry>;
PreparedTicketRows prepareTicketRows(const QList<Ticket>& tickets, const QString& viewerId);

}  // namespace orvo
