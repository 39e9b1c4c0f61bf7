#include "support/support_api.h"

#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/json_reader.h"
#include "core/off_thread.h"
#include "core/reply_decoding.h"
#include "support/ticket_list_rules.h"
#include "support/ticket_list_state.h"
#include "core/url_encoding.h"
#include "core/wire_enum.h"

#include <QJsonDocument>

#include <algorithm>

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

namespace {

// Copies of one person (a requester, an assignee, the author of many messages) in a list share one
// copy's data: thousands of messages by a few people otherwise hold a name, an address and an id
// each.
class People {
public:
    void share(User& person)
    {
        const auto known = byId_.constFind(person.id);
        if (known == byId_.constEnd()) byId_.insert(person.id, person);
        else if (*known == person) person = *known;
    }

private:
    QHash<QString, User> byId_;
};

// A ticket as the list keeps it: its messages oldest first (a message delivered again is looked for
// by its time), its people and its messages' ticket id shared.
void settle(Ticket& t, People& people)
{
    const auto byTime = [](const TicketMessage& a, const TicketMessage& b) { return a.createdAt < b.createdAt; };
    if (!std::is_sorted(t.messages.cbegin(), t.messages.cend(), byTime)) std::stable_sort(t.messages.begin(), t.messages.end(), byTime);
    people.share(t.createdBy);
    if (t.assignedTo) people.share(*t.assignedTo);
    for (TicketMessage& m : t.messages) {
        people.share(m.author);
        if (m.ticketId == t.id) m.ticketId = t.id;
    }
}

TicketList listed(QList<Ticket> tickets, const QList<Ticket>& held, const TicketRowsFor& rowsFor, const QList<TicketRowEntry>& heldRows)
{
    ticket_rules::sortTickets(tickets);
    QHash<QString, qsizetype> heldAt;
    heldAt.reserve(held.size());
    for (qsizetype i = 0; i < held.size(); ++i) heldAt.insert(held.at(i).id, i);
    for (Ticket& t : tickets) {
        const qsizetype at = heldAt.value(t.id, -1);
        if (at >= 0 && held.at(at) == t) t = held.at(at);
    }
    // What the list held that the reply lacks (messages and read marks that came live, a copy
    // newer than the reply's) is kept as the list keeps it: while the list does not change, the
    // window then takes the tickets as they are.
    if (TicketListState::keepHeldChanges(held, tickets)) ticket_rules::sortTickets(tickets);
    TicketRowsHandover rows = handOverTicketRows(tickets, rowsFor, heldRows);
    return TicketList{std::move(tickets), std::move(rows)};
}

// The tickets of a list read from the reply's text one ticket at a time: only one ticket's document
// stands at once, never the whole list's. Nothing for a text this reading does not take as it
// stands (not strict JSON, no list where it is looked for, a ticket that does not decode, a name
// written with escapes): readTicketList reads that one whole, as it always did, and says what is
// wrong with it.
std::optional<QList<Ticket>> ticketsOfText(const QByteArray& utf8)
{
    try {
        json::Reader reader(utf8);
        QList<Ticket> tickets;
        People people;
        const auto readList = [&reader, &tickets, &people] {
            reader.beginArray();
            while (reader.nextElement()) {
                if (reader.peek() != json::Reader::Kind::object) return false;
                const QByteArrayView text = reader.skipValueText();
                const QJsonDocument one = QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), text.size()));
                if (!one.isObject()) return false;
                settle(tickets.emplaceBack(Ticket::fromJson(one.object())), people);
            }
            return true;
        };
        if (reader.peek() == json::Reader::Kind::array) {
            if (!readList()) return std::nullopt;
        } else if (reader.peek() == json::Reader::Kind::object) {
            reader.beginObject();
            bool found = false;
            QByteArrayView name;
            bool escaped = false;
            while (reader.nextMember(&name, &escaped)) {
                if (escaped) return std::nullopt;
                if (name != QByteArrayView("data")) {
                    reader.skipValue();
                    continue;
                }
                if (found || reader.peek() != json::Reader::Kind::array || !readList()) return std::nullopt;
                found = true;
            }
            if (!found) return std::nullopt;
        } else {
            return std::nullopt;
        }
        reader.finish();
        return tickets;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

TicketList readTicketList(const QJsonObject& reply, const QList<Ticket>& held, const TicketRowsFor& rowsFor,
                          const QList<TicketRowEntry>& heldRows)
{
    const QJsonValue list = reply.value(u"data"_s);
    if (!list.isArray()) throw FormatException(u"The ticket list is not a list"_s);
    QList<Ticket> tickets;
    const QJsonArray items = list.toArray();
    tickets.reserve(items.size());
    People people;
    for (const QJsonValue& item : items) {
        if (!item.isObject()) throw FormatException(u"A ticket of the list is not an object"_s);
        settle(tickets.emplaceBack(Ticket::fromJson(item.toObject())), people);
    }
    return listed(std::move(tickets), held, rowsFor, heldRows);
}

TicketList readTicketList(const ApiService::RawReply& reply, const QList<Ticket>& held, const TicketRowsFor& rowsFor,
                          const QList<TicketRowEntry>& heldRows)
{
    if (reply.body.isEmpty()) return readTicketList(QJsonObject(), held, rowsFor, heldRows);
    const QByteArray utf8 = ApiService::utf8Body(reply);
    if (std::optional<QList<Ticket>> tickets = ticketsOfText(utf8)) return listed(std::move(*tickets), held, rowsFor, heldRows);
    const std::optional<QJsonValue> json = ApiService::parseJson(utf8);
    if (!json) ApiService::throwInvalidResponse();
    return readTicketList(json->isObject() ? json->toObject() : QJsonObject{{u"data"_s, *json}}, held, rowsFor, heldRows);
}

QCoro::Task<TicketList> listTickets(ApiService& api, QString search, QList<Ticket> held, TicketRowsFor rowsFor,
                                    QList<TicketRowEntry> heldRows)
{
    ApiService::RawReply reply = co_await api.getText(ticket_rules::listPath(search));
    // Thousands of tickets with their messages are read straight from the reply's text, put in list
    // order, compared with the held ones and made into the rows to show off the window; the worker
    // lets go of the reply's bytes.
    auto read = [reply = std::move(reply), held = std::move(held), rowsFor = std::move(rowsFor),
                 heldRows = std::move(heldRows)]() mutable {
        const ApiService::RawReply whole = std::exchange(reply, {});
        return readTicketList(whole, std::exchange(held, {}), rowsFor, std::exchange(heldRows, {}));
    };
    co_return co_await offThread(std::move(read));
}

QCoro::Task<void> createTicket(ApiService& api, JsonBody body, RequestScope* scope)
{
    co_await api.post(u"/api/tickets"_s, std::move(body), scope);
}

QCoro::Task<std::optional<QString>> findInOwnTickets(ApiService& api, std::function<std::optional<QString>(const QJsonArray&)> find,
                                                     RequestScope* scope)
{
    ApiService::RawReply reply = co_await api.getText(ticket_rules::listPath(QString()), scope);
    const auto decode = [find = std::move(find)](const QJsonObject& reply) {
        const QJsonValue list = reply.value(u"data"_s);
        if (!list.isArray()) throw FormatException(u"The ticket list is not a list"_s);
        return find(list.toArray());
    };
    co_return co_await decodeOffThread(std::move(reply), decode);
}

}  // namespace orvo::support_api
