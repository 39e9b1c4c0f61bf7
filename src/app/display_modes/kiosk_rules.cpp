/*
 * Answers what a kiosk shows and accepts for a room: free starts, use at the moment, the share of
 * the day covered and the booking to post. bookingsOfDay cuts the agenda to one date, roomDay
 * condenses that to one room's merged spans, and the queries read those spans without going back
 * to the JSON. Overloads that take bookings rebuild the RoomDay on each call, so a caller with
 * several questions does better to keep one. Spans and starts are minutes of the day, and the
 * caller passes the current minute: no clock is read here.
 */
#include "display_modes/kiosk_rules.h"

#include "core/api_errors.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/wire_enum.h"
#include "display_modes/agenda_times.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace orvo::kiosk_rules {

using namespace Qt::StringLiterals;
using agenda_times::minuteOfDay;

namespace {
int startOf(const QJsonObject& booking)
{
    return minuteOfDay(booking.value(u"startTime"_s).toString(u"00:00"_s));
}
int endOf(const QJsonObject& booking)
{
    return minuteOfDay(booking.value(u"endTime"_s).toString(u"00:00"_s));
}
bool isOfRoom(const QJsonObject& booking, RoomType room)
{
    return booking.value(u"room"_s).toString() == enumName(room);
}
}  // namespace

QList<int> startGrid()
{
    QList<int> starts;
    // The last start is 480 + 30 * 23 = 1170, which is 19:30.
    for (int i = 0; i < kStartCount; ++i) starts.append(kFirstStart + kStep * i);
    return starts;
}

QList<QJsonObject> bookingsOfDay(const QJsonObject& agenda, const QString& today)
{
    QList<QJsonObject> day;
    for (const QJsonObject& booking : agenda_times::agendaList(agenda, "roomBookings"_L1)) {
        // Dates are compared as text, so `today` must be written exactly as the agenda writes it.
        if (booking.value(u"date"_s).toString() != today) continue;
        // A booking of the day whose hours cannot be read would leave its room free.
        if (!booking.value(u"startTime"_s).isString() || !booking.value(u"endTime"_s).isString())
            throw FormatException(u"a room booking of the day has no readable hours"_s);
        day.append(booking);
    }
    return day;
}

RoomDay roomDay(const QList<QJsonObject>& bookings, RoomType room)
{
    RoomDay day;
    QList<QJsonObject> own;
    for (const QJsonObject& booking : bookings) {
        if (!isOfRoom(booking, room)) continue;
        own.append(booking);
        const int start = startOf(booking);
        const int end = endOf(booking);
        // An empty or reversed span blocks nothing, yet its booking stays in `own` and can still
        // be named on the card.
        if (start < end) day.busy.append({start, end});
    }
    // Pairs sort by start, then end; the merge below looks back at the last span alone and depends
    // on this order.
    std::sort(day.busy.begin(), day.busy.end());
    // Spans that overlap or touch become one: a start overlaps the union exactly when it
    // overlaps one of them (spans hold their start, not their end).
    QList<std::pair<int, int>> merged;
    for (const auto& span : std::as_const(day.busy)) {
        // The larger end is kept because a span may lie inside the one before: 540-660 followed by
        // 570-600 must still end at 660.
        if (!merged.isEmpty() && span.first <= merged.last().second) merged.last().second = std::max(merged.last().second, span.second);
        else merged.append(span);
    }
    // From here the spans are ordered and apart, so their ends ascend too, which the binary
    // searches by end require.
    day.busy = std::move(merged);
    // This is an order of text, equal to the order of time as long as hours have two digits;
    // bookings with the same text keep the agenda's order.
    std::stable_sort(own.begin(), own.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(u"startTime"_s).toString() < b.value(u"startTime"_s).toString();
    });
    day.first = own.mid(0, kNamedBookings);
    return day;
}

bool isStartFree(const RoomDay& day, int start, int duration, int now)
{
    const int end = start + duration;
    if (end > kLatestEnd || start < now) return false;
    // The first span that ends after the start is the only one that can overlap it.
    const auto it = std::upper_bound(day.busy.cbegin(), day.busy.cend(), start,
                                     [](int minute, const std::pair<int, int>& span) { return minute < span.second; });
    // With 540-600 busy, start 510 for 30 minutes ends at 540 and is free; for 60 minutes it ends
    // at 570, past the span's start, and is not.
    return it == day.busy.cend() || it->first >= end;
}

bool isStartFree(const QList<QJsonObject>& bookings, RoomType room, int start, int duration, int now)
{
    return isStartFree(roomDay(bookings, room), start, duration, now);
}

int freeStartCount(const RoomDay& day, int now)
{
    const QList<int> grid = startGrid();
    // Half an hour is the shortest duration offered, so a start counted here may still be refused
    // for a longer one.
    return int(std::count_if(grid.begin(), grid.end(), [&](int start) { return isStartFree(day, start, kStep, now); }));
}

int freeStartCount(const QList<QJsonObject>& bookings, RoomType room, int now) { return freeStartCount(roomDay(bookings, room), now); }

bool inUseNow(const RoomDay& day, int now)
{
    // Finds the first span ending after `now`; a booking that ends at this very minute is already
    // over.
    const auto it = std::upper_bound(day.busy.cbegin(), day.busy.cend(), now,
                                     [](int minute, const std::pair<int, int>& span) { return minute < span.second; });
    return it != day.busy.cend() && it->first <= now;
}

bool inUseNow(const QList<QJsonObject>& bookings, RoomType room, int now) { return inUseNow(roomDay(bookings, room), now); }

double dayOccupancy(const RoomDay& day)
{
    int covered = 0;
    // Each span is clipped to the bookable day: 07:00-09:00 gives min(540, 1200) - max(420, 480) =
    // 60 minutes. A span wholly outside would come out negative, hence the 0.
    for (const auto& [start, end] : day.busy)
        covered += std::max(0, std::min(end, kLatestEnd) - std::max(start, kFirstStart));
    return std::clamp(double(covered) / kDayLength, 0.0, 1.0);
}

double dayOccupancy(const QList<QJsonObject>& bookings, RoomType room) { return dayOccupancy(roomDay(bookings, room)); }

OccupancyTone occupancyTone(double occupancy)
{
    if (occupancy > 0.75) return OccupancyTone::high;
    if (occupancy > 0.4) return OccupancyTone::medium;
    return OccupancyTone::low;
}

// Dividing by 6 and rounding gives tenths of an hour: 90 becomes 15, then 1.5, and 100 becomes 17,
// then 1.7.
QString durationLabel(int minutes)
{
    if (minutes < 60) return trArgs(u"%s min"_s, {minutes});
    // Whole hours, or hours to one decimal ("1.5h"), in the language's digits and decimal mark.
    const QVariant hours = minutes % 60 == 0 ? QVariant(minutes / 60) : QVariant(std::round(minutes / 6.0) / 10.0);
    return trArgs(u"%sh"_s, {hours});
}

JsonBody bookingBody(RoomType room, const QString& today, int start, int duration, const QString& purpose,
                     const QString& name)
{
    const QString who = name.trimmed();
    // Trimmed before the empty check, so a purpose of spaces alone is also posted as a walk-in.
    const QString what = purpose.trimmed();
    return JsonBody{{u"room"_s, enumName(room)},
                    {u"date"_s, today},
                    {u"startTime"_s, agenda_times::timeText(start)},
                    {u"endTime"_s, agenda_times::timeText(start + duration)},
                    {u"purpose"_s, what.isEmpty() ? u"Walk-in · "_s + who : what + u" · "_s + who},
                    {u"attendees"_s, 1}};
}

}  // namespace orvo::kiosk_rules
