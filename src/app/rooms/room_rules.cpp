/*
 * Turns the backend's availability reply and a person's choices into the figures, rows, colours
 * and messages shown for a room, and builds the create request. readAvailability splits the reply
 * into slot lists by room; the card figures and buildTimeline read them through hourOf and
 * minutesOf, so a malformed time becomes a number within the day, not an error. On the form side,
 * a Span in minutes since midnight starts in initialSpan, is changed by applyPicked within
 * pickerRange's bounds, checked by submitError and written out by createBody. No state is kept,
 * and the current date and minute come in as arguments.
 */
#include "rooms/room_rules.h"

#include "core/l10n/l10n.h"
#include "core/machine_date.h"
#include "rooms/room_booking_record.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>

namespace orvo::room_rules {

using namespace Qt::StringLiterals;

int capacityOf(RoomType room)
{
    switch (room) {
    case RoomType::AGILE_SPACE: return 10;
    case RoomType::BRIEFING_ROOM: return 15;
    case RoomType::CONFERENCE_ROOM: return 20;
    case RoomType::THINKING_SPACE: return 30;
    }
    return 0;
}

QColor accentOf(RoomType room)
{
    switch (room) {
    case RoomType::AGILE_SPACE: return QColor::fromRgba(0xFF10B981);
    case RoomType::BRIEFING_ROOM: return QColor::fromRgba(0xFFEC4899);
    case RoomType::CONFERENCE_ROOM: return QColor::fromRgba(0xFF3B82F6);
    case RoomType::THINKING_SPACE: return QColor::fromRgba(0xFF8B5CF6);
    }
    return {};
}

QString photoOf(RoomType room)
{
    switch (room) {
    case RoomType::AGILE_SPACE: return u":/assets/images/rooms/agile-space.jpeg"_s;
    case RoomType::BRIEFING_ROOM: return u":/assets/images/rooms/briefing-room.jpeg"_s;
    case RoomType::CONFERENCE_ROOM: return u":/assets/images/rooms/conference-room.jpeg"_s;
    case RoomType::THINKING_SPACE: return u":/assets/images/rooms/thinking-space.jpeg"_s;
    }
    return {};
}

QString iconOf(RoomType room) { return room_types::icon(room); }

namespace {
// A part of "HH:mm" as a whole number within [0, limit]; 0 when unreadable, the nearest bound when
// out of range (a number too long for an int counts as past the upper bound).
int boundedNumber(QStringView text, int limit)
{
    const QStringView digits = text.trimmed();
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    if (!ok) {
        // toLongLong also fails on overflow, so a text of digits only is told apart from an
        // unreadable one: twenty nines give limit, the same with a leading minus gives 0, and so
        // do "1a" and an empty text.
        const bool allDigits = !digits.isEmpty()
            && std::all_of(digits.begin() + (digits.startsWith(u'-') || digits.startsWith(u'+') ? 1 : 0), digits.end(),
                           [](QChar c) { return c.isDigit(); });
        return allDigits && !digits.startsWith(u'-') ? limit : 0;
    }
    return int(std::clamp<qlonglong>(value, 0, limit));
}
}  // namespace

int hourOf(const QString& time)
{
    // Without a colon the whole text is the hour, so "9" reads as 09:00 because minuteOf then
    // returns 0.
    const qsizetype colon = time.indexOf(u':');
    return boundedNumber(colon < 0 ? QStringView(time) : QStringView(time).left(colon), 24);
}

int minuteOf(const QString& time)
{
    const qsizetype colon = time.indexOf(u':');
    return colon < 0 ? 0 : boundedNumber(QStringView(time).mid(colon + 1), 59);
}

// The cap matters for hour 24 alone: "24:30" adds up to 1470 and comes back as 1440.
int minutesOf(const QString& time) { return std::min(hourOf(time) * 60 + minuteOf(time), 24 * 60); }

QString fromMinutes(int minute)
{
    return u"%1:%2"_s.arg(minute / 60, 2, 10, QLatin1Char('0')).arg(minute % 60, 2, 10, QLatin1Char('0'));
}

QList<QDate> weekDates(const QDate& today, int offset)
{
    // QDate counts Monday as 1 and Sunday as 7, so the remainder by 7 is the number of days since
    // Sunday: a Wednesday goes back 3 days, a Sunday none.
    const QDate sunday = today.addDays(-(today.dayOfWeek() % 7)).addDays(qint64(offset) * 7);
    QList<QDate> week;
    for (int i = 0; i < 7; ++i)
        week.append(sunday.addDays(i));
    return week;
}

bool isWeekend(const QDate& date) { return date.dayOfWeek() >= 6; }

QDate firstWeekday(const QList<QDate>& week)
{
    for (const QDate& d : week)
        if (!isWeekend(d))
            return d;
    return week.isEmpty() ? QDate() : week.first();
}

DayCell dayCell(const QDate& date, const QDate& selected, const QDate& today)
{
    DayCell cell;
    cell.selected = date == selected;
    cell.today = date == today;
    // Today is never disabled, even on a Saturday, when it is only dimmed to 0.5.
    cell.disabled = !cell.today && (date < today || isWeekend(date));
    cell.opacity = cell.disabled ? 0.35 : (cell.today && isWeekend(date) ? 0.5 : 1.0);
    return cell;
}

std::optional<SlotTable> readAvailability(const QJsonObject& reply, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    SlotTable table;
    // An absent or null list counts as empty, here and for bookedSlots below; only a value of
    // another type fails the reply.
    const QJsonValue availability = reply.value(u"availability"_s);
    if (!availability.isUndefined() && !availability.isNull() && !availability.isArray())
        return fail(u"availability is not a list"_s);
    for (const QJsonValue& entry : availability.toArray()) {
        if (!entry.isObject() || !entry.toObject().value(u"room"_s).isString())
            return fail(u"an availability entry has no room"_s);
        const QJsonObject e = entry.toObject();
        const QJsonValue slotsValue = e.value(u"bookedSlots"_s);
        if (!slotsValue.isUndefined() && !slotsValue.isNull() && !slotsValue.isArray())
            return fail(u"bookedSlots is not a list"_s);
        QList<QJsonObject> booked;
        for (const QJsonValue& s : slotsValue.toArray()) {
            if (!s.isObject())
                return fail(u"a booked slot is not an object"_s);
            booked.append(s.toObject());
        }
        // A room named twice keeps only the slots of its last entry, since insert replaces the
        // value under an existing key.
        table.insert(e.value(u"room"_s).toString(), booked);
    }
    return table;
}

namespace {
bool isApproved(const QJsonObject& slot) { return slot.value(u"status"_s).toString() == u"APPROVED"_s; }
}  // namespace

int freeHours(const QList<QJsonObject>& booked)
{
    // The set counts an hour once when approved slots overlap. Only hour parts are read and the
    // end hour is left out: 09:30 to 11:00 takes 9 and 10, leaving 10 free. Hours outside the room
    // day count too, so the result can fall below 0.
    QSet<int> taken;
    for (const QJsonObject& s : booked) {
        if (!isApproved(s))
            continue;
        for (int h = hourOf(s.value(u"startTime"_s).toString()); h < hourOf(s.value(u"endTime"_s).toString()); ++h)
            taken.insert(h);
    }
    return 12 - int(taken.size());
}

double usage(const QList<QJsonObject>& booked)
{
    // Works by minute where freeHours works by hour: 09:00 to 10:30 alone gives 90 / 720 = 0.125.
    // Minutes outside the room day can push the share above 1.
    QSet<int> taken;
    for (const QJsonObject& s : booked) {
        if (!isApproved(s))
            continue;
        for (int m = minutesOf(s.value(u"startTime"_s).toString()); m < minutesOf(s.value(u"endTime"_s).toString()); ++m)
            taken.insert(m);
    }
    return double(taken.size()) / kDayLength;
}

bool busyAt(const QList<QJsonObject>& booked, int minuteOfDay)
{
    return std::any_of(booked.begin(), booked.end(), [minuteOfDay](const QJsonObject& s) {
        return isApproved(s) && minutesOf(s.value(u"startTime"_s).toString()) <= minuteOfDay
            && minuteOfDay < minutesOf(s.value(u"endTime"_s).toString());
    });
}

int approvedCount(const QList<QJsonObject>& booked) { return int(std::count_if(booked.begin(), booked.end(), isApproved)); }

int pendingCount(const QList<QJsonObject>& booked)
{
    return int(std::count_if(booked.begin(), booked.end(),
                             [](const QJsonObject& s) { return s.value(u"status"_s).toString() == u"PENDING"_s; }));
}

Tone freeHoursTone(int hours) { return hours > 6 ? Tone::Green : hours >= 1 ? Tone::Orange : Tone::Red; }

Tone usageTone(double u) { return u > 0.75 ? Tone::Red : u > 0.5 ? Tone::Orange : Tone::Green; }

QColor toneColor(Tone tone)
{
    switch (tone) {
    case Tone::Green: return QColor::fromRgba(0xFF10B981);
    case Tone::Orange: return QColor::fromRgba(0xFFF05E1B);
    case Tone::Red: return QColor::fromRgba(0xFFEF4444);
    case Tone::Grey: return QColor::fromRgba(0xFF6B7280);
    }
    return {};
}

// One row gives 33, raised to 34; 19 rows give 627, cut to 600.
int TimelineItem::height() const { return booked ? std::clamp(rows * 33, 34, 600) : 32; }

// Moves a cursor through the day in half hours: free rows up to a slot's start, the slot as one
// block, then on from its end. A slot from 09:00 to 10:15 follows free rows at 08:00 and 08:30,
// spans (75 + 29) / 30 = 3 rows and moves the cursor to 10:30. Slots of every status get a block.
QList<TimelineItem> buildTimeline(const QList<QJsonObject>& booked)
{
    QList<QJsonObject> sorted = booked;
    // Start times are compared as text, which gives the order in time only while they are
    // zero-padded "HH:mm". The stable sort keeps slots with equal starts in reply order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(u"startTime"_s).toString() < b.value(u"startTime"_s).toString();
    });
    QList<TimelineItem> items;
    int cursor = kDayStart;
    for (const QJsonObject& s : sorted) {
        const int start = minutesOf(s.value(u"startTime"_s).toString());
        const int end = minutesOf(s.value(u"endTime"_s).toString());
        for (; cursor < start && cursor < kDayEnd; cursor += 30)
            items.append({false, cursor, {}, 1, false});
        TimelineItem block;
        block.booked = true;
        block.minute = start;
        block.slot = s;
        block.rows = std::max(0, (end - start + 29) / 30);
        block.approved = isApproved(s);
        items.append(block);
        // The maximum keeps the cursor from going back when a slot ends inside an earlier one,
        // which would list taken half hours as free. Rounding keeps free rows on the half-hour
        // grid.
        cursor = roundUpToHalfHour(std::max(end, cursor));
    }
    for (; cursor < kDayEnd; cursor += 30)
        items.append({false, cursor, {}, 1, false});
    return items;
}

QString slotStatus(const QJsonObject& slot) { return room_booking_record::statusOf(slot); }

int roundUpToHalfHour(int minutes) { return (minutes + 29) / 30 * 30; }

Span initialSpan(const QDate& date, const QDate& today, int nowMinutes)
{
    if (date != today)
        return {9 * 60, 10 * 60};
    // At 10:10 the form opens with 10:30 to 11:00. Late in the day it stays at 19:30 to 20:00, and
    // submitError refuses that start from 19:30 on.
    const int start = std::clamp(roundUpToHalfHour(nowMinutes), kDayStart, kDayEnd - 30);
    return {start, std::min(start + 30, kDayEnd)};
}

std::optional<PickerRange> pickerRange(bool isStart, const Span& span, const QDate& date, const QDate& today,
                                       int nowMinutes)
{
    PickerRange r;
    if (isStart) {
        r.earliest = kDayStart;
        if (date == today)
            r.earliest = std::max(r.earliest, roundUpToHalfHour(nowMinutes));
        r.latest = kDayEnd;
    } else {
        r.earliest = span.start + 30;
        r.latest = kLatestEnd;
    }
    // Must come before the clamp, which is undefined when the lower bound exceeds the upper. Equal
    // bounds also leave nothing to pick: today at 19:40 the earliest start rounds up to 20:00,
    // which is also the latest.
    if (r.earliest >= r.latest)
        return std::nullopt;
    r.preselected = std::clamp(isStart ? span.start : span.end, r.earliest, r.latest);
    return r;
}

Span applyPicked(Span span, bool isStart, int minutes)
{
    if (isStart) {
        span.start = minutes;
        // On 09:00 to 10:00, a picked start of 10:00 gives 10:00 to 10:30; an end still after the
        // start stays put.
        if (span.start >= span.end)
            span.end = span.start + 30;
    } else {
        span.end = minutes;
    }
    return span;
}

QString purposeError(const QString& purpose) { return purpose.trimmed().isEmpty() ? u"Required"_s : QString(); }

QString attendeesError(const QString& attendees)
{
    if (attendees.isEmpty())
        return tr(u"Required"_s);
    bool ok = false;
    const int n = attendees.toInt(&ok);
    return !ok || n < 1 ? tr(u"Must be at least 1"_s) : QString();
}

int attendeesOf(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    // Only unreadable text becomes 1; "0" or "-2" passes through, and submitError checks just the
    // upper limit, so the lower one rests on attendeesError.
    return ok ? n : 1;
}

QString submitError(const Span& span, const QDate& date, const QDate& today, int nowMinutes, int attendees, RoomType room)
{
    if (span.start >= span.end)
        return tr(u"End time must be after start time"_s);
    if (date < today)
        return tr(u"Cannot book a date in the past"_s);
    // A start equal to the current minute is already refused; later dates skip this test.
    if (date == today && span.start <= nowMinutes)
        return tr(u"Cannot book a time in the past"_s);
    if (attendees > capacityOf(room))
        return trArgs(u"Attendees exceeds room capacity of %s"_s, {capacityOf(room)});
    return {};
}

QStringList verticals()
{
    return {u"BFSI"_s,    u"RETAIL_CPG"_s,         u"LIFE_SCIENCES_HEALTHCARE"_s, u"MANUFACTURING"_s,
            u"HI_TECH"_s, u"CMT"_s,                u"ERU"_s,                      u"TRAVEL_HOSPITALITY"_s,
            u"PUBLIC_SERVICES"_s, u"BUSINESS_SERVICES"_s, u"OTHERS"_s};
}

QString verticalLabel(const QString& key)
{
    QString label = key;
    return label.replace(u'_', u' ');
}

JsonBody createBody(RoomType room, const QDate& date, const Span& span, const QString& purpose, int attendees,
                    const QString& vertical)
{
    // room_writes looks for a new booking by the room, date, startTime, endTime and purpose of
    // this body, so a renamed key must change there too. Nothing is validated here.
    JsonBody body{{u"room"_s, enumName(room)},
                  {u"date"_s, MachineDate::date(date)},
                  {u"startTime"_s, fromMinutes(span.start)},
                  {u"endTime"_s, fromMinutes(span.end)},
                  {u"purpose"_s, purpose.trimmed()},
                  {u"attendees"_s, attendees}};
    if (!vertical.isEmpty())
        body.insert(u"vertical"_s, vertical);
    return body;
}

}  // namespace orvo::room_rules
