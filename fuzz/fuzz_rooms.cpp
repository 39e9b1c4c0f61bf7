// The rooms screen's availability reply (room_rules::readAvailability) with the figures and the day
// timeline made from its booked slots, and room booking records as the drawer and the cards read
// them (room_booking_record). Input: an availability reply, or a record (one, or a list of them).
#include "fuzz_support.h"
#include "rooms/room_booking_record.h"
#include "rooms/room_rules.h"
#include "session/user.h"

using namespace orvo;

// Reads each object in two ways, as an availability reply and as a room booking record, whichever
// it resembles. A reply that is accepted becomes a table of booked slots, from which the figures
// and the timeline are worked out for each entry. A record is put through the status, stepper,
// permission and text functions. Results with a known range are checked against it, and the rest
// only have to return.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

namespace {

void availability(const QJsonObject& reply)
{
    QString error;
    // The result and the error text go together: an empty optional must come with a reason, and
    // there is then no table to walk.
    const std::optional<room_rules::SlotTable> table = room_rules::readAvailability(reply, &error);
    if (!table) {
        if (error.isEmpty()) fuzz::failure("availability refused without a reason");
        return;
    }
    for (auto it = table->cbegin(); it != table->cend(); ++it) {
        const QList<QJsonObject>& booked = it.value();
        const int free = room_rules::freeHours(booked);
        if (free > 12) fuzz::failure("more free hours than the day has");
        (void)room_rules::freeHoursTone(free);
        const double used = room_rules::usage(booked);
        (void)room_rules::usageTone(used);
        // Asks at every half hour from the day's start, leaving out kDayEnd itself.
        for (int minute = room_rules::kDayStart; minute < room_rules::kDayEnd; minute += 30)
            (void)room_rules::busyAt(booked, minute);
        (void)room_rules::approvedCount(booked);
        (void)room_rules::pendingCount(booked);
        for (const room_rules::TimelineItem& item : room_rules::buildTimeline(booked)) {
            const int height = item.height();
            if (height < 32 || height > 600) fuzz::failure("timeline row height outside 32..600");
            if (item.booked) (void)room_rules::slotStatus(item.slot);
        }
    }
}

void record(const QJsonObject& json)
{
    using namespace room_booking_record;
    const QString status = statusOf(json);
    (void)awaitsAction(status);
    (void)statusLabel(status);
    // Labels and index come from the same status, and the index must point into that list: with
    // four labels, 0 to 3 pass. An empty list would fail for any index.
    const QStringList steps = stepLabels(status);
    const int step = stepIndex(status);
    if (step < 0 || step >= steps.size()) fuzz::failure("step index outside the stepper");
    (void)stepColor(status);
    (void)reviewReasonBadge(json.value(QLatin1StringView("reviewReason")).toString());
    // Tries six viewers per record: each of three roles, once with a fixed id and once with the id
    // the record gives as its booker, so the rules see both a stranger and the booker in every
    // role.
    for (const UserRole role : {UserRole::USER, UserRole::MANAGER, UserRole::ADMIN}) {
        for (const QString& id : {QStringLiteral("u1"), json.value(QLatin1StringView("bookedById")).toString()}) {
            const Viewer viewer{id, role};
            (void)isOwner(viewer, json);
            for (const Action action : actionsFor(viewer, json)) (void)actionLabel(action);
            (void)cancellationReasonRequired(viewer, json);
        }
    }
    (void)editedAttendees(json.value(QLatin1StringView("attendees")).toVariant().toString());
    (void)roomText(json);
    // previousSchedule() is called only once hasPreviousSchedule() has said yes.
    if (hasPreviousSchedule(json)) (void)previousSchedule(json);
    (void)createdText(json);
    (void)dateText(json.value(QLatin1StringView("date")).toString(), QStringLiteral("MMM d, yyyy"));
    (void)shareText(json);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::forEachObject(data, size, [](const QJsonObject& json) {
        availability(json);
        record(json);
    });
    return 0;
}
