/*
 * Decodes the backend's answer for one day, reading more than it keeps. Several fields and lists
 * are read and their values dropped, so such a line still takes part in decoding although its
 * result looks unused.
 */
#include "calendar/day_availability.h"

#include "bookings/booking.h"
#include "core/json_fields.h"

namespace orvo {

using namespace Qt::Literals::StringLiterals;

AvailablePeriod AvailablePeriod::fromJson(const QJsonObject& json)
{
    AvailablePeriod p;
    p.period = json::requiredString(json, "period"_L1);
    p.label = json::requiredString(json, "label"_L1);
    p.startTime = json::requiredString(json, "startTime"_L1);
    p.available = json::requiredBool(json, "available"_L1);
    p.blockedBy = json::optionalString(json, "blockedBy"_L1);
    // The blocked half-days are decoded but not stored in the period.
    if (const auto blocks = json::optionalList(json, "willBlock"_L1))
        json::objectList<BlockedPeriod>(*blocks, "willBlock"_L1, &BlockedPeriod::fromJson);
    return p;
}

AvailableTimeSlot AvailableTimeSlot::fromJson(const QJsonObject& json)
{
    json::requiredString(json, "time"_L1);
    json::requiredInt(json, "maxDuration"_L1);
    // The slot comes back with its defaults: a list of slots tells how many there are, not their
    // times.
    return {};
}

BlockedPeriod BlockedPeriod::fromJson(const QJsonObject& json)
{
    json::requiredString(json, "date"_L1);
    json::requiredString(json, "period"_L1);
    return {};
}

DayAvailability DayAvailability::fromJson(const QJsonObject& json)
{
    DayAvailability d;
    json::requiredString(json, "date"_L1);
    json::requiredBool(json, "isFull"_L1);
    // An absent list leaves the member at its default; existingBookings below is read as required
    // instead.
    if (const auto freeSlots = json::optionalList(json, "availableTimeSlots"_L1))
        d.availableTimeSlots = json::objectList<AvailableTimeSlot>(*freeSlots, "availableTimeSlots"_L1, &AvailableTimeSlot::fromJson);
    // Decoded without being kept: callers get allPeriods, where the available flag marks the free
    // ones.
    if (const auto periods = json::optionalList(json, "availablePeriods"_L1))
        json::objectList<AvailablePeriod>(*periods, "availablePeriods"_L1, &AvailablePeriod::fromJson);
    if (const auto periods = json::optionalList(json, "allPeriods"_L1))
        d.allPeriods = json::objectList<AvailablePeriod>(*periods, "allPeriods"_L1, &AvailablePeriod::fromJson);
    json::objectList<Booking>(json::requiredList(json, "existingBookings"_L1), "existingBookings"_L1, &Booking::fromJson);
    return d;
}

}  // namespace orvo
