/*
 * Works out which half-days and which calendar days a booking takes. periodsOf() compares a
 * booking's start and end with the venue's two halves, while occupiedDays() gets a rule from
 * ruleFor() and adds setup and teardown days around the event days. Both test for an event before
 * looking at the engagement type, so an event with a workshop type gets no extra days.
 * roleLabels() then words the roles of a day.
 */
#include "bookings/occupied_days.h"

#include "bookings/booking.h"

#include <QMap>
#include <QSet>
#include <algorithm>

namespace orvo {

using namespace Qt::Literals::StringLiterals;

const OccupiedPeriods OccupiedPeriods::wholeDay{true, true};

namespace {

// The values follow the struct's field order: setup before, teardown after, whole day.
const OccupancyRule kEventRule{false, false, true};
const OccupancyRule kRuleWithSetup{true, true, true};
const OccupancyRule kVisitRule{false, false, false};

// Qt numbers the days from Monday 1 to Sunday 7, so the comparison covers Saturday and Sunday.
bool isWeekend(QDate day) { return day.dayOfWeek() >= Qt::Saturday; }

// Innovation exchanges and hackathons take whole days and have setup and teardown days.
bool isWorkshop(const QString& engagementType)
{
    const std::optional<EngagementType> type = enumFromName<EngagementType>(engagementType);
    return type && isWorkshopFormat(*type);
}

bool isEvent(const QString& kind)
{
    return enumFromName<BookingKind>(kind) == BookingKind::EVENT;
}

// The step must be +1 or -1, as 0 would loop forever on a weekend. From a Monday, -1 passes Sunday
// and Saturday and stops at Friday.
QDate weekdayFrom(QDate day, int step)
{
    QDate d = day.addDays(step);
    while (isWeekend(d)) d = d.addDays(step);
    return d;
}

}  // namespace

bool occupiesWholeDay(const QString& engagementType, const QString& kind)
{
    return isEvent(kind) || isWorkshop(engagementType);
}

OccupiedPeriods periodsOf(const Booking& booking)
{
    if (occupiesWholeDay(booking.engagementTypeName(), booking.kind)) return OccupiedPeriods::wholeDay;

    // Start hour and minute; an unreadable start counts as 00:00.
    qint64 hour = 0;
    qint64 minute = 0;
    const QList<QStringView> parts = QStringView(booking.startTime).split(u':');
    if (parts.size() >= 2) {
        bool ok = false;
        hour = parts[0].toInt(&ok);
        if (!ok) hour = 0;
        minute = parts[1].toInt(&ok);
        if (!ok || minute < 0 || minute > 59) minute = 0;
    }
    // The minutes count for the end: 08:30 for one hour reaches into the morning, 12:30 for one
    // hour into the afternoon.
    const qint64 start = hour * 60 + minute;
    const qint64 end = start + hoursOf(booking.duration) * 60;
    // In minutes, 08:30 for one hour runs from 510 to 570: past 540, so morning, but not past 780,
    // so no afternoon. 12:00 for one hour ends at exactly 780 and leaves the afternoon free,
    // because the comparison is strict.
    return OccupiedPeriods{hour <= 12 && end > 9 * 60, hour <= 16 && end > 13 * 60};
}

const OccupancyRule& ruleFor(const QString& engagementType, const QString& kind)
{
    if (isEvent(kind)) return kEventRule;
    if (isWorkshop(engagementType)) return kRuleWithSetup;
    return kVisitRule;
}

QList<OccupiedDay> occupiedDays(const QList<QDateTime>& days, const QString& engagementType, const QString& kind)
{
    const OccupancyRule& rule = ruleFor(engagementType, kind);

    QList<QDate> eventDays;
    for (const QDateTime& d : days)
        if (d.isValid()) eventDays.append(d.date());
    std::sort(eventDays.begin(), eventDays.end());
    // unique() removes only neighbouring repeats, so the dates must be sorted first.
    eventDays.erase(std::unique(eventDays.begin(), eventDays.end()), eventDays.end());
    if (eventDays.isEmpty()) return {};

    const QSet<QDate> eventSet(eventDays.cbegin(), eventDays.cend());
    QMap<QDate, QList<DayRole>> roles;  // ordered by date
    const auto mark = [&](QDate day, DayRole role) {
        // A setup or teardown day never lands on an event day.
        if (role != DayRole::event && eventSet.contains(day)) return;
        QList<DayRole>& list = roles[day];
        if (!list.contains(role)) list.append(role);
    };
    // For a workshop on Monday and Wednesday, Tuesday is first Monday's teardown and then
    // Wednesday's setup, giving one entry with both roles. On Monday and Tuesday, each one's extra
    // day falling on the other is dropped.
    for (QDate day : eventDays) {
        mark(day, DayRole::event);
        if (rule.setupDayBefore) mark(weekdayFrom(day, -1), DayRole::setup);
        if (rule.teardownNextDay) mark(weekdayFrom(day, +1), DayRole::teardown);
    }

    QList<OccupiedDay> out;
    out.reserve(roles.size());
    // The map iterates in date order, which makes the result ascending without another sort.
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        out.append(OccupiedDay{QDateTime(it.key(), QTime(0, 0), Qt::UTC), it.value()});
    return out;
}

QString roleLabel(DayRole role)
{
    switch (role) {
    case DayRole::setup: return u"Setup"_s;
    case DayRole::event: return u"Event day"_s;
    case DayRole::teardown: return u"Teardown"_s;
    }
    return {};
}

QString roleLabels(const QList<DayRole>& roles)
{
    QStringList labels;
    // Walks a fixed order instead of the list's own, so teardown followed by setup still reads
    // "Setup + Teardown".
    for (DayRole p : {DayRole::setup, DayRole::event, DayRole::teardown})
        if (roles.contains(p)) labels.append(roleLabel(p));
    return labels.join(" + "_L1);
}

}  // namespace orvo
