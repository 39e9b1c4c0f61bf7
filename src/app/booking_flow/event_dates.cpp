/*
 * Holds the picker's days and their one shared window, and settles each change to them. Hours set
 * by hand pass through edited(), which repairs a window the new time would break, and raise the
 * free-hours flag; choosing a preset or taking a new window from the owner clears it. The blocked
 * days are worked out from the picked days on request, not stored.
 */
#include "booking_flow/event_dates.h"

#include <QTimeZone>
#include <algorithm>

namespace orvo {

namespace {

constexpr int kDayMinutes = 24 * 60;

QTime fromMinutes(int minutes)
{
    // The remainder of a negative number is negative in C++, hence the second step: -30 becomes
    // 1410, which is 23:30.
    const int m = ((minutes % kDayMinutes) + kDayMinutes) % kDayMinutes;
    return QTime(m / 60, m % 60);
}

}  // namespace

EventDates::EventDates(QList<QDate> days, std::optional<TimeWindow> window, bool oneDay)
    : days_(std::move(days)), window_(window), oneDay_(oneDay)
{
}

TimeWindow EventDates::defaultWindow() const
{
    // Picks by position, so reordering timePresets() changes both defaults.
    return timePresets().at(oneDay_ ? 0 : 2).window;
}

bool EventDates::add(const QDate& day)
{
    if (!day.isValid() || days_.contains(day)) return false;
    days_.append(day);
    std::sort(days_.begin(), days_.end());
    return true;
}

void EventDates::remove(const QDate& day)
{
    days_.removeAll(day);
}

void EventDates::choosePreset(const TimeWindow& preset)
{
    window_ = preset;
    freeHours_ = false;
}

void EventDates::chooseOtherHours()
{
    if (!window_) window_ = defaultWindow();
    freeHours_ = true;
}

TimeWindow EventDates::edited(const TimeWindow& base, QTime time, bool start)
{
    TimeWindow next = start ? base.withStart(time) : base.withEnd(time);
    if (next.isValid()) return next;
    const int length = base.minutes();
    if (length <= 0) {
        // The base itself is not a window (a bad initial one): its length wraps as it is.
        return start ? TimeWindow(time, fromMinutes(TimeWindow::minuteOfDay(time) + length))
                     : TimeWindow(fromMinutes(TimeWindow::minuteOfDay(time) - length), time);
    }
    // The picked time stays and the other end follows: moving the start of 09:00-12:00 to 13:00
    // gives 13:00-16:00.
    int from = start ? TimeWindow::minuteOfDay(time) : TimeWindow::minuteOfDay(time) - length;
    int to = from + length;
    // Kept inside the day: a time of day cannot say "the next day".
    if (to > kDayMinutes - 1) {
        // Here the picked time gives way to the length: 09:00-17:00 with its start set to 20:00
        // becomes 15:59-23:59.
        to = kDayMinutes - 1;
        from = to - length;
    }
    if (from < 0) {
        from = 0;
        to = length;
    }
    return TimeWindow(fromMinutes(from), fromMinutes(to));
}

void EventDates::setStart(QTime time)
{
    window_ = edited(window_.value_or(defaultWindow()), time, true);
    freeHours_ = true;
}

void EventDates::setEnd(QTime time)
{
    window_ = edited(window_.value_or(defaultWindow()), time, false);
    freeHours_ = true;
}

std::optional<int> EventDates::markedPreset() const
{
    // Hours set by hand leave every preset unmarked, even when they equal one.
    if (freeHours_ || !window_) return std::nullopt;
    const QList<TimePreset>& presets = timePresets();
    for (int i = 0; i < presets.size(); ++i)
        if (presets.at(i).window == *window_) return i;
    return std::nullopt;
}

QList<OccupiedDay> EventDates::blockedDays(const QString& engagementType, const QString& kind) const
{
    QList<QDateTime> at;
    // Midnight in UTC exists on every date, whereas a local clock change can skip it.
    for (const QDate& d : days_) at << QDateTime(d, QTime(0, 0), Qt::UTC);
    return occupiedDays(at, engagementType, kind);
}

bool EventDates::previewShown(const QString& engagementType, const QString& kind) const
{
    return blockedDays(engagementType, kind).size() > days_.size() || days_.size() > 1;
}

void EventDates::takeFromOwner(const QList<QDate>& previousDays, const QList<QDate>& days,
                               const std::optional<TimeWindow>& previousWindow, const std::optional<TimeWindow>& window)
{
    // Comparing with the owner's previous value keeps a local pick when the owner merely repeats
    // itself; comparing with the picker's own value lets its change come back without turning free
    // hours off.
    if (days != previousDays && days != days_) days_ = days;
    if (window != previousWindow && window != window_) {
        window_ = window;
        freeHours_ = false;
    }
}

}  // namespace orvo
