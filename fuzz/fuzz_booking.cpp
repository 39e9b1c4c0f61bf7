// Booking.fromJson with its visitors and fit score, the request form, and the occupancy rules and
// booking times computed from whatever was decoded.
#include "fuzz_support.h"
#include "bookings/booking.h"
#include "core/json_fields.h"
#include "bookings/occupied_days.h"
#include "bookings/time_formatter.h"

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

namespace {
// Keys for the one-walk member lookup: some of a booking's, with neighbours that sort close by.
constexpr std::array<QLatin1StringView, 8> kKeys{
    QLatin1StringView("Date"), QLatin1StringView("_count"), QLatin1StringView("date"), QLatin1StringView("dateTo"),
    QLatin1StringView("endDate"), QLatin1StringView("id"), QLatin1StringView("kind"), QLatin1StringView("status")};
static_assert(json::isSorted(kKeys));
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::forEachObject(data, size, [](const QJsonObject& json) {
        // The one-walk lookup finds exactly what QJsonObject::value finds.
        const json::Members members(json, kKeys);
        for (std::size_t i = 0; i < kKeys.size(); ++i)
            if (!(members[i] == json.value(kKeys[i]))) fuzz::failure("Members disagrees with QJsonObject::value");
        fuzz::refusesOnlyWithFormatErrors([&] {
            const Booking b = Booking::fromJson(json);
            (void)b.toJson().toJson();
            (void)periodsOf(b);
            QList<QDateTime> days = b.eventDates;
            days.append(b.date);
            const QList<OccupiedDay> occupied = occupiedDays(days, b.engagementTypeName(), b.kind);
            for (const OccupiedDay& d : occupied) {
                if (d.roles.isEmpty()) fuzz::failure("occupied day without a role");
                (void)roleLabels(d.roles);
            }
            (void)TimeFormatter::formatBookingTimeSlot(b.startTime, enumName(b.duration));
            (void)TimeFormatter::calculateEndTime(b.startTime, b.kind);  // any text as the length's name
            (void)TimeFormatter::formatToAMPM(b.endTime.value_or(QString()));
        });
        fuzz::refusesOnlyWithFormatErrors([&] { (void)Attendee::fromJson(json).toJson(); });
        fuzz::refusesOnlyWithFormatErrors([&] { (void)FitScore::fromJson(json); });
    });
    return 0;
}
