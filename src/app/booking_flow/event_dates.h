#pragma once

#include "booking_flow/time_window.h"
#include "bookings/occupied_days.h"

#include <QDate>
#include <QList>
#include <QTime>
#include <optional>

namespace orvo {

// The state of the days-and-hours picker without widgets: the days picked, the one window that
// applies to all of them, whether the free hours are being set, and what each choice does.
// In one-day mode (a half-day engagement) exactly one day can be picked and Morning is the default
// window; otherwise any number of days, All day by default.
class EventDates {
public:
    EventDates(QList<QDate> days, std::optional<TimeWindow> window, bool oneDay);

    const QList<QDate>& days() const { return days_; }
    const std::optional<TimeWindow>& window() const { return window_; }
    bool freeHours() const { return freeHours_; }
    bool oneDay() const { return oneDay_; }
    TimeWindow defaultWindow() const;

    // Whether another day may be added (one-day mode: only while none is picked).
    bool canAdd() const { return !oneDay_ || days_.isEmpty(); }
    // Adds a day and sorts the days; false (nothing changed) when it is already picked.
    bool add(const QDate& day);
    void remove(const QDate& day);
    void choosePreset(const TimeWindow& preset);
    // Free hours: the default window when none exists yet.
    void chooseOtherHours();
    // Sets the start or the end of the window (the default window when none exists).
    void setStart(QTime time);
    void setEnd(QTime time);
    // The preset card that is marked (index into timePresets()), none while free hours are set or
    // when no preset equals the window.
    std::optional<int> markedPreset() const;

    // The window after setting its start (or end) to `time`: when that would leave it less than a
    // minute long, it keeps the base window's length instead, the picked time staying put; when the
    // kept length would then run past midnight (or start before it), the window is moved back into
    // the day, still as long as before.
    static TimeWindow edited(const TimeWindow& base, QTime time, bool start);

    // The days the booking would block, ascending, with their roles.
    QList<OccupiedDay> blockedDays(const QString& engagementType, const QString& kind) const;
    // The preview shows when more days are blocked than picked, or when several days are picked.
    bool previewShown(const QString& engagementType, const QString& kind) const;

    // New values from the owner: a list (or window) that differs from both the owner's previous one
    // and this picker's replaces it; a replaced window turns the free hours off.
    void takeFromOwner(const QList<QDate>& previousDays, const QList<QDate>& days,
                       const std::optional<TimeWindow>& previousWindow, const std::optional<TimeWindow>& window);

private:
    QList<QDate> days_;
    std::optional<TimeWindow> window_;
    bool oneDay_;
    bool freeHours_ = false;
};

}  // namespace orvo
