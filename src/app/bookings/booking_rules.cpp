/*
 * Finds the earliest day a booking may start by walking the calendar forward from a given day, and
 * lifts that limit for staff roles.
 */
#include "bookings/booking_rules.h"

#include "core/service_clock.h"

namespace orvo {

QDate BookingRules::addBusinessDays(const QDate& date)
{
    QDate day = date;
    int counted = 0;
    while (counted < kNoticeBusinessDays) {
        day = day.addDays(1);
        // Qt numbers Monday 1 to Sunday 7. From a Friday, Saturday and Sunday pass uncounted,
        // Monday makes 1 and Tuesday 2, so Tuesday is returned.
        if (day.dayOfWeek() <= 5) ++counted;
    }
    return day;
}

QDate BookingRules::firstBookableDate(const QDate& today)
{
    return addBusinessDays(today);
}

QDateTime BookingRules::firstBookableDate()
{
    const QDate today = ServiceClock::instance().now().toLocalTime().date();
    return QDateTime(firstBookableDate(today), QTime(0, 0));
}

bool BookingRules::noticeApplies(UserRole role)
{
    return !isStaffRole(role);
}

std::optional<QDate> BookingRules::firstBookableDateFor(UserRole role, const QDate& today)
{
    if (!noticeApplies(role)) return std::nullopt;
    return firstBookableDate(today);
}

}  // namespace orvo
