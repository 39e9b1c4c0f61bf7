// Booking lists read straight from the reply's bytes (json::Reader, readBookingList) against the
// reading through QJsonDocument and Booking::fromJson. Input: a reply body.
//  - What the reader reads, QJsonDocument reads too, to the same value (numbers as doubles).
//  - readBookingList gives the same bookings, the same unreadable elements with the same ids and
//    errors, and the same failures of the strict list readers, as the reading it replaces.
//  - The calendar's lean reading (BookingFields::calendar) reads and fails as the whole one, and
//    keeps the members the calendar uses as the whole one reads them.
#include "fuzz_support.h"
#include "bookings/booking_list.h"
#include "core/api_service.h"
#include "core/json_fields.h"
#include "core/json_reader.h"

using namespace orvo;
using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

namespace {

QJsonValue asDoubles(const QJsonValue& v)
{
    if (v.isDouble()) return v.toDouble();
    if (v.isArray()) {
        QJsonArray out;
        for (const QJsonValue& e : v.toArray()) out.append(asDoubles(e));
        return out;
    }
    if (v.isObject()) {
        QJsonObject out;
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) out.insert(it.key(), asDoubles(it.value()));
        return out;
    }
    return v;
}

template <typename F>
QString failureOf(F call)
{
    try {
        call();
    } catch (...) {
        return errorText(std::current_exception());
    }
    return u"<none>"_s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = fuzz::bytes(data, size);
    const std::optional<QJsonValue> parsed = ApiService::parseJson(body);

    // The reader against QJsonDocument.
    try {
        json::Reader reader(body);
        const QJsonValue value = reader.readValue();
        reader.finish();
        if (!parsed) fuzz::failure("the reader read what QJsonDocument refuses");
        if (asDoubles(value) != asDoubles(*parsed)) fuzz::failure("the reader read another value than QJsonDocument");
    } catch (const json::Reader::Error& e) {
        if (e.offset() < 0 || e.offset() > body.size()) fuzz::failure("an error offset outside the text");
    }

    // The list against the reading it replaces.
    const BookingListRead read = readBookingList(body);
    const QJsonObject reply = !parsed ? QJsonObject() : parsed->isObject() ? parsed->toObject() : QJsonObject{{u"data"_s, *parsed}};
    const bool json = body.isEmpty() || parsed.has_value();
    if (read.json != json) fuzz::failure("JSON or not: the readers disagree");
    const QJsonValue list = reply.value(u"bookings"_s);
    if (read.hasList != list.isArray()) fuzz::failure("the list: the readers disagree");
    qsizetype index = 0, booking = 0, unreadable = 0;
    for (const QJsonValue& item : list.toArray()) {
        try {
            const Booking b = Booking::fromJson(item.toObject());
            if (booking >= read.bookings.size() || !(read.bookings[booking] == b)) fuzz::failure("a booking read otherwise");
            ++booking;
        } catch (const std::exception&) {
            if (unreadable >= read.unreadable.size()) fuzz::failure("an unreadable booking read");
            const BookingListRead::Unreadable& u = read.unreadable[unreadable];
            if (u.index != index || u.object != item.isObject() || u.id != item.toObject().value(u"id"_s).toString()
                || errorText(u.error) != errorText(std::current_exception()))
                fuzz::failure("an unreadable booking told otherwise");
            ++unreadable;
        }
        ++index;
    }
    if (booking != read.bookings.size() || unreadable != read.unreadable.size()) fuzz::failure("more elements read");

    // The strict readers' failures.
    const auto before = [&](auto decode) {
        return failureOf([&] {
            if (!json) ApiService::throwInvalidResponse();
            decode();
        });
    };
    if (failureOf([&] { BookingListRead(read).takeAll(BookingListRead::Rule::listOptional); })
        != before([&] {
               for (const QJsonValue v : reply.value(u"bookings"_s).toArray()) (void)Booking::fromJson(v.toObject());
           }))
        fuzz::failure("the approvals queue's failure differs");
    if (failureOf([&] { BookingListRead(read).takeAll(BookingListRead::Rule::listRequired); })
        != before([&] {
               (void)json::objectList<Booking>(json::requiredList(reply, "bookings"_L1), "bookings"_L1, &Booking::fromJson);
           }))
        fuzz::failure("the calendar's failure differs");

    // The calendar's lean reading against the whole one.
    const BookingListRead lean = readBookingList(body, BookingFields::calendar);
    if (lean.json != read.json || lean.hasList != read.hasList || lean.slowReads != read.slowReads
        || lean.bookings.size() != read.bookings.size() || lean.unreadable.size() != read.unreadable.size())
        fuzz::failure("the lean reading read another list");
    for (qsizetype i = 0; i < lean.bookings.size(); ++i) {
        const Booking& l = lean.bookings[i];
        const Booking& w = read.bookings[i];
        if (l.id != w.id || l.date != w.date || l.startTime != w.startTime || l.duration != w.duration || l.status != w.status
            || l.engagementType != w.engagementType || l.kind != w.kind || l.companyName != w.companyName
            || l.interestArea != w.interestArea || l.expectedAttendees != w.expectedAttendees)
            fuzz::failure("the lean reading kept a calendar member otherwise");
    }
    for (qsizetype i = 0; i < lean.unreadable.size(); ++i)
        if (lean.unreadable[i].index != read.unreadable[i].index || lean.unreadable[i].id != read.unreadable[i].id
            || errorText(lean.unreadable[i].error) != errorText(read.unreadable[i].error))
            fuzz::failure("the lean reading told an unreadable booking otherwise");
    return 0;
}
