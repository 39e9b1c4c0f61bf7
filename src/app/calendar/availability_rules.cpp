/*
 * Works out which half-days are taken and what the month, year and day views show for them. The
 * constructor sorts the bookings by day and start time, then builds two maps: one from each day to
 * its bookings and approved halves, the other to the halves reserved around approved innovation
 * exchanges. Later queries combine those maps instead of scanning the whole list. The viewer is
 * passed to each query that depends on who is looking, so one instance can answer for different
 * viewers. Halves split at 13:00.
 */
#include "calendar/availability_rules.h"

#include "bookings/booking_rules.h"

#include <algorithm>
#include <vector>

namespace orvo::availability {

using namespace Qt::StringLiterals;

namespace {

// Unreadable text counts as 0, so a booking whose hour cannot be read falls in the morning.
int wholeNumber(QStringView part)
{
    bool ok = false;
    const int value = part.trimmed().toInt(&ok);
    return ok ? value : 0;
}

bool isApprovedExchange(const Booking& b)
{
    return b.status == BookingStatus::APPROVED && b.engagementType == EngagementType::INNOVATION_EXCHANGE;
}

}  // namespace

int hourOf(QStringView time)
{
    const qsizetype colon = time.indexOf(u':');
    return wholeNumber(colon < 0 ? time : time.left(colon));
}

// Stops at a second colon, so "10:30:15" gives 30; a time without a colon gives 0.
int minuteOf(QStringView time)
{
    const qsizetype colon = time.indexOf(u':');
    if (colon < 0)
        return 0;
    QStringView rest = time.mid(colon + 1);
    const qsizetype next = rest.indexOf(u':');
    return wholeNumber(next < 0 ? rest : rest.left(next));
}

// Qt numbers days from Monday as 1 to Sunday as 7, so one comparison covers both weekend days.
bool isWeekend(const QDate& day) { return day.dayOfWeek() >= Qt::Saturday; }

// Starts from the following day, so the result is never the day passed in: Friday, Saturday and
// Sunday all give Monday.
QDate nextWeekday(const QDate& day)
{
    QDate d = day.addDays(1);
    while (isWeekend(d))
        d = d.addDays(1);
    return d;
}

QDate previousWeekday(const QDate& day)
{
    QDate d = day.addDays(-1);
    while (isWeekend(d))
        d = d.addDays(-1);
    return d;
}

// Staff skip the earliest-date rule, which lets past weekdays through for them; callers that care
// about the past must test for it themselves.
bool isBookable(const QDate& day, const Viewer& viewer)
{
    if (!viewer.isStaff() && day < BookingRules::firstBookableDate(viewer.today))
        return false;
    return !isWeekend(day);
}

QDate dayOf(const Booking& booking) { return booking.date.date(); }

// Cancelled bookings are hidden from everyone. The USER role sees all other statuses, while other
// roles see only those under review or approved.
bool Viewer::sees(BookingStatus status) const
{
    if (status == BookingStatus::CANCELLED)
        return false;
    return role == UserRole::USER || status == BookingStatus::UNDER_REVIEW || status == BookingStatus::APPROVED;
}

QRgb statusColour(BookingStatus status)
{
    // There is no default case, so a compiler can warn when a new status is not handled; the two
    // that break out share the slate colour.
    switch (status) {
    case BookingStatus::UNDER_REVIEW: return kOrange;
    case BookingStatus::NEED_EDIT: return kAmber;
    case BookingStatus::NEED_RESCHEDULE: return kViolet;
    case BookingStatus::APPROVED: return kGreen;
    case BookingStatus::NOT_APPROVED: return kRed;
    case BookingStatus::CREATED:
    case BookingStatus::CANCELLED: break;
    }
    return kSlate;
}

bool statusPulses(BookingStatus status)
{
    return status == BookingStatus::UNDER_REVIEW || status == BookingStatus::NEED_EDIT || status == BookingStatus::NEED_RESCHEDULE;
}

Availability::Availability(QList<Booking> bookings)
{
    // Each booking's day is read once: it is a conversion to local time, too dear for every
    // comparison of a sort of thousands of bookings.
    struct Key {
        QDate day;
        qsizetype index;
    };
    // Sorting these small keys leaves the bookings where they are, so the index in each key still
    // names a valid position during the comparisons.
    std::vector<Key> keys;
    keys.reserve(bookings.size());
    for (qsizetype i = 0; i < bookings.size(); ++i) keys.push_back({dayOf(bookings.at(i)), i});
    std::stable_sort(keys.begin(), keys.end(), [&bookings](const Key& a, const Key& b) {
        return a.day != b.day ? a.day < b.day : bookings.at(a.index).startTime < bookings.at(b.index).startTime;
    });
    // The list is put in that order in place, each booking moved once along its cycle (a new list,
    // or the sort's own buffer, would touch as much fresh memory as the list holds).
    bookings_ = std::move(bookings);
    std::vector<bool> placed(keys.size(), false);
    for (size_t start = 0; start < keys.size(); ++start) {
        // Skips slots already filled by an earlier cycle and bookings that are already in place.
        if (placed[start] || size_t(keys[start].index) == start) continue;
        // Lifting one booking out frees a slot, and each move then frees the next. With key
        // indices 2, 0, 1, slot 0 takes booking 2, slot 2 takes booking 1, and slot 1 receives the
        // held booking 0.
        Booking held = std::move(bookings_[qsizetype(start)]);
        size_t at = start;
        while (size_t(keys[at].index) != start) {
            bookings_[qsizetype(at)] = std::move(bookings_[keys[at].index]);
            placed[at] = true;
            at = size_t(keys[at].index);
        }
        bookings_[qsizetype(at)] = std::move(held);
        placed[at] = true;
    }
    for (int i = 0; i < bookings_.size(); ++i) {
        const Booking& b = bookings_.at(i);
        // Key i and booking i now describe the same booking, although the key's index still holds
        // the old position. That index must not be used to look up a booking from here on.
        const QDate day = keys[size_t(i)].day;
        if (b.status != BookingStatus::CANCELLED) {
            DayIndex& index = days_[day];
            // Positions are stored instead of copies, so reordering or changing bookings_ later
            // would break every day's index.
            index.bookings.append(i);  // already in start-time order
            if (b.status == BookingStatus::APPROVED) {
                index.approved = true;
                const OccupiedPeriods p = periodsOf(b);
                // The halves add up over a day's approved bookings: one in the morning and one in
                // the afternoon together fill it.
                index.approvedTaken.morning |= p.morning;
                index.approvedTaken.afternoon |= p.afternoon;
                // The start hour is recorded apart from the occupied periods, because the year
                // view's marker asks where bookings begin, not which halves they cover.
                const int hour = hourOf(b.startTime);
                (hour < 13 ? index.approvedMorningStart : index.approvedAfternoonStart) = true;
                if (isApprovedExchange(b))
                    (hour < 13 ? index.morningExchange : index.afternoonExchange) = true;
            }
        }
        if (!isApprovedExchange(b))
            continue;
        if (hourOf(b.startTime) > 12) {  // an afternoon exchange: its day whole, teardown next morning
            // Reservations only ever add halves, so the order in which exchanges are handled does
            // not matter. An afternoon exchange on Friday takes all of Friday and Monday morning;
            // a morning one on Monday takes all of Monday and Friday afternoon.
            reservations_[day] = OccupiedPeriods::wholeDay;
            reservations_[nextWeekday(day)].morning = true;
        } else {  // a morning exchange: preparation the afternoon before, its day whole
            reservations_[previousWeekday(day)].afternoon = true;
            reservations_[day] = OccupiedPeriods::wholeDay;
        }
    }
}

// The pointer leads into the map and is null for a day without bookings other than cancelled ones.
// It is meant for immediate use, since changing the map could invalidate it.
const Availability::DayIndex* Availability::indexOf(const QDate& day) const
{
    const auto it = days_.constFind(day);
    return it == days_.cend() ? nullptr : &it.value();
}

void Availability::setDayAvailability(const QDate& day, DayAvailability availability)
{
    dayAvailability_.insert(day, std::move(availability));
}

QList<Booking> Availability::bookingsForDay(const QDate& day, const Viewer& viewer) const
{
    QList<Booking> out;
    if (const DayIndex* index = indexOf(day)) {
        for (int i : index->bookings) {
            const Booking& b = bookings_.at(i);
            if (viewer.sees(b.status))
                out.append(b);
        }
    }
    return out;
}

// Lists reserved halves in which no exchange itself starts, since that exchange already appears as
// a booking. For an afternoon exchange on Wednesday, Wednesday morning shows as preparation and
// Thursday morning as teardown.
QList<ReservationBlock> Availability::blocksForDay(const QDate& day) const
{
    const auto it = reservations_.constFind(day);
    if (it == reservations_.cend())
        return {};
    const DayIndex* index = indexOf(day);
    const bool morningExchange = index && index->morningExchange;
    const bool afternoonExchange = index && index->afternoonExchange;
    QList<ReservationBlock> blocks;
    // An exchange on the same day decides the wording; without one, a reserved morning can only
    // come from the previous weekday.
    if (it->morning && !morningExchange)
        blocks.append({u"Morning"_s,
                       afternoonExchange ? u"Prep for IE (same day afternoon)"_s : u"Teardown from IE (previous day)"_s,
                       u"09:00 - 13:00"_s, u"0"_s});
    if (it->afternoon && !afternoonExchange)
        blocks.append({u"Afternoon"_s,
                       morningExchange ? u"Teardown from IE (same day morning)"_s : u"Prep for IE (next day)"_s,
                       u"13:00 - 17:00"_s, u"1"_s});
    return blocks;
}

// Joins approved bookings with exchange reservations. Bookings in other statuses do not take up a
// half here, so a pending one leaves its day free.
OccupiedPeriods Availability::taken(const QDate& day) const
{
    OccupiedPeriods t;
    if (const DayIndex* index = indexOf(day))
        t = index->approvedTaken;
    if (const auto it = reservations_.constFind(day); it != reservations_.cend()) {
        t.morning |= it->morning;
        t.afternoon |= it->afternoon;
    }
    return t;
}

int Availability::freeHalfDays(const QDate& day) const
{
    // Availability set for the day overrides the calculation entirely, weekends included. Without
    // it, a weekday with only its morning taken gives 1.
    if (const auto it = dayAvailability_.constFind(day); it != dayAvailability_.cend())
        return int(it->availableTimeSlots.size());
    // Weekends have no half-days at all.
    if (isWeekend(day))
        return 0;
    const OccupiedPeriods t = taken(day);
    return int(!t.morning) + int(!t.afternoon);
}

MonthCell Availability::monthCell(const QDate& day, const Viewer& viewer) const
{
    MonthCell cell;
    const DayIndex* index = indexOf(day);
    // "Pending" speaks of a booking the viewer is shown in the day's list, never of one hidden there.
    bool open = false;
    // Bookings hidden from this viewer are left out, so the label cannot reveal that one exists.
    if (index)
        for (int i : index->bookings)
            open = open || (viewer.sees(bookings_.at(i).status) && isOpen(bookings_.at(i).status));
    const bool approved = index && index->approved;
    const OccupiedPeriods t = taken(day);
    cell.full = t.morning && t.afternoon;
    cell.partial = t.morning || t.afternoon;
    const bool bookable = isBookable(day, viewer);
    const bool past = day < viewer.today;
    // The first match wins, so a past day that was full reads "Full", not "Past". An open booking
    // beside an approved one does not read "Pending"; the day's occupancy decides instead. Weekend
    // cells get no label.
    if (!isWeekend(day)) {
        if (cell.full)
            cell.label = u"Full"_s, cell.colour = kGrey;
        else if (past)
            cell.label = u"Past"_s, cell.colour = kGrey;
        else if (open && !approved)
            cell.label = u"Pending"_s, cell.colour = kOrange;
        else if (cell.partial)
            cell.label = u"Partial"_s, cell.colour = kOrange;
        else if (bookable)
            cell.label = u"Available"_s, cell.colour = kGreen;
        else
            cell.label = u"Too soon"_s, cell.colour = kGrey;
    }
    // Staff can open any day, including full ones and weekends; others need a bookable day with a
    // free half. Dimming follows its own rule, so a full day is dimmed for staff yet still
    // responds.
    cell.tappable = viewer.isStaff() || (bookable && !cell.full);
    cell.dimmed = !bookable || cell.full;
    return cell;
}

YearCell Availability::yearCell(const QDate& day, const Viewer& viewer) const
{
    YearCell cell;
    // The test against today is needed because isBookable accepts past weekdays for staff. Unlike
    // the month cell, this goes through freeHalfDays and so honours availability set for the day.
    const bool openForPicking = isBookable(day, viewer) && day >= viewer.today && freeHalfDays(day) > 0;
    if (openForPicking) {
        const DayIndex* index = indexOf(day);
        const bool morning = index && index->approvedMorningStart;
        const bool afternoon = index && index->approvedAfternoonStart;
        cell.marker = morning != afternoon ? YearCell::Marker::orange : YearCell::Marker::green;
    }
    // Today keeps its own number style even when it cannot be picked; the tappable flag below
    // still follows the picking rule.
    cell.number = day == viewer.today ? YearCell::Number::today : openForPicking ? YearCell::Number::strong : YearCell::Number::dimmed;
    cell.tappable = openForPicking;
    return cell;
}

QList<DayEntry> Availability::dayList(const QDate& day, const Viewer& viewer) const
{
    QList<DayEntry> entries;
    for (const ReservationBlock& block : blocksForDay(day))
        entries.append({block, std::nullopt, block.sortOrder});
    for (const Booking& b : bookingsForDay(day, viewer)) {
        const qsizetype colon = b.startTime.indexOf(u':');
        bool ok = false;
        const int hour = QStringView(b.startTime).left(colon < 0 ? b.startTime.size() : colon).toInt(&ok);
        // The key matches the one blocksForDay gives its blocks, "0" for morning and "1" for
        // afternoon, so reservations and bookings fall into the same halves. A 12:30 start gets
        // "0", 13:00 gets "1", and an unreadable hour gets "0".
        entries.append({std::nullopt, b, !ok || hour < 13 ? u"0"_s : u"1"_s});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const DayEntry& a, const DayEntry& b) {
        if (a.sortOrder != b.sortOrder)
            return a.sortOrder < b.sortOrder;
        if (a.booking && b.booking)
            return a.booking->startTime < b.booking->startTime;
        return false;
    });
    return entries;
}

}  // namespace orvo::availability
