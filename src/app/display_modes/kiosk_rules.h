#pragma once

#include "bookings/room_types.h"
#include "core/json_body.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <utility>

namespace orvo::kiosk_rules {

// The kiosk books half-hour starts from 08:00 to 19:30, for 30 minutes to two hours, ending by 20:00.
inline constexpr int kFirstStart = 8 * 60;
inline constexpr int kStartCount = 24;
inline constexpr int kStep = 30;
inline constexpr int kLatestEnd = 20 * 60;
inline constexpr int kDayLength = kLatestEnd - kFirstStart;
inline constexpr int kDurations[] = {30, 60, 90, 120};
// Refresh, and the return to the start when a room's detail is left alone.
inline constexpr int kRefreshMs = 45'000;
inline constexpr int kIdleMs = 90'000;

// The bookable starts, as minutes of the day (480, 510 ... 1170).
QList<int> startGrid();

// The room bookings of the agenda reply ("roomBookings") whose "date" is `today` ("yyyy-MM-dd"); a
// missing or null list is empty. Throws FormatException when the list cannot be read (see
// agenda_times::agendaList) or a booking of the day has a "startTime" or "endTime" that is not text.
QList<QJsonObject> bookingsOfDay(const QJsonObject& agenda, const QString& today);

// One room's day as the kiosk reads it, made once from the day's bookings so that what the screen
// asks of it does not grow with their number: the minutes its bookings cover (spans that overlap
// or touch merged, in order; a span that ends before it starts covers nothing) and its first
// bookings by their "startTime" text, the ones a room's card names.
struct RoomDay {
    QList<std::pair<int, int>> busy;
    QList<QJsonObject> first;
};
inline constexpr int kNamedBookings = 3;
RoomDay roomDay(const QList<QJsonObject>& bookings, RoomType room);

// What follows, read from a room's day or from the day's bookings of every room.
//
// Whether `start` (a minute of the day) can be booked for `duration` minutes at the minute `now`:
// it ends by 20:00, has not begun (the current minute still counts) and overlaps no booking of
// the room (bookings that only touch it do not overlap).
bool isStartFree(const RoomDay& day, int start, int duration, int now);
bool isStartFree(const QList<QJsonObject>& bookings, RoomType room, int start, int duration, int now);
// How many grid starts are free for half an hour.
int freeStartCount(const RoomDay& day, int now);
int freeStartCount(const QList<QJsonObject>& bookings, RoomType room, int now);
// Whether a booking of the room runs at the minute `now` (start <= now < end).
bool inUseNow(const RoomDay& day, int now);
bool inUseNow(const QList<QJsonObject>& bookings, RoomType room, int now);
// The share of 08:00-20:00 the room's bookings cover (overlaps counted once), 0 to 1.
double dayOccupancy(const RoomDay& day);
double dayOccupancy(const QList<QJsonObject>& bookings, RoomType room);

enum class OccupancyTone { low, medium, high };
// Red above 0.75, orange above 0.4, green otherwise.
OccupancyTone occupancyTone(double occupancy);

// "30 min", "1h", "1.5h", "2h" (translated).
QString durationLabel(int minutes);

// The walk-in booking the kiosk posts for today: the room, the day, start and end, the purpose
// followed by " · " and the name ("Walk-in · " and the name without a purpose) and one attendee.
JsonBody bookingBody(RoomType room, const QString& today, int start, int duration, const QString& purpose,
                     const QString& name);

}  // namespace orvo::kiosk_rules
