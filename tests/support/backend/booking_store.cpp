/*
 * Keeps bookings in memory as JSON objects and works out from them which half-days are taken.
 * Bookings enter through the two add methods, which fill in missing fields. Availability and
 * conflict checks then reduce each approved booking to its calendar days and to a morning and an
 * afternoon flag, and record who holds each half as a string. An empty string means the half is
 * free; otherwise it holds a booking id, a "PREP:" marker with an id, or "WEEKEND".
 */
#include "booking_store.h"

#include <QDateTime>
#include <QJsonArray>

namespace orvo::standin {

using namespace Qt::StringLiterals;

// The order matters: halvesOf takes the position in this list plus one as the number of hours, so
// THREE_HOURS at index 2 gives 3.
const QStringList kDurations{u"ONE_HOUR"_s,  u"TWO_HOURS"_s, u"THREE_HOURS"_s, u"FOUR_HOURS"_s,
                             u"FIVE_HOURS"_s, u"SIX_HOURS"_s, u"SEVEN_HOURS"_s, u"EIGHT_HOURS"_s};
const QStringList kRooms{u"AGILE_SPACE"_s, u"BRIEFING_ROOM"_s, u"CONFERENCE_ROOM"_s, u"THINKING_SPACE"_s};

namespace {


bool isWeekend(const QDate& day)
{
    return day.dayOfWeek() >= 6;
}

// Steps back at least once before testing, so the given day is never returned: a Monday gives the
// Friday before it.
QDate previousWeekday(QDate day)
{
    do
        day = day.addDays(-1);
    while (isWeekend(day));
    return day;
}

QDate nextWeekday(QDate day)
{
    do
        day = day.addDays(1);
    while (isWeekend(day));
    return day;
}

// Drops the minutes, so "13:30" gives 13. Text without a colon or with a non-numeric hour gives 0,
// which callers treat as a morning start.
int hourOf(const QString& time)
{
    const QStringList parts = time.split(u':');
    if (parts.size() < 2)
        return 0;
    bool ok = false;
    const int hour = parts.first().toInt(&ok);
    return ok ? hour : 0;
}

// Cutting to ten characters lets a plain date and a full timestamp both parse. The date is taken
// as written, with no time zone conversion; anything else gives an invalid QDate that callers must
// check.
QDate dayOf(const QJsonValue& value)
{
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

bool isApproved(const QJsonObject& booking)
{
    return booking.value(u"status"_s).toString() == u"APPROVED"_s;
}

} // namespace

// Replaces the whole stored object when the id is already known, without merging fields, and keeps
// its place in the list. Returns the booking with its defaults filled in.
QJsonObject BookingStore::add(QJsonObject booking)
{
    booking = withDefaults(std::move(booking));
    const QString id = booking.value(u"id"_s).toString();
    if (QJsonObject* existing = find(id))
        *existing = booking;
    else
        m_items.append(booking);
    return booking;
}

// Appends without looking for the id, so a duplicate id would leave two entries, of which find
// returns the first.
QJsonObject BookingStore::addNew(QJsonObject booking)
{
    booking = withDefaults(std::move(booking));
    m_items.append(booking);
    return booking;
}

// Tests for the key, not its value, so a field present as null is left alone.
QJsonObject BookingStore::withDefaults(QJsonObject booking)
{
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    if (!booking.contains(u"status"_s))
        booking.insert(u"status"_s, u"CREATED"_s);
    if (!booking.contains(u"kind"_s))
        booking.insert(u"kind"_s, u"ENGAGEMENT"_s);
    if (!booking.contains(u"createdAt"_s))
        booking.insert(u"createdAt"_s, now);
    // Must follow the createdAt step, since it copies that value; a fresh booking then has two
    // equal timestamps.
    if (!booking.contains(u"updatedAt"_s))
        booking.insert(u"updatedAt"_s, booking.value(u"createdAt"_s));
    return booking;
}

// The pointer leads into m_items, so edits through it change the stored booking, and adding or
// removing bookings may invalidate it.
QJsonObject* BookingStore::find(const QString& id)
{
    for (QJsonObject& b : m_items) {
        if (b.value(u"id"_s).toString() == id)
            return &b;
    }
    return nullptr;
}

const QJsonObject* BookingStore::find(const QString& id) const
{
    return const_cast<BookingStore*>(this)->find(id);
}

bool BookingStore::remove(const QString& id)
{
    return m_items.removeIf([&](const QJsonObject& b) { return b.value(u"id"_s).toString() == id; }) > 0;
}

bool BookingStore::takesWholeDay(const QJsonObject& booking)
{
    const QString type = booking.value(u"engagementType"_s).toString();
    return booking.value(u"kind"_s).toString() == u"EVENT"_s || type == u"INNOVATION_EXCHANGE"_s
        || type == u"HACKATHON"_s;
}

// Returns morning and afternoon flags by testing the hours from start to end against 09-13 and
// 13-17. A start at 09:00 for FOUR_HOURS ends at 13, which is not past 13, so it takes the morning
// alone; 11:00 for THREE_HOURS ends at 14 and takes both.
std::pair<bool, bool> BookingStore::halvesOf(const QJsonObject& booking)
{
    if (takesWholeDay(booking))
        return {true, true};
    const int h = hourOf(booking.value(u"startTime"_s).toString());
    // An unknown or missing duration has index -1, which is raised to 0 and so counts as one hour.
    const int n = qMax(0, int(kDurations.indexOf(booking.value(u"duration"_s).toString()))) + 1;
    return {h <= 12 && h + n > 9, h <= 16 && h + n > 13};
}

// Valid eventDates win, and date is read only when there are none. Duplicates are dropped and the
// stored order is kept, not sorted; callers use the first and last entries as the booking's start
// and end. The list may be empty.
QList<QDate> BookingStore::daysOf(const QJsonObject& booking)
{
    QList<QDate> days;
    for (const QJsonValue& value : booking.value(u"eventDates"_s).toArray()) {
        const QDate day = dayOf(value);
        if (day.isValid() && !days.contains(day))
            days.append(day);
    }
    if (days.isEmpty()) {
        const QDate day = dayOf(booking.value(u"date"_s));
        if (day.isValid())
            days.append(day);
    }
    return days;
}

// Only approved bookings hold time. The first one in list order to claim a half keeps it, and
// exceptId lets a booking be checked without colliding with itself.
BookingStore::DayUse BookingStore::useOf(const QDate& day, const QString& exceptId) const
{
    DayUse use;
    for (const QJsonObject& b : m_items) {
        const QString id = b.value(u"id"_s).toString();
        if (!isApproved(b) || id == exceptId)
            continue;
        const QList<QDate> days = daysOf(b);
        if (days.contains(day)) {
            const auto [morning, afternoon] = halvesOf(b);
            if (morning && use.morning.isEmpty())
                use.morning = id;
            if (afternoon && use.afternoon.isEmpty())
                use.afternoon = id;
        }
        // An innovation exchange also holds the half-day next to it: the afternoon before a
        // morning exchange (preparation), the morning after an afternoon one (teardown).
        if (b.value(u"engagementType"_s).toString() != u"INNOVATION_EXCHANGE"_s || days.isEmpty())
            continue;
        // A start hour of 13 or later counts as afternoon. An exchange on Monday at 09:00 thus
        // holds Friday's afternoon, while one on Friday at 13:00 holds Monday's morning.
        const bool afternoonStart = hourOf(b.value(u"startTime"_s).toString()) > 12;
        if (afternoonStart && nextWeekday(days.last()) == day && use.morning.isEmpty())
            use.morning = u"PREP:"_s + id;
        if (!afternoonStart && previousWeekday(days.first()) == day && use.afternoon.isEmpty())
            use.afternoon = u"PREP:"_s + id;
    }
    return use;
}

// Returns what blocks the first clash found, either an id or a "PREP:" marker, or nullopt when
// there is none. The booking's own status plays no part, and one without a valid day has no
// conflict.
std::optional<QString> BookingStore::conflictFor(const QJsonObject& booking) const
{
    const QString id = booking.value(u"id"_s).toString();
    const auto [morning, afternoon] = halvesOf(booking);
    for (const QDate& day : daysOf(booking)) {
        const DayUse use = useOf(day, id);
        if (morning && !use.morning.isEmpty())
            return use.morning;
        if (afternoon && !use.afternoon.isEmpty())
            return use.afternoon;
    }
    // An innovation exchange also needs the half-day it prepares or tears down in.
    const QList<QDate> days = daysOf(booking);
    if (booking.value(u"engagementType"_s).toString() == u"INNOVATION_EXCHANGE"_s && !days.isEmpty()) {
        if (hourOf(booking.value(u"startTime"_s).toString()) > 12) {
            const DayUse next = useOf(nextWeekday(days.last()), id);
            if (!next.morning.isEmpty())
                return next.morning;
        } else {
            const DayUse previous = useOf(previousWeekday(days.first()), id);
            if (!previous.afternoon.isEmpty())
                return previous.afternoon;
        }
    }
    return std::nullopt;
}

// Weekends are blocked in both halves without consulting the bookings.
QJsonObject BookingStore::dayAvailability(const QDate& day, const QString& engagementType) const
{
    const DayUse use = isWeekend(day) ? DayUse{u"WEEKEND"_s, u"WEEKEND"_s} : useOf(day);
    const bool wholeDay = engagementType == u"INNOVATION_EXCHANGE"_s || engagementType == u"HACKATHON"_s;

    struct Period
    {
        QString name, label, start;
        QString blockedBy;
    };
    // A whole-day engagement needs both halves: either one taken makes both unavailable.
    const QString morningBlock = wholeDay && use.morning.isEmpty() ? use.afternoon : use.morning;
    const QString afternoonBlock = wholeDay && use.afternoon.isEmpty() ? use.morning : use.afternoon;
    const QList<Period> periods{{u"MORNING"_s, u"Morning (09:00 - 13:00)"_s, u"09:00"_s, morningBlock},
                                {u"AFTERNOON"_s, u"Afternoon (13:00 - 17:00)"_s, u"13:00"_s, afternoonBlock}};
    QJsonArray all;
    QJsonArray free;
    QJsonArray freeSlots;
    for (const Period& p : periods) {
        QJsonObject period{{u"period"_s, p.name}, {u"label"_s, p.label}, {u"startTime"_s, p.start},
                           {u"available"_s, p.blockedBy.isEmpty()}};
        // Preparation blocks are reported under one general word, so the id behind the marker is
        // not passed on.
        if (!p.blockedBy.isEmpty())
            period.insert(u"blockedBy"_s, p.blockedBy.startsWith(u"PREP:"_s) ? u"PREPARATION"_s : p.blockedBy);
        if (wholeDay) {
            // A whole-day engagement also takes the other half of the day.
            const QString other = p.name == u"MORNING"_s ? u"AFTERNOON"_s : u"MORNING"_s;
            period.insert(u"willBlock"_s, QJsonArray{QJsonObject{{u"date"_s, day.toString(Qt::ISODate)}, {u"period"_s, other}}});
        }
        all.append(period);
        if (p.blockedBy.isEmpty()) {
            free.append(period);
            // Each half lasts four hours, hence the longest duration offered from its start.
            freeSlots.append(QJsonObject{{u"time"_s, p.start}, {u"maxDuration"_s, 4}});
        }
    }
    QJsonArray existing;
    for (const QJsonObject& b : m_items) {
        const QString status = b.value(u"status"_s).toString();
        // Wider than the approved bookings that block time: a CREATED booking is listed here while
        // its period can still be available.
        if (status != u"CANCELLED"_s && status != u"NOT_APPROVED"_s && daysOf(b).contains(day))
            existing.append(b);
    }
    return QJsonObject{
        {u"date"_s, day.toString(Qt::ISODate)},
        {u"isFull"_s, free.isEmpty()},
        {u"availableTimeSlots"_s, freeSlots},
        {u"availablePeriods"_s, free},
        {u"allPeriods"_s, all},
        {u"existingBookings"_s, existing},
    };
}

} // namespace orvo::standin
