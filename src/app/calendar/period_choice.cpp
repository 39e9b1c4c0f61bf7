/*
 * Turns a half-day period into a start time and booking length: "09:30" with HACKATHON gives hour
 * 9, minute 30 and 6 hours.
 */
#include "calendar/period_choice.h"

#include "calendar/availability_rules.h"

namespace orvo {

using namespace Qt::StringLiterals;

PeriodChoice PeriodChoice::of(const AvailablePeriod& period, const QString& engagementType)
{
    const bool wholeDay = engagementType == u"INNOVATION_EXCHANGE"_s || engagementType == u"HACKATHON"_s;
    return {availability::hourOf(period.startTime), availability::minuteOf(period.startTime), wholeDay ? 6 : 2};
}

}  // namespace orvo
