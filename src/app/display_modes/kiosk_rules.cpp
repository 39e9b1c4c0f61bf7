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
    for (int i = 0; i < kStartCount; ++i) starts.append(kFirstStart + kStep * i);
    return starts;
}

QList<QJsonObject> bookingsOfDay(const QJsonObject& agenda, const QString& today)
{
    QList<QJsonObject> day;
    for (const QJsonObject& booking : agenda_times::agendaList(agenda, "roomBookings"_L1)) {
        if (booking.value(u"date"_s).toString() != today) continue;
        // A booking of the day whose hours cannot be read would leave its room free.
        if (!booking.value(u"startTime"_s).isString() || !booking.value(u"endTime"_s).isString())
            throw FormatException(u"a room booking of the day has no readable hours"_s);
        day.append(booking);
    }
    return day;
}

QList<QJsonObject> bookingsOfRoom(const QList<QJsonObject>& bookings, RoomType room)
{
    QList<QJsonObject> own;
    for (const QJsonObject& booking : bookings)
        if (isOfRoom(booking, room)) own.append(booking);
    std::stable_sort(own.begin(), own.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(u"startTime"_s).toString() < b.value(u"startTime"_s).toString();
    });
    return own;
}

bool isStartFree(const QList<QJsonObject>& bookings, RoomType room, int start, int duration, int now)
{
    const int end = start + duration;
    if (end > kLatestEnd || start < now) return false;
    return std::none_of(bookings.begin(), bookings.end(), [&](const QJsonObject& booking) {
        return isOfRoom(booking, room) && start < endOf(booking) && startOf(booking) < end;
    });
}

int freeStartCount(const QList<QJsonObject>& bookings, RoomType room, int now)
{
    const QList<int> grid = startGrid();
    return int(std::count_if(grid.begin(), grid.end(),
                             [&](int start) { return isStartFree(bookings, room, start, kStep, now); }));
}

bool inUseNow(const QList<QJsonObject>& bookings, RoomType room, int now)
{
    return std::any_of(bookings.begin(), bookings.end(), [&](const QJsonObject& booking) {
        return isOfRoom(booking, room) && startOf(booking) <= now && now < endOf(booking);
    });
}

double dayOccupancy(const QList<QJsonObject>& bookings, RoomType room)
{
    QList<std::pair<int, int>> spans;
    for (const QJsonObject& booking : bookings) {
        if (!isOfRoom(booking, room)) continue;
        const int start = std::clamp(startOf(booking), kFirstStart, kLatestEnd);
        const int end = std::clamp(endOf(booking), kFirstStart, kLatestEnd);
        if (start < end) spans.append({start, end});
    }
    if (spans.isEmpty()) return 0;
    std::sort(spans.begin(), spans.end());
    int covered = 0;
    std::pair<int, int> open = spans.first();
    for (const auto& span : spans) {
        if (span.first > open.second) {
            covered += open.second - open.first;
            open = span;
        } else {
            open.second = std::max(open.second, span.second);
        }
    }
    covered += open.second - open.first;
    return std::clamp(double(covered) / kDayLength, 0.0, 1.0);
}

OccupancyTone occupancyTone(double occupancy)
{
    if (occupancy > 0.75) return OccupancyTone::high;
    if (occupancy > 0.4) return OccupancyTone::medium;
    return OccupancyTone::low;
}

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
    const QString what = purpose.trimmed();
    return JsonBody{{u"room"_s, enumName(room)},
                    {u"date"_s, today},
                    {u"startTime"_s, agenda_times::timeText(start)},
                    {u"endTime"_s, agenda_times::timeText(start + duration)},
                    {u"purpose"_s, what.isEmpty() ? u"Walk-in · "_s + who : what + u" · "_s + who},
                    {u"attendees"_s, 1}};
}

}  // namespace orvo::kiosk_rules
