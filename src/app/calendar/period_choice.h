#pragma once

#include "calendar/day_availability.h"

#include <QString>

namespace orvo {

// What confirming a period of a day hands on: the period's start (hour and minute of its "HH:mm"
// start, 0 for an unreadable part) and the hours to book: 6 for the whole-day formats
// (INNOVATION_EXCHANGE, HACKATHON), 2 for everything else.
struct PeriodChoice {
    int hour = 0;
    int minute = 0;
    int hours = 2;

    static PeriodChoice of(const AvailablePeriod& period, const QString& engagementType);
    bool operator==(const PeriodChoice&) const = default;
};

}  // namespace orvo
