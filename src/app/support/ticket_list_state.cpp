#include "support/ticket_list_state.h"

#include "core/api_errors.h"
#include "core/off_thread.h"
#include "core/wire_format.h"
#include "support/ticket_list_rules.h"

#include <QDebug>
#include <QSet>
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

bool holdsMessage(const Ticket& ticket, const QString& messageId)
{
    return std::any_of(ticket.messages.cbegin(), ticket.messages.cend(),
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

void TicketListState::replaceSelected(const Ticket& ticket)
{
    if (selected && selected->id == ticket.id) selected = ticket;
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
        Ticket& changed = tickets[at];
        for (TicketMessage& m : changed.messages) {
            if (m.id != messageId.toString()) continue;
            if (m.readAt == when) return Effect::none;
            m.readAt = when;
            replaceSelected(changed);
            return Effect::changed;
        }
        return Effect::none;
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
        bool any = false;
        for (const TicketMessage& incoming : received.messages) {
            for (TicketMessage& m : changed.messages) {
                if (m.id != incoming.id) continue;
                if (!(m == incoming)) {
                    m = incoming;
                    any = true;
                }
                break;
            }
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
    for (qsizetype i = 0; i < tickets.size(); ++i) held.insert(tickets.at(i).id, i);
    for (Ticket& fresh : loaded) {
        const auto it = held.constFind(fresh.id);
        if (it == held.constEnd()) continue;
        const Ticket& mine = tickets.at(*it);
        if (mine.updatedAt > fresh.updatedAt) {
            fresh = mine;
            continue;
        }
        // Messages and read marks that arrived live after the backend wrote its reply.
        QSet<QString> inReply;
        for (TicketMessage& m : fresh.messages) {
            inReply.insert(m.id);
            if (m.readAt) continue;
            for (const TicketMessage& old : mine.messages)
                if (old.id == m.id && old.readAt) m.readAt = old.readAt;
        }
        bool added = false;
        for (const TicketMessage& old : mine.messages) {
            if (inReply.contains(old.id) || old.createdAt < fresh.updatedAt) continue;
            fresh.messages.append(old);
            added = true;
        }
        if (added) sortMessages(fresh.messages);
    }
    // The list it replaces is freed on a worker.
    freeOffThread(std::exchange(tickets, std::move(loaded)));
    ticket_rules::sortTickets(tickets);
    if (selected) {
        const qsizetype at = indexOf(selected->id);
        if (at >= 0) selected = tickets.at(at);
    }
    loading = false;
    error.reset();
}

}  // namespace orvo
