#include "support/ticket_list_state.h"

#include "core/api_errors.h"
#include "core/off_thread.h"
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

TicketListState::Effect TicketListState::applyFrame(const QJsonObject& frame)
{
    const QString type = frame.value(u"type"_s).toString();
    const QJsonValue data = frame.value(u"data"_s);
    if (type == u"ticket_created"_s || type == u"ticket_updated"_s) return Effect::reload;
    if (type == u"ticket_message"_s) {
        if (!data.isObject()) return Effect::none;
        TicketMessage message;
        try {
            message = TicketMessage::fromJson(data.toObject());
        } catch (const std::exception& e) {
            qWarning().noquote() << "[TicketList] chat message did not decode:" << errorText(e);
            return Effect::reload;
        }
        const qsizetype at = indexOf(message.ticketId);
        if (at < 0 || holdsMessage(tickets.at(at), message.id)) return Effect::none;
        Ticket& changed = tickets[at];
        changed.messages.append(message);
        if (changed.messages.size() > 1 && message.createdAt < changed.messages.at(changed.messages.size() - 2).createdAt)
            sortMessages(changed.messages);
        replaceSelected(changed);
        ticket_rules::placeTicket(tickets, at);
        return Effect::changed;
    }
    if (type == u"message_read"_s) {
        const QJsonObject d = data.toObject();
        const QJsonValue ticketId = d.value(u"ticketId"_s), messageId = d.value(u"messageId"_s), readAt = d.value(u"readAt"_s);
        if (!ticketId.isString() || !messageId.isString() || !readAt.isString()) return Effect::none;
        const QDateTime when = parseIsoInstant(readAt.toString());
        if (!when.isValid()) {
            qWarning().noquote() << "[TicketList] read mark with an unreadable instant:" << readAt.toString().left(64);
            return Effect::none;
        }
        const qsizetype at = indexOf(ticketId.toString());
        if (at < 0) return Effect::none;
        // The newest messages first: those are the ones read as they come.
        const QString id = messageId.toString();
        const QList<TicketMessage>& messages = tickets.at(at).messages;
        const auto found = std::find_if(messages.crbegin(), messages.crend(), [&id](const TicketMessage& m) { return m.id == id; });
        if (found == messages.crend() || found->readAt == when) return Effect::none;
        const qsizetype index = messages.crend() - found - 1;
        Ticket& changed = tickets[at];
        changed.messages[index].readAt = when;
        replaceSelected(changed);
        return Effect::changed;
    }
    if (type == u"ticket_read"_s) {
        if (!data.isObject()) return Effect::none;
        Ticket received;
        try {
            received = Ticket::fromJson(data.toObject());
        } catch (const std::exception&) {
            return Effect::none;
        }
        const qsizetype at = indexOf(received.id);
        if (at < 0) return Effect::none;
        Ticket changed = tickets.at(at);
        // Messages found by id: a long conversation read at once is not compared pair by pair.
        QHash<QString, qsizetype> held;
        held.reserve(changed.messages.size());
        for (qsizetype i = changed.messages.size() - 1; i >= 0; --i) held.insert(changed.messages.at(i).id, i);
        bool any = false;
        for (const TicketMessage& incoming : received.messages) {
            const auto it = held.constFind(incoming.id);
            if (it == held.constEnd() || changed.messages.at(*it) == incoming) continue;
            changed.messages[*it] = incoming;
            any = true;
        }
        if (!any) return Effect::none;
        tickets[at] = changed;
        replaceSelected(changed);
        return Effect::changed;
    }
    return Effect::none;
}

bool TicketListState::takeFromChat(const Ticket& ticket)
{
    const qsizetype at = indexOf(ticket.id);
    if (at < 0) return false;
    Ticket taken = ticket;
    // The conversation hands over its newest page: what is older stays as the list had it.
    if (!taken.messages.isEmpty()) {
        const TicketMessage& oldest = taken.messages.first();
        QList<TicketMessage> older;
        for (const TicketMessage& m : tickets.at(at).messages)
            if (m.createdAt < oldest.createdAt && !holdsMessage(taken, m.id)) older.append(m);
        if (!older.isEmpty()) taken.messages = older + taken.messages;
    }
    tickets[at] = taken;
    replaceSelected(taken);
    ticket_rules::sortTickets(tickets);
    return true;
}

void TicketListState::applyLoaded(QList<Ticket> loaded)
{
    QHash<QString, qsizetype> held;
    held.reserve(tickets.size());
    for (qsizetype i = 0; i < tickets.size(); ++i) held.insert(tickets.at(i).id, i);
    for (Ticket& fresh : loaded) {
        const auto it = held.constFind(fresh.id);
        if (it == held.constEnd()) continue;
        const Ticket& mine = tickets.at(*it);
        if (mine.updatedAt > fresh.updatedAt) {
            fresh = mine;
            continue;
        }
        // The same messages (the reply's ticket is the list's own copy): nothing came live.
        if (!fresh.messages.isSharedWith(mine.messages)) keepLiveChanges(mine, fresh);
    }
    // The list it replaces is freed on a worker.
    freeOffThread(std::exchange(tickets, std::move(loaded)));
    ticket_rules::sortTickets(tickets);
    if (selected) {
        const qsizetype at = indexOf(selected->id);
        if (at >= 0) replaceSelected(tickets.at(at));
    }
    loading = false;
    error.reset();
}

void TicketListState::keepLiveChanges(const Ticket& mine, Ticket& fresh)
{
    // Read marks that arrived live after the backend wrote its reply: looked up by id only when
    // the reply lacks a mark that the list holds, so a ticket whose marks agree costs no lookups.
    QHash<QString, QDateTime> readHere;
    bool looked = false;
    for (qsizetype i = 0; i < fresh.messages.size(); ++i) {
        if (fresh.messages.at(i).readAt) continue;
        if (!looked) {
            looked = true;
            for (const TicketMessage& old : mine.messages)
                if (old.readAt) readHere.insert(old.id, *old.readAt);
        }
        if (readHere.isEmpty()) break;
        const auto mark = readHere.constFind(fresh.messages.at(i).id);
        if (mark != readHere.constEnd()) fresh.messages[i].readAt = *mark;
    }
    // Messages that arrived live after the reply was written: the list's from the reply's update
    // time on that the reply does not hold.
    bool added = false;
    for (const TicketMessage& old : mine.messages) {
        if (old.createdAt < fresh.updatedAt || holdsMessage(fresh, old.id)) continue;
        fresh.messages.append(old);
        added = true;
    }
    if (added) sortMessages(fresh.messages);
}

}  // namespace orvo
