#include "support/ticket_list_state.h"

#include "core/api_errors.h"
#include "core/off_thread.h"
#include "core/wire_enum.h"
#include "core/wire_format.h"
#include "support/ticket_list_rules.h"

#include <QDebug>
#include <QHash>
#include <algorithm>
#include <utility>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

void sortMessages(QList<TicketMessage>& messages)
{
    std::stable_sort(messages.begin(), messages.end(),
                     [](const TicketMessage& a, const TicketMessage& b) { return a.createdAt < b.createdAt; });
}

// The newest messages first: a message delivered twice is most likely a recent one.
bool holdsMessage(const Ticket& ticket, const QString& messageId)
{
    return std::any_of(ticket.messages.crbegin(), ticket.messages.crend(),
                       [&messageId](const TicketMessage& m) { return m.id == messageId; });
}

// Whether a message delivered again is held: the messages are in time order, and a copy of one
// has its time, so only those from its time on are compared (not the whole conversation).
bool holdsMessage(const Ticket& ticket, const TicketMessage& message)
{
    for (qsizetype i = ticket.messages.size() - 1; i >= 0; --i) {
        const TicketMessage& m = ticket.messages.at(i);
        if (m.createdAt < message.createdAt) return false;
        if (m.id == message.id) return true;
    }
    return false;
}

}  // namespace

qsizetype TicketListState::indexOf(const QString& id) const
{
    for (qsizetype i = 0; i < tickets.size(); ++i)
        if (tickets.at(i).id == id) return i;
    return -1;
}

qsizetype TicketListState::archivedCount() const
{
    return std::count_if(tickets.cbegin(), tickets.cend(), [](const Ticket& t) { return ticket_rules::isArchived(t.status); });
}

void TicketListState::select(const Ticket& ticket)
{
    selected = ticket;
    // Without its messages: a copy sharing them would make the next live message copy them all.
    selected->messages.clear();
}

void TicketListState::replaceSelected(const Ticket& ticket)
{
    if (selected && selected->id == ticket.id) select(ticket);
}

TicketListState::Effect TicketListState::applyFrame(const QJsonObject& frame) { return applyFrames({frame}); }

TicketListState::Effect TicketListState::applyFrames(const QList<QJsonObject>& frames)
{
    ++revision_;
    // A burst finds its tickets by their ids, each id looked for once (a flood is mostly about one
    // ticket, near the top): through the list for the first few ids, through one table of all once
    // more are named. Each ticket changed is placed once, at the end: places stay valid meanwhile.
    QHash<QString, qsizetype> found;
    QHash<QString, qsizetype> ticketAt;
    const auto find = [&](const QString& id) -> qsizetype {
        if (const auto known = found.constFind(id); known != found.constEnd()) return *known;
        qsizetype at = -1;
        if (found.size() < 8) {
            at = indexOf(id);
        } else {
            if (ticketAt.isEmpty()) {
                ticketAt.reserve(tickets.size());
                for (qsizetype i = tickets.size() - 1; i >= 0; --i) ticketAt.insert(tickets.at(i).id, i);
            }
            at = ticketAt.value(id, -1);
        }
        found.insert(id, at);
        return at;
    };
    lastChanged_.clear();
    lastMarked_.clear();
    // Per ticket, its messages by id, for read marks beyond the first few of a burst.
    QHash<qsizetype, QHash<QString, qsizetype>> messageAt;
    QHash<qsizetype, int> marksSeen;
    // Tickets that took messages or another status: each is placed once, at the end.
    QList<qsizetype> grown;
    bool changed = false, reload = false;
    for (const QJsonObject& frame : frames) {
        const QString type = frame.value(u"type"_s).toString();
        const QJsonValue data = frame.value(u"data"_s);
        if (type == u"ticket_created"_s) {
            reload = true;
            continue;
        }
        if (type == u"ticket_updated"_s) {
            // The new status shows at once (the ticket moves to its group, with the others of the
            // burst, at the end); the reload brings the rest.
            reload = true;
            const QJsonObject d = data.toObject();
            const QJsonValue status = d.value(u"status"_s);
            const qsizetype at = status.isString() ? find(d.value(u"ticketId"_s).toString()) : -1;
            if (at < 0) continue;
            const TicketStatus newStatus = enumFromJson<TicketStatus>(status);
            if (tickets.at(at).status == newStatus) continue;
            tickets[at].status = newStatus;
            if (!grown.contains(at)) grown.append(at);
            lastChanged_.insert(tickets.at(at).id);
            changed = true;
            continue;
        }
        if (type == u"ticket_message"_s) {
            if (!data.isObject()) continue;
            TicketMessage message;
            try {
                message = TicketMessage::fromJson(data.toObject());
            } catch (const std::exception& e) {
                qWarning().noquote() << "[TicketList] chat message did not decode:" << errorText(e);
                reload = true;
                continue;
            }
            const qsizetype at = find(message.ticketId);
            if (at < 0 || holdsMessage(tickets.at(at), message)) continue;
            Ticket& ticket = tickets[at];
            ticket.messages.append(std::move(message));
            if (ticket.messages.size() > 1 && ticket.messages.last().createdAt < ticket.messages.at(ticket.messages.size() - 2).createdAt)
                sortMessages(ticket.messages);
            messageAt.remove(at);
            if (!grown.contains(at)) grown.append(at);
            lastChanged_.insert(ticket.id);
            changed = true;
            continue;
        }
        if (type == u"message_read"_s) {
            const QJsonObject d = data.toObject();
            const QJsonValue ticketId = d.value(u"ticketId"_s), messageId = d.value(u"messageId"_s), readAt = d.value(u"readAt"_s);
            if (!ticketId.isString() || !messageId.isString() || !readAt.isString()) continue;
            const QDateTime when = parseIsoInstant(readAt.toString());
            if (!when.isValid()) {
                qWarning().noquote() << "[TicketList] read mark with an unreadable instant:" << readAt.toString().left(64);
                continue;
            }
            const qsizetype at = find(ticketId.toString());
            const QString id = messageId.toString();
            const auto keepAhead = [&] {
                if (marksAhead_.size() < kMostMarks) marksAhead_.insert(id, when);
            };
            if (at < 0) {
                keepAhead();
                continue;
            }
            QList<TicketMessage>& messages = tickets[at].messages;
            qsizetype index = -1;
            if (++marksSeen[at] <= 8) {
                // The newest messages first: those are the ones read as they come.
                for (qsizetype i = messages.size() - 1; i >= 0 && index < 0; --i)
                    if (messages.at(i).id == id) index = i;
            } else {
                auto table = messageAt.find(at);
                if (table == messageAt.end()) {
                    table = messageAt.insert(at, {});
                    table->reserve(messages.size());
                    for (qsizetype i = 0; i < messages.size(); ++i) table->insert(messages.at(i).id, i);
                }
                index = table->value(id, -1);
            }
            if (index < 0) keepAhead();
            if (index < 0 || messages.at(index).readAt == when) continue;
            messages[index].readAt = when;
            replaceSelected(tickets.at(at));
            lastChanged_.insert(tickets.at(at).id);
            lastMarked_.insert(tickets.at(at).id);
            changed = true;
            continue;
        }
        if (type == u"ticket_read"_s) {
            if (!data.isObject()) continue;
            Ticket received;
            try {
                received = Ticket::fromJson(data.toObject());
            } catch (const std::exception&) {
                continue;
            }
            const qsizetype at = find(received.id);
            if (at < 0) continue;
            Ticket copy = tickets.at(at);
            // Messages found by id: a long conversation read at once is not compared pair by pair.
            QHash<QString, qsizetype> held;
            held.reserve(copy.messages.size());
            for (qsizetype i = copy.messages.size() - 1; i >= 0; --i) held.insert(copy.messages.at(i).id, i);
            bool any = false;
            for (const TicketMessage& incoming : received.messages) {
                const auto it = held.constFind(incoming.id);
                if (it == held.constEnd() || copy.messages.at(*it) == incoming) continue;
                copy.messages[*it] = incoming;
                any = true;
            }
            if (!any) continue;
            tickets[at] = copy;
            messageAt.remove(at);
            replaceSelected(copy);
            lastChanged_.insert(copy.id);
            lastMarked_.insert(copy.id);
            changed = true;
        }
    }
    // Each ticket that took messages moves to its place once; many of them, one sort.
    if (grown.size() > 8) {
        for (qsizetype at : std::as_const(grown)) replaceSelected(tickets.at(at));
        ticket_rules::sortTickets(tickets);
    } else {
        QStringList ids;
        for (qsizetype at : std::as_const(grown)) ids.append(tickets.at(at).id);
        for (const QString& id : std::as_const(ids)) {
            const qsizetype at = indexOf(id);
            replaceSelected(tickets.at(at));
            ticket_rules::placeTicket(tickets, at);
        }
    }
    if (reload) return changed ? Effect::changedAndReload : Effect::reload;
    return changed ? Effect::changed : Effect::none;
}

bool TicketListState::takeFromChat(const Ticket& ticket)
{
    const qsizetype at = indexOf(ticket.id);
    if (at < 0) return false;
    ++revision_;
    Ticket taken = ticket;
    // The conversation hands over its newest page: what is older stays as the list had it.
    if (!taken.messages.isEmpty()) {
        const TicketMessage& oldest = taken.messages.first();
        QList<TicketMessage> older;
        for (const TicketMessage& m : tickets.at(at).messages)
            if (m.createdAt < oldest.createdAt && !holdsMessage(taken, m.id)) older.append(m);
        if (!older.isEmpty()) taken.messages = older + taken.messages;
        // A copy the chat loaded before its read marks landed does not make them unread again.
        keepReadMarks(tickets.at(at), taken);
    }
    tickets[at] = taken;
    replaceSelected(taken);
    ticket_rules::sortTickets(tickets);
    return true;
}

bool TicketListState::keepHeldChanges(const QList<Ticket>& held, QList<Ticket>& loaded)
{
    if (held.isEmpty()) return false;
    QHash<QString, qsizetype> heldAt;
    heldAt.reserve(held.size());
    for (qsizetype i = 0; i < held.size(); ++i) heldAt.insert(held.at(i).id, i);
    bool kept = false;
    for (Ticket& fresh : loaded) {
        const auto it = heldAt.constFind(fresh.id);
        if (it == heldAt.constEnd()) continue;
        const Ticket& mine = held.at(*it);
        if (mine.updatedAt > fresh.updatedAt) {
            fresh = mine;
            kept = true;
            continue;
        }
        // The same messages (the reply's ticket is the list's own copy): nothing came live.
        if (!fresh.messages.isSharedWith(mine.messages) && keepLiveChanges(mine, fresh)) kept = true;
    }
    return kept;
}

bool TicketListState::applyLoaded(QList<Ticket> loaded)
{
    ++revision_;
    bool kept = false;
    for (Ticket& fresh : loaded) {
        // Read without copying the messages; only a message that takes a mark is written.
        for (qsizetype i = 0; !marksAhead_.isEmpty() && i < fresh.messages.size(); ++i) {
            if (fresh.messages.at(i).readAt) continue;
            if (const auto mark = marksAhead_.constFind(fresh.messages.at(i).id); mark != marksAhead_.constEnd()) {
                fresh.messages[i].readAt = *mark;
                kept = true;
            }
        }
    }
    if (keepHeldChanges(tickets, loaded)) kept = true;
    marksAhead_.clear();
    // The list it replaces is freed on a worker.
    freeOffThread(std::exchange(tickets, std::move(loaded)));
    ticket_rules::sortTickets(tickets);
    loadTaken();
    return kept;
}

void TicketListState::loadTaken()
{
    if (selected) {
        const qsizetype at = indexOf(selected->id);
        if (at >= 0) replaceSelected(tickets.at(at));
    }
    loading = false;
    error.reset();
}

bool TicketListState::takeMerged(QList<Ticket>& merged, quint64 askedAt)
{
    if (askedAt != revision_ || !marksAhead_.isEmpty()) return false;
    ++revision_;
    // Already in order; the list it replaces is freed on a worker.
    freeOffThread(std::exchange(tickets, std::move(merged)));
    loadTaken();
    return true;
}

bool TicketListState::keepLiveChanges(const Ticket& mine, Ticket& fresh)
{
    bool kept = keepReadMarks(mine, fresh);
    // Messages that arrived live after the reply was written: the list's from the reply's update
    // time on that the reply does not hold. Both conversations are in time order, so each is
    // looked for among the reply's messages of its time on (the newest first), not through all.
    QList<TicketMessage> live;
    for (qsizetype i = mine.messages.size() - 1; i >= 0 && !(mine.messages.at(i).createdAt < fresh.updatedAt); --i)
        if (!holdsMessage(fresh, mine.messages.at(i))) live.prepend(mine.messages.at(i));
    if (live.isEmpty()) return kept;
    const bool inOrder = fresh.messages.isEmpty() || !(live.first().createdAt < fresh.messages.last().createdAt);
    fresh.messages.append(std::move(live));
    if (!inOrder) sortMessages(fresh.messages);
    return true;
}

bool TicketListState::keepReadMarks(const Ticket& mine, Ticket& fresh)
{
    // Read marks that arrived live after the backend wrote its reply: looked up by id only when
    // the reply lacks a mark that the list holds, so a ticket whose marks agree costs no lookups.
    QHash<QString, QDateTime> readHere;
    bool looked = false, kept = false;
    for (qsizetype i = 0; i < fresh.messages.size(); ++i) {
        if (fresh.messages.at(i).readAt) continue;
        if (!looked) {
            looked = true;
            for (const TicketMessage& old : mine.messages)
                if (old.readAt) readHere.insert(old.id, *old.readAt);
        }
        if (readHere.isEmpty()) break;
        const auto mark = readHere.constFind(fresh.messages.at(i).id);
        if (mark != readHere.constEnd()) {
            fresh.messages[i].readAt = *mark;
            kept = true;
        }
    }
    return kept;
}

}  // namespace orvo
