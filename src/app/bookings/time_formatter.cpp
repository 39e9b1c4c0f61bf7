/*
 * Turns clock times written as text into 12-hour display text and works out when a visit ends.
 * split() does the reading for both formatToAMPM() and calculateEndTime(), and the other public
 * methods combine those two. calculateEndTime() returns 24-hour text so that its result can be
 * formatted again.
 */
#include "bookings/time_formatter.h"

#include "bookings/booking_enums.h"

#include <optional>

namespace orvo {

using namespace Qt::Literals::StringLiterals;

namespace {

struct HourMinute {
    int hour;
    int minute;
};

// Exactly two parts around ":" that both read as decimal integers.
std::optional<HourMinute> split(const QString& time)
{
    // "9:30:00" splits into three parts and is refused; "9:5" is accepted, since the digits are
    // not counted.
    const QList<QStringView> parts = QStringView(time).split(u':');
    if (parts.size() != 2) return std::nullopt;
    bool okHour = false;
    bool okMinute = false;
    const int hour = parts[0].toInt(&okHour, 10);
    const int minute = parts[1].toInt(&okMinute, 10);
    if (!okHour || !okMinute) return std::nullopt;
    return HourMinute{hour, minute};
}

QString twoDigits(qint64 n) { return QString::number(n).rightJustified(2, u'0'); }

}  // namespace

QString TimeFormatter::formatToAMPM(const QString& time)
{
    const auto t = split(time);
    if (!t) return time;
    const qint64 h = t->hour;
    // Hours 13 to 23 lose 12, so 13 shows as 1; the suffix below is taken from the unshifted hour.
    const qint64 shown = h == 0 ? 12 : (h <= 12 ? h : h - 12);
    return QString::number(shown) + u':' + twoDigits(t->minute) + (h < 12 ? " AM"_L1 : " PM"_L1);
}

QString TimeFormatter::formatTimeRange(const QString& start, const QString& end)
{
    return formatToAMPM(start) + " - "_L1 + formatToAMPM(end);
}

QString TimeFormatter::calculateEndTime(const QString& startTime, const QString& durationName)
{
    const auto t = split(startTime);
    if (!t) return startTime;
    // The name is upper-cased first, so "four_hours" matches as well.
    const auto duration = enumFromName<VisitDuration>(durationName.toUpper());
    const qint64 hours = duration ? hoursOf(*duration) : 4;
    // A clock time, so an end past midnight wraps to the next day's hours.
    const qint64 end = ((qint64(t->hour) + hours) % 24 + 24) % 24;
    return twoDigits(end) + u':' + twoDigits(t->minute);
}

QString TimeFormatter::formatBookingTimeSlot(const QString& startTime, const QString& durationName)
{
    // An unreadable start passes through both steps unchanged: "noon" gives "noon - noon".
    return formatTimeRange(startTime, calculateEndTime(startTime, durationName));
}

}  // namespace orvo
