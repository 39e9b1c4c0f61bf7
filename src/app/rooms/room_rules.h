#pragma once

#include "rooms/room_booking.h"

#include "core/json_body.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace orvo {

enum class UserRole;

// The rules of the rooms screen, its day sheet and its booking form, without widgets.
// A booked slot stays the plain JSON object the backend sends ("startTime", "endTime", "status",
// "purpose", "bookedByName").
namespace room_rules {

// The room day: 08:00 to 20:00 (720 minutes) in half hours.
inline constexpr int kDayStart = 8 * 60;
inline constexpr int kDayEnd = 20 * 60;
inline constexpr int kDayLength = kDayEnd - kDayStart;
inline constexpr int kLatestEnd = 21 * 60;

// Fixed properties of a room.
int capacityOf(RoomType room);
QColor accentOf(RoomType room);
QString photoOf(RoomType room);  // a resource path
QString iconOf(RoomType room);   // a MaterialIcon name

// "HH:mm" read as numbers: the whole number before the first colon / after it; 0 when unreadable.
// A time from the backend is read into the day, 00:00 to 24:00: an hour past 24 counts 24, a
// minute past 59 counts 59, a negative part 0.
int hourOf(const QString& time);
int minuteOf(const QString& time);
int minutesOf(const QString& time);  // hour × 60 + minute, at most 24:00
QString fromMinutes(int minute);     // 600 → "10:00"

// The seven dates, Sunday to Saturday, of the week `offset` weeks from the week of `today`.
QList<QDate> weekDates(const QDate& today, int offset);
// The date a week change selects: the week's first Monday-to-Friday date, or its first date.
QDate firstWeekday(const QList<QDate>& week);

struct DayCell {
    bool selected = false;
    bool today = false;
    bool disabled = false;  // not today and past or on a weekend
    double opacity = 1.0;
};
DayCell dayCell(const QDate& date, const QDate& selected, const QDate& today);
bool isWeekend(const QDate& date);

// The availability reply read into room name → booked booked. Fails (nullopt, with `error` set)
// on an entry without a text "room", a "bookedSlots" that is not a list or a slot that is not an object.
using SlotTable = QHash<QString, QList<QJsonObject>>;
std::optional<SlotTable> readAvailability(const QJsonObject& reply, QString* error = nullptr);

// Card figures, from a room's booked: only "APPROVED" booked occupy the room.
int freeHours(const QList<QJsonObject>& booked);      // 12 minus the whole hours taken
double usage(const QList<QJsonObject>& booked);       // taken minutes / 720
bool busyAt(const QList<QJsonObject>& booked, int minuteOfDay);  // minutes count: [start, end)
int approvedCount(const QList<QJsonObject>& booked);
int pendingCount(const QList<QJsonObject>& booked);

enum class Tone { Green, Orange, Red, Grey };
// The badge's tone for the free hours: green above 6, orange from 1 to 6, red at 0 or below.
Tone freeHoursTone(int hours);
// The usage bar's tone: red above 0.75, orange above 0.5, else green.
Tone usageTone(double usage);
QColor toneColor(Tone tone);

// One row of the day sheet's timeline.
struct TimelineItem {
    bool booked = false;
    int minute = 0;       // free rows: the row's time
    QJsonObject slot;     // booked blocks: the slot
    int rows = 1;         // booked blocks: ceil(duration / 30)
    bool approved = false;
    int height() const;   // free rows 32, blocks rows × 33 within 34..600
};
QList<TimelineItem> buildTimeline(const QList<QJsonObject>& booked);

// The booked slot's status as the day sheet's detail view names it: the room booking status
// vocabulary, with an absent status read as "PENDING".
QString slotStatus(const QJsonObject& slot);

// ---- the booking form ----
struct Span {
    int start = 9 * 60;
    int end = 10 * 60;
};
// The span a new form opens with: on today the current time rounded up to a half hour, within
// 08:00..19:30, for 30 minutes; other days 09:00-10:00.
Span initialSpan(const QDate& date, const QDate& today, int nowMinutes);
int roundUpToHalfHour(int minutes);

struct PickerRange {
    int earliest = 0;
    int latest = 0;
    int preselected = 0;
};
// The half-hour picker's bounds for the start (isStart) or the end; none when nothing can be picked.
std::optional<PickerRange> pickerRange(bool isStart, const Span& span, const QDate& date, const QDate& today,
                                       int nowMinutes);
// A picked start or end applied to the span: a start at or after the end pushes the end to start + 30.
Span applyPicked(Span span, bool isStart, int minutes);

// The field checks (messages shown under the fields) and the submit checks (one message bar each).
// Each returns the text key of the failure, or an empty text.
QString purposeError(const QString& purpose);    // "Required" (shown untranslated)
QString attendeesError(const QString& attendees); // "Required" / "Must be at least 1"
// Returns the message (translated) of the first failing check, or empty.
QString submitError(const Span& span, const QDate& date, const QDate& today, int nowMinutes, int attendees,
                    RoomType room);
int attendeesOf(const QString& text);  // the field's whole number, 1 when unreadable

// The verticals offered by the form, as wire keys, and one shown with blanks for underscores.
QStringList verticals();
QString verticalLabel(const QString& key);

// The create request's body, keys in order; "vertical" only when chosen.
JsonBody createBody(RoomType room, const QDate& date, const Span& span, const QString& purpose, int attendees,
                       const QString& vertical);

}  // namespace room_rules
}  // namespace orvo
