#pragma once

#include "bookings/booking.h"
#include "bookings/occupied_days.h"
#include "calendar/day_availability.h"
#include "session/user.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// The engagement calendar's availability, derived from the one list of bookings the backend sends
// (plus its own answer for a few single days). Half-days: the morning 09:00 to 13:00 and the
// afternoon 13:00 to 17:00 of Monday to Friday; weekends have none. Only approved bookings take
// half-days (by the bookings' occupancy rule, periodsOf); an approved innovation exchange also
// reserves a preparation half-day before it or a teardown half-day after it. Every per-day lookup
// compares calendar dates (the day key), never instants.
namespace availability {

// The hour of an "HH:mm" text (the part before the first ":"), 0 when it is not a whole number.
int hourOf(QStringView time);
// The minute (the part after the first ":"), 0 when there is none or it is not a whole number.
int minuteOf(QStringView time);
bool isWeekend(const QDate& day);
QDate nextWeekday(const QDate& day);
QDate previousWeekday(const QDate& day);

// Who looks and when: the active role (none when nobody is signed in) and today's local date.
struct Viewer {
    std::optional<UserRole> role;
    QDate today;

    // Administrators and managers: no notice, every day tappable, only open and approved bookings listed.
    bool isStaff() const { return role && isStaffRole(*role); }
    // Which bookings of a day the viewer is shown, in the day's list and in the day's label alike: a
    // plain user every one but the cancelled ones; everyone else (and nobody signed in) only those
    // under review or approved.
    bool sees(BookingStatus status) const;
};

// Whether the viewer may book the day: never on a weekend; for everyone but staff not before the
// first bookable date (the notice rule, BookingRules).
bool isBookable(const QDate& day, const Viewer& viewer);

// Label colours of the calendar cells (ARGB).
inline constexpr QRgb kGreen = 0xFF10B981;
inline constexpr QRgb kOrange = 0xFFF05E1B;
inline constexpr QRgb kGrey = 0xFF9CA3AF;
// The colours of a booking's status in the calendar's day list (a dot and, for staff, a badge).
inline constexpr QRgb kSlate = 0xFF6B7280;
inline constexpr QRgb kAmber = 0xFFF59E0B;
inline constexpr QRgb kViolet = 0xFF8B5CF6;
inline constexpr QRgb kRed = 0xFFEF4444;
QRgb statusColour(BookingStatus status);
// Whether the status's dot pulses (the booking waits for someone: under review, asked to edit or to
// reschedule).
bool statusPulses(BookingStatus status);

// What a month cell shows. `label` is the English key ("Full", "Past", "Pending", "Partial",
// "Available", "Too soon"), empty on weekends.
struct MonthCell {
    QString label;
    QRgb colour = kGrey;
    bool dimmed = false;  // the day number at low strength: not bookable, or full
    bool tappable = false;
    bool full = false;
    bool partial = false;

    bool operator==(const MonthCell&) const = default;
};

// What a compact day of the year view shows.
struct YearCell {
    enum class Marker { none, orange, green };
    enum class Number { today, strong, dimmed };
    Marker marker = Marker::none;
    Number number = Number::dimmed;
    bool tappable = false;

    bool operator==(const YearCell&) const = default;
};

// A reserved half-day the day list shows (the preparation or teardown of an innovation exchange).
struct ReservationBlock {
    QString period;  // English key: "Morning" or "Afternoon"
    QString label;  // English key of what reserves it
    QString time;  // "09:00 - 13:00" or "13:00 - 17:00"
    QString sortOrder;  // "0" morning, "1" afternoon

    bool operator==(const ReservationBlock&) const = default;
};

// One entry of the selected day's list: a reservation block or a booking.
struct DayEntry {
    std::optional<ReservationBlock> block;
    std::optional<Booking> booking;
    QString sortOrder;
};

// The loaded bookings with an index by day, built once per load: every rule below is a lookup, so
// a month or a year of cells costs no more than its cells. The calendar loads its bookings with
// only the members it uses (BookingFields::calendar): a rule or a day card that needs another
// member adds it there.
class Availability {
public:
    Availability() = default;
    // Sorts the bookings by day, then by start time as text, and indexes them.
    explicit Availability(QList<Booking> bookings);

    const QList<Booking>& bookings() const { return bookings_; }

    // The backend's own answer for one day; it wins over the computed free half-days of that day.
    void setDayAvailability(const QDate& day, DayAvailability availability);
    bool hasDayAvailability(const QDate& day) const { return dayAvailability_.contains(day); }

    // The day's bookings that the viewer is shown (Viewer::sees), by start time.
    QList<Booking> bookingsForDay(const QDate& day, const Viewer& viewer) const;
    // Half-days reserved around approved innovation exchanges, by day (flags only add up).
    const QHash<QDate, OccupiedPeriods>& reservations() const { return reservations_; }
    QList<ReservationBlock> blocksForDay(const QDate& day) const;
    // The half-days taken on the day: by its approved bookings, then by its reservations.
    OccupiedPeriods taken(const QDate& day) const;
    // The free half-days (0, 1 or 2): the backend's answer when held, else computed.
    int freeHalfDays(const QDate& day) const;

    MonthCell monthCell(const QDate& day, const Viewer& viewer) const;
    YearCell yearCell(const QDate& day, const Viewer& viewer) const;
    // Blocks first, then bookings, ordered by half-day; bookings of one half-day by start time.
    QList<DayEntry> dayList(const QDate& day, const Viewer& viewer) const;

private:
    struct DayIndex {
        QList<int> bookings;  // indices into bookings_ (cancelled left out), by start time
        OccupiedPeriods approvedTaken;
        bool approved = false;
        bool approvedMorningStart = false;  // an approved booking starts before 13:00
        bool approvedAfternoonStart = false;
        bool morningExchange = false;  // an approved innovation exchange starts before 13:00
        bool afternoonExchange = false;
    };
    const DayIndex* indexOf(const QDate& day) const;

    QList<Booking> bookings_;
    QHash<QDate, DayIndex> days_;
    QHash<QDate, OccupiedPeriods> reservations_;
    QHash<QDate, DayAvailability> dayAvailability_;
};

// The calendar day a booking belongs to (its day key).
QDate dayOf(const Booking& booking);

}  // namespace availability
}  // namespace orvo
