/*
 * Answers three routes without asking for a session: reading an attendee's record, recording
 * image-rights consent, and reading an event's invitation. Both attendee routes find their target
 * with attendeeByCode and refuse bookings that offered rejects. The consent route writes through
 * the pointer that lookup returns, so a later read of the record shows the change. The event route
 * works on copies and assembles its answer from the booking, its agenda blocks and the fields
 * BookingEndpoints::completed supplies.
 */
#include "public_endpoints.h"

#include "booking_endpoints.h"
#include "endpoint_support.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"

#include <QJsonArray>

#include <algorithm>

namespace orvo::standin {

using namespace Qt::StringLiterals;
using namespace support;

namespace {

// The stored booking and the index of the attendee whose id or short code is `code`.
std::optional<std::pair<QJsonObject*, qsizetype>> attendeeByCode(StandInBackend& backend, const QString& code)
{
    for (const QJsonObject& booking : backend.data().bookings.all()) {
        const QJsonArray attendees = booking.value(u"attendees"_s).toArray();
        for (qsizetype i = 0; i < attendees.size(); ++i) {
            const QJsonObject a = attendees.at(i).toObject();
            if (a.value(u"id"_s).toString() == code || a.value(u"shortCode"_s).toString() == code) {
                // The loop sees bookings as const, so the match is looked up again by booking id
                // to get a pointer that can be written through. Use that pointer at once: adding
                // or removing bookings may invalidate it.
                if (QJsonObject* stored = backend.data().bookings.find(booking.value(u"id"_s).toString()))
                    return std::make_pair(stored, i);
            }
        }
    }
    return std::nullopt;
}

bool offered(const QJsonObject& booking)
{
    // Every status except these two passes, including a missing one, so a booking still waiting
    // for approval is served as well.
    const QString status = booking.value(u"status"_s).toString();
    return status != u"CANCELLED"_s && status != u"NOT_APPROVED"_s;
}

} // namespace

void PublicEndpoints::install(StandInBackend& backend)
{
    backend.route("GET", u"/api/bookings/attendee/{code}"_s, [&backend](const Request& request) {
        const auto found = attendeeByCode(backend, request.params.value(u"code"_s));
        // A withdrawn booking gets the same answer as an unknown code, so the caller can't tell
        // the two apart.
        if (!found || !offered(*found->first))
            return notFound(u"Attendee"_s);
        const QJsonObject& booking = *found->first;
        QJsonObject record = booking.value(u"attendees"_s).toArray().at(found->second).toObject();
        record.remove(u"email"_s);  // nobody's address on a public page
        // Reading through toBool turns a missing or null consent into false, so the answer carries
        // a real boolean in every case.
        record.insert(u"imageRightsAccepted"_s, record.value(u"imageRightsAccepted"_s).toBool());
        QJsonObject visit;
        // Inserting an undefined value into a QJsonObject leaves the key out, so a field the
        // booking lacks is absent from the visit rather than null.
        for (const QString& key : {u"id"_s, u"companyName"_s, u"date"_s, u"startTime"_s, u"duration"_s})
            visit.insert(key, booking.value(key));
        record.insert(u"booking"_s, visit);
        return Response::json(record);
    });

    backend.route("POST", u"/api/bookings/attendee/{code}/image-rights"_s, [&backend](const Request& request) {
        const auto found = attendeeByCode(backend, request.params.value(u"code"_s));
        if (!found || !offered(*found->first))
            return notFound(u"Attendee"_s);
        // toArray and toObject return copies, so the changed attendee has to be put back into the
        // array and the array back into the stored booking. Without both steps the consent would
        // be lost. Posting again succeeds and renews the time.
        QJsonArray attendees = found->first->value(u"attendees"_s).toArray();
        QJsonObject a = attendees.at(found->second).toObject();
        a.insert(u"imageRightsAccepted"_s, true);
        a.insert(u"imageRightsAcceptedAt"_s, isoNow());
        attendees.replace(found->second, a);
        found->first->insert(u"attendees"_s, attendees);
        return Response::json(QJsonObject{{u"success"_s, true}});
    });

    backend.route("GET", u"/api/public/event/{code}"_s, [&backend](const Request& request) {
        const QString code = request.params.value(u"code"_s);
        std::optional<QJsonObject> event;
        // The first approved event whose public code or id matches wins. The approval test is part
        // of the match, so an event in another status is reported as not found.
        for (const QJsonObject& b : backend.data().bookings.all()) {
            if (b.value(u"kind"_s).toString() == u"EVENT"_s && b.value(u"status"_s).toString() == u"APPROVED"_s
                && (b.value(u"publicCode"_s).toString() == code || b.value(u"id"_s).toString() == code)) {
                event = b;
                break;
            }
        }
        if (!event)
            return notFound(u"Event"_s);
        const QString id = event->value(u"id"_s).toString();
        QList<QJsonObject> blocks = backend.data().agendaBlocks.filtered(
            [&](const QJsonObject& block) { return block.value(u"bookingId"_s).toString() == id; });
        // Date and start time are joined and compared as text, which follows time order only while
        // both are zero-padded: "2030-05-0409:30" sorts before "2030-05-0410:00", but
        // "2030-05-049:30" would sort after it. Blocks with equal keys keep their stored order.
        std::stable_sort(blocks.begin(), blocks.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a.value(u"date"_s).toString() + a.value(u"startTime"_s).toString()
                < b.value(u"date"_s).toString() + b.value(u"startTime"_s).toString();
        });
        // Each block is copied field by field, so anything else stored on it stays out of the
        // answer. An owner area that is not a text becomes null.
        QJsonArray agenda;
        for (const QJsonObject& block : blocks)
            agenda.append(QJsonObject{{u"date"_s, block.value(u"date"_s)},
                                      {u"startTime"_s, block.value(u"startTime"_s)},
                                      {u"endTime"_s, block.value(u"endTime"_s)},
                                      {u"title"_s, block.value(u"title"_s)},
                                      {u"ownerArea"_s, block.value(u"ownerArea"_s).isString() ? block.value(u"ownerArea"_s)
                                                                                             : QJsonValue(QJsonValue::Null)}});
        const QJsonObject full = BookingEndpoints::completed(backend, *event);
        const QJsonArray dates = full.value(u"eventDates"_s).toArray();
        // The company name stands in when the event name is missing or null. An event name that is
        // an empty text is still a text, so it is kept.
        QJsonObject out{{u"title"_s, full.value(u"eventName"_s).toString(full.value(u"companyName"_s).toString())},
                        {u"date"_s, full.value(u"date"_s)},
                        {u"startTime"_s, full.value(u"startTime"_s)},
                        {u"endTime"_s, full.value(u"endTime"_s)},
                        {u"agenda"_s, agenda}};
        // The end date appears only for events of several days: with three dates it is the third,
        // with one date the key is left out. The last entry is taken as listed, without sorting.
        if (dates.size() > 1)
            out.insert(u"endDate"_s, dates.last());
        return Response::json(out);
    });
}

} // namespace orvo::standin
