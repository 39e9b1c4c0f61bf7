#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// One half-day period of a day.
struct AvailablePeriod {
    QString period;  // the period's name ("MORNING" names the morning half)
    QString label;  // display text as the backend words it
    QString startTime;  // "HH:mm"
    bool available = false;
    std::optional<QString> blockedBy;  // what blocks the period when it is not available

    static AvailablePeriod fromJson(const QJsonObject& json);
    bool operator==(const AvailablePeriod&) const = default;
};

// One free start slot of a day. The client only counts them, so no value is kept; the calendar
// builds value-less slots of its own when it derives a day from the bookings it holds.
struct AvailableTimeSlot {
    // Requires "time" (text) and "maxDuration" (integer).
    static AvailableTimeSlot fromJson(const QJsonObject& json);
    bool operator==(const AvailableTimeSlot&) const = default;
};

// One period that booking another would block ("willBlock"); only its form is checked.
struct BlockedPeriod {
    // Requires "date" and "period" (texts).
    static BlockedPeriod fromJson(const QJsonObject& json);
    bool operator==(const BlockedPeriod&) const = default;
};

// The backend's answer for one day: which half-day periods exist and which of them are free.
struct DayAvailability {
    QList<AvailableTimeSlot> availableTimeSlots;
    std::optional<QList<AvailablePeriod>> allPeriods;

    // Also requires "date" (text), "isFull" (boolean) and "existingBookings" (a list of bookings
    // that must each decode), and checks "availablePeriods" when present; none of these is kept.
    static DayAvailability fromJson(const QJsonObject& json);
    bool operator==(const DayAvailability&) const = default;
};

}  // namespace orvo
