#pragma once

#include "support/ticket.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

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
    // What row.unread counted: the ticket's first `counted` messages, the last of them `countedLast`.
    qsizetype counted = 0;
    QString countedLast;

    // The row of `ticket` for the signed-in user `viewerId` (whose unread messages count);
    // `withSearchText`: the search text too; `unread`: the ticket's unread count when already known.
    static TicketRowEntry make(const Ticket& ticket, const QString& viewerId, bool withSearchText, std::optional<int> unread = {});
    // Makes `ticket` the one the entry shows: the row's copy without its messages, and what the
    // preview is made from.
    void hold(const Ticket& ticket);
    // Whether the entry shows `ticket` as it is now (`unread`: its unread count when already known).
    bool shows(const Ticket& ticket, const QString& viewerId, std::optional<int> unread = {}) const;
    // The unread count of `ticket`, a later copy of the one the entry was made from. When none of
    // the messages counted took a read mark or another text since (`onlyAdded`, as the list knows
    // from what changed the ticket) and they are still its first, only the messages after them are
    // counted; else the whole conversation.
    int unreadNow(const Ticket& ticket, const QString& viewerId, bool onlyAdded) const;
};

// Rows made on a worker for a loaded list, by ticket id.
using PreparedTicketRows = QHash<QString, TicketRowEntry>;

// The rows a list shows of `entries` (in list order): those whose search text holds `filter` (one
// line in lower case; empty lets every ticket through), the active tickets first, then the
// separator (the requester's list) or the archived group's header (the staff inbox) and the
// archived tickets, which the staff inbox shows only while the group is open. Search texts still
// null are worked out when a filter needs them.
struct ShownTicketRows {
    QList<TicketListRow> rows;
    qsizetype archivedCount = 0;  // archived tickets the filter lets through
};
ShownTicketRows shownTicketRows(QList<TicketRowEntry>& entries, const QString& filter, bool staffInbox, bool archivedOpen);

// Whom and what the rows of a list are made for: the signed-in user whose unread messages count,
// the list's kind, its filter (as shownTicketRows takes it) and whether the archived group is open.
struct TicketRowsFor {
    QString viewerId;
    bool staffInbox = false;
    QString filter;
    bool archivedOpen = false;
    bool operator==(const TicketRowsFor&) const = default;
};

// The rows of a loaded list, made on the worker that read it for the list as it was when it was
// asked for: every ticket's entry in list order and the rows shown then. The list's page takes
// them as they are when it still shows the list that way.
struct TicketRowsHandover {
    TicketRowsFor madeFor;
    QList<TicketRowEntry> entries;
    ShownTicketRows shown;
};
// `tickets` in list order; `held`: the entries the list held when it was asked for (made for the
// same viewer), an entry that shows its ticket as loaded being taken over instead of made again.
TicketRowsHandover handOverTicketRows(const QList<Ticket>& tickets, TicketRowsFor madeFor, const QList<TicketRowEntry>& held = {});

}  // namespace orvo
