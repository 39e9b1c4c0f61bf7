#include "support/ticket_rows.h"

#include "support/ticket_list_rules.h"

namespace orvo {

namespace {

// Texts of copies of one ticket share their characters: those are not compared one by one.
bool same(const QString& a, const QString& b) { return a.isSharedWith(b) || a == b; }

bool samePerson(const User& a, const User& b)
{
    return same(a.id, b.id) && same(a.name, b.name) && a.avatarUrl.has_value() == b.avatarUrl.has_value()
           && (!a.avatarUrl || same(*a.avatarUrl, *b.avatarUrl));
}

}  // namespace

// Rows are equal when they show the same: the texts worked out, and what the row paints of its
// ticket (its id, status and people).
bool TicketListRow::operator==(const TicketListRow& other) const
{
    // Rows of one entry (an entry never changes once made).
    if (ticket && ticket == other.ticket) return kind == other.kind;
    if (kind != other.kind || unread != other.unread || archivedCount != other.archivedCount || !same(title, other.title)
        || !same(preview, other.preview) || lastActivity != other.lastActivity || bool(ticket) != bool(other.ticket))
        return false;
    if (!ticket) return true;
    const auto samePersonMaybe = [](const std::optional<User>& a, const std::optional<User>& b) {
        return a.has_value() == b.has_value() && (!a || samePerson(*a, *b));
    };
    return same(ticket->id, other.ticket->id) && ticket->status == other.ticket->status
           && samePerson(ticket->createdBy, other.ticket->createdBy) && samePersonMaybe(ticket->assignedTo, other.ticket->assignedTo);
}

TicketRowEntry TicketRowEntry::make(const Ticket& t, const QString& viewerId, bool withSearchText, std::optional<int> unread)
{
    TicketRowEntry e;
    e.archived = ticket_rules::isArchived(t.status);
    e.row.kind = TicketListRow::Kind::ticket;
    e.hold(t);
    const TicketMessage* last = t.messages.isEmpty() ? nullptr : &t.messages.last();
    // Texts are cut before they are folded: a row shows one line of them, never the whole text.
    constexpr int kMost = ticket_rules::kMaxShownChars;
    e.row.title = ticket_rules::oneLine(t.title.left(kMost));
    std::optional<TicketMessage> lastCut;
    if (last) {
        lastCut.emplace();
        lastCut->content = last->content.left(kMost);
        lastCut->attachments = last->attachments;
    }
    e.row.preview = ticket_rules::conversationPreview(t.description.left(kMost), lastCut);
    e.row.lastActivity = ticket_rules::lastActivity(t);
    e.row.unread = unread ? *unread : ticket_rules::unreadCount(t, viewerId);
    e.counted = t.messages.size();
    if (last) e.countedLast = last->id;
    if (withSearchText) e.haystack = ticket_rules::searchText(t);
    return e;
}

void TicketRowEntry::hold(const Ticket& t)
{
    auto shown = std::make_shared<Ticket>(t);
    // Let go of the conversation the copy shares (clearing it would allocate an empty list as
    // large as the whole conversation).
    shown->messages = {};
    row.ticket = std::move(shown);
    hasLast = !t.messages.isEmpty();
    if (!hasLast) return;
    const TicketMessage& last = t.messages.last();
    lastId = last.id;
    lastContent = last.content;
    lastFiles = last.attachments;
}

int TicketRowEntry::unreadNow(const Ticket& t, const QString& viewerId, bool onlyAdded) const
{
    const bool heldFirst = onlyAdded && counted > 0 && t.messages.size() >= counted && same(t.messages.at(counted - 1).id, countedLast);
    if (!heldFirst) return ticket_rules::unreadCount(t, viewerId);
    return row.unread + ticket_rules::unreadCount(t, viewerId, counted);
}

bool TicketRowEntry::shows(const Ticket& t, const QString& viewerId, std::optional<int> unread) const
{
    const Ticket& s = *row.ticket;
    if (t.status != s.status || t.createdAt != s.createdAt || !same(t.title, s.title) || !same(t.description, s.description)
        || t.reference.has_value() != s.reference.has_value() || (t.reference && !same(*t.reference, *s.reference))
        || !samePerson(t.createdBy, s.createdBy) || t.assignedTo.has_value() != s.assignedTo.has_value()
        || (t.assignedTo && !samePerson(*t.assignedTo, *s.assignedTo)))
        return false;
    if (t.messages.isEmpty() != !hasLast || ticket_rules::lastActivity(t) != row.lastActivity) return false;
    if (hasLast) {
        const TicketMessage& last = t.messages.last();
        if (!same(last.id, lastId) || !same(last.content, lastContent) || !(last.attachments.isSharedWith(lastFiles) || last.attachments == lastFiles))
            return false;
    }
    return (unread ? *unread : ticket_rules::unreadCount(t, viewerId)) == row.unread;
}

ShownTicketRows shownTicketRows(QList<TicketRowEntry>& entries, const QString& filter, bool staffInbox, bool archivedOpen)
{
    ShownTicketRows shown;
    QList<TicketListRow>& rows = shown.rows;
    rows.reserve(entries.size() + 1);
    QList<const TicketRowEntry*> archived;
    for (TicketRowEntry& e : entries) {
        // The search text is worked out when a search first needs it.
        if (!filter.isEmpty() && e.haystack.isNull()) e.haystack = ticket_rules::searchText(*e.row.ticket);
        // The filter is already one line in lower case, as matchesSearch would make it.
        if (!filter.isEmpty() && !e.haystack.contains(filter)) continue;
        if (e.archived) {
            archived.append(&e);
            continue;
        }
        rows.append(e.row);
    }
    shown.archivedCount = archived.size();
    if (archived.isEmpty()) return shown;
    TicketListRow divider;
    if (staffInbox) {
        divider.kind = TicketListRow::Kind::archivedHeader;
        divider.archivedCount = shown.archivedCount;
        rows.append(divider);
        if (!archivedOpen) return shown;
    } else if (!rows.isEmpty()) {
        divider.kind = TicketListRow::Kind::separator;
        rows.append(divider);
    }
    for (const TicketRowEntry* e : archived) rows.append(e->row);
    return shown;
}

TicketRowsHandover handOverTicketRows(const QList<Ticket>& tickets, TicketRowsFor madeFor, const QList<TicketRowEntry>& held)
{
    TicketRowsHandover out;
    out.madeFor = std::move(madeFor);
    QHash<QString, qsizetype> heldAt;
    heldAt.reserve(held.size());
    for (qsizetype i = 0; i < held.size(); ++i)
        if (held.at(i).row.ticket) heldAt.insert(held.at(i).row.ticket->id, i);
    QList<TicketRowEntry>& entries = out.entries;
    entries.reserve(tickets.size());
    for (const Ticket& t : tickets) {
        const qsizetype at = heldAt.value(t.id, -1);
        if (at >= 0 && held.at(at).shows(t, out.madeFor.viewerId)) {
            TicketRowEntry& kept = entries.emplaceBack(held.at(at));
            // A reload's copy of an unchanged ticket: the row keeps the new copy, whose texts the
            // next lists share, so that comparing them costs no reading of their characters.
            if (!t.id.isSharedWith(kept.row.ticket->id)) kept.hold(t);
            if (kept.haystack.isNull()) kept.haystack = ticket_rules::searchText(t);
            continue;
        }
        entries.append(TicketRowEntry::make(t, out.madeFor.viewerId, true));
    }
    out.shown = shownTicketRows(entries, out.madeFor.filter, out.madeFor.staffInbox, out.madeFor.archivedOpen);
    return out;
}

}  // namespace orvo
