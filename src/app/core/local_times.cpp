/*
 * Converts instants to local wall-clock time through one stored zone, which day, time and text all
 * share.
 */
#include "core/local_times.h"

#include "core/l10n/local_format.h"

namespace orvo {

using namespace Qt::StringLiterals;

LocalTimes::LocalTimes() : zone_(QTimeZone::systemTimeZone()) {}

LocalTimes::LocalTimes(const QTimeZone& zone) : zone_(zone) {}

QDateTime LocalTimes::wallClock(const QDateTime& instant) const
{
    if (!instant.isValid()) return {};
    if (instant.timeSpec() == Qt::LocalTime) return QDateTime(instant.date(), instant.time(), Qt::UTC);
    // Without a usable zone, Qt's own conversion stands in.
    if (!zone_.isValid()) {
        const QDateTime local = instant.toLocalTime();
        return QDateTime(local.date(), local.time(), Qt::UTC);
    }
    const QDateTime utc = instant.toUTC();
    // The offset is the one in force at that instant, so daylight saving is followed: 12:00 at
    // -10800 seconds becomes 09:00.
    return utc.addSecs(zone_.offsetFromUtc(utc));
}

QString LocalTimes::hoursMinutes(const QDateTime& instant) const { return LocalFormat::time(wallClock(instant).time()); }

}  // namespace orvo
