#pragma once

#include <QString>

namespace orvo {

// Booking times in the 12-hour form of the calendar ("9:30 AM - 1:30 PM"). Unreadable times come
// back unchanged; nothing here fails.
class TimeFormatter {
public:
    // "HH:mm" in the 12-hour form: 00:05 "12:05 AM", 09:30 "9:30 AM", 12:00 "12:00 PM", 18:45 "6:45 PM".
    static QString formatToAMPM(const QString& time);
    // formatToAMPM(start) + " - " + formatToAMPM(end).
    static QString formatTimeRange(const QString& start, const QString& end);
    // The start plus the hours of a VisitDuration name (any other name counts 4), as "HH:mm" on a
    // 24-hour clock: an end past midnight wraps (22:00 plus FOUR_HOURS ends at 02:00).
    static QString calculateEndTime(const QString& startTime, const QString& durationName);
    // formatTimeRange(startTime, calculateEndTime(startTime, durationName)).
    static QString formatBookingTimeSlot(const QString& startTime, const QString& durationName);
};

}  // namespace orvo
