// The ticket list read straight from a reply's text (support_api::readTicketList over a raw reply,
// one ticket at a time) against the reading of the whole document it stands for. Input: the first
// byte picks the reply's character set, the rest is its body.
//  - Both readings end alike: the same tickets in the same order with the same rows, or the same
//    failure.
//  - Read again with the first reading's tickets and rows held (the list on show), the list and its
//    rows are the same (where no two tickets share an id).
#include "fuzz_support.h"
#include "core/api_service.h"
#include "support/support_api.h"

#include <QSet>

using namespace orvo;
using namespace Qt::StringLiterals;

namespace {

const char* const kContentTypes[] = {"application/json", "application/json; charset=utf-8", "application/json; charset=utf-16",
                                     "application/json; charset=iso-8859-1", "text/plain", ""};

struct Outcome {
    QString failure;  // none: read
    support_api::TicketList list;
};

template <typename Read>
Outcome outcomeOf(Read read)
{
    Outcome out;
    try {
        out.list = read();
    } catch (...) {
        out.failure = errorText(std::current_exception());
        if (out.failure.isEmpty()) out.failure = u"<a failure without a text>"_s;
    }
    return out;
}

// The tickets with their people's creation times left out: a person read without one is given the
// time of the reading (User::fromJson), which differs between two readings.
QList<Ticket> withoutPeoplesTimes(QList<Ticket> tickets)
{
    for (Ticket& t : tickets) {
        t.createdBy.createdAt = {};
        if (t.assignedTo) t.assignedTo->createdAt = {};
        for (TicketMessage& m : t.messages) m.author.createdAt = {};
    }
    return tickets;
}

bool sameRows(const TicketRowsHandover& a, const TicketRowsHandover& b)
{
    if (!(a.madeFor == b.madeFor) || a.entries.size() != b.entries.size() || a.shown.rows != b.shown.rows
        || a.shown.archivedCount != b.shown.archivedCount)
        return false;
    for (qsizetype i = 0; i < a.entries.size(); ++i)
        if (!(a.entries[i].row == b.entries[i].row) || a.entries[i].archived != b.entries[i].archived) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    ApiService::RawReply reply;
    reply.status = 200;
    reply.contentType = kContentTypes[data[0] % (sizeof(kContentTypes) / sizeof(kContentTypes[0]))];
    reply.body = fuzz::bytes(data + 1, size - 1);

    // For whom the rows are made: the first ticket's requester, in the staff inbox when the input's
    // length is odd, with a filter of the first ticket's title's first letters.
    TicketRowsFor rowsFor;
    const Outcome streamed = outcomeOf([&] { return support_api::readTicketList(reply, {}, rowsFor); });
    if (streamed.failure.isEmpty() && !streamed.list.tickets.isEmpty()) {
        const Ticket& first = streamed.list.tickets.first();
        rowsFor.viewerId = first.createdBy.id;
        rowsFor.staffInbox = size % 2 == 1;
        rowsFor.filter = first.title.left(2).toLower();
        rowsFor.archivedOpen = size % 3 == 0;
    }

    const Outcome read = outcomeOf([&] { return support_api::readTicketList(reply, {}, rowsFor); });
    const Outcome whole = outcomeOf([&] {
        if (reply.body.isEmpty()) return support_api::readTicketList(QJsonObject(), {}, rowsFor);
        const std::optional<QJsonValue> json = ApiService::parseJson(ApiService::utf8Body(reply));
        if (!json) ApiService::throwInvalidResponse();
        return support_api::readTicketList(json->isObject() ? json->toObject() : QJsonObject{{u"data"_s, *json}}, {}, rowsFor);
    });
    if (read.failure != whole.failure) fuzz::failure("the readings fail otherwise");
    if (!read.failure.isEmpty()) return 0;
    if (withoutPeoplesTimes(read.list.tickets) != withoutPeoplesTimes(whole.list.tickets)) fuzz::failure("the readings read other tickets");
    if (!sameRows(read.list.rows, whole.list.rows)) fuzz::failure("the readings made other rows");

    // Again, with what the first reading gave on show (a ticket is known by its id: a list that
    // names one twice has a held copy stand for either).
    QSet<QString> ids;
    for (const Ticket& t : read.list.tickets) ids.insert(t.id);
    if (ids.size() != read.list.tickets.size()) return 0;
    const Outcome again = outcomeOf([&] { return support_api::readTicketList(reply, read.list.tickets, rowsFor, read.list.rows.entries); });
    if (!again.failure.isEmpty()) fuzz::failure("a list read once fails when read again");
    if (withoutPeoplesTimes(again.list.tickets) != withoutPeoplesTimes(read.list.tickets))
        fuzz::failure("a list read again with itself on show changed");
    if (!sameRows(again.list.rows, read.list.rows)) fuzz::failure("the rows of a list read again changed");
    return 0;
}
