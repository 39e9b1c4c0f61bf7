// The calendar's availability rules as tables: the month cell of a day (label, colour, tap) for
// innovation exchanges, visits, open bookings, the notice rule and weekends; the reserved blocks of
// a day; the year view's marker; the time parsers; the order of the selected day's list.
#include "calendar/availability_rules.h"
#include "calendar/calendar_view_state.h"
#include "test_main.h"

#include <QTest>

using namespace orvo;
using namespace orvo::availability;
using namespace Qt::StringLiterals;

namespace {
// Monday 2025-03-10 opens the test week.
const QDate kMon{2025, 3, 10}, kTue{2025, 3, 11}, kWed{2025, 3, 12}, kThu{2025, 3, 13}, kFri{2025, 3, 14};
// Friday the 14th and Monday the 17th are neighbouring weekdays, so an exchange on either one has
// to reach across the weekend to the other.
const QDate kSat{2025, 3, 15}, kNextMon{2025, 3, 17}, kNextTue{2025, 3, 18};

// Leaving out the id gives the booking a generated one. Tests that compare ids by name pass their
// own. Passing {} as the type leaves the booking without an engagement type, while omitting it
// means a visit.
Booking booking(const QDate& day, const QString& start, int hours, BookingStatus status,
                std::optional<EngagementType> type = EngagementType::ORVO_VISIT, const QString& id = {})
{
    Booking b;
    // The counter lives for the whole run, so generated ids never repeat between rows, but their
    // numbers depend on which rows ran before. No expectation should name one.
    static int next = 0;
    b.id = id.isEmpty() ? u"b%1"_s.arg(++next) : id;
    b.date = QDateTime(day, QTime(0, 0));
    b.startTime = start;
    // The cast needs enumerators that start at 0 for one hour and rise by one per hour: 2 hours
    // becomes value 1, 8 hours value 7. Reordering the enum would silently change every length in
    // these tables.
    b.duration = VisitDuration(hours - 1);
    b.status = status;
    b.engagementType = type;
    b.companyName = u"Acme"_s;
    return b;
}

// Approved is the default because only an approved exchange reserves the half-days around it. The
// start time alone decides which halves those are.
Booking exchange(const QDate& day, const QString& start, BookingStatus status = BookingStatus::APPROVED)
{
    return booking(day, start, 6, status, EngagementType::INNOVATION_EXCHANGE);
}
}  // namespace

// Test columns carry their values in a QVariant, so the list type has to be known to the meta-type
// system. The macro must stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(QList<orvo::Booking>)

class TstAvailabilityRules : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the table of the same name plus _data and runs it once per row.
    // Renaming one without the other leaves the test without its rows.
    void monthCell_data();
    void monthCell();
    void reservationBlocks_data();
    void reservationBlocks();
    void yearCell_data();
    void yearCell();
    void timeParsers_data();
    void timeParsers();
    void dayListOrder();
    void bookingsAreKeptInDayAndTimeOrder_data();
    void bookingsAreKeptInDayAndTimeOrder();
    void viewPages_data();
    void viewPages();
};

void TstAvailabilityRules::monthCell_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("role");  // -1: nobody signed in
    QTest::addColumn<QList<Booking>>("bookings");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("tappable");

    // Roles travel as plain ints so that -1 can stand beside them for nobody signed in.
    // monthCell() turns them back.
    const int user = int(UserRole::USER), manager = int(UserRole::MANAGER);
    const QList<Booking> none;
    const QList<Booking> fridayAfternoonIE{exchange(kFri, u"14:00"_s)};
    // The exchange holds the afternoon and its preparation the morning, so both halves of Friday
    // are gone. A manager may still tap a full day, a plain user may not.
    QTest::newRow("afternoon IE: its day full") << kMon << manager << fridayAfternoonIE << kFri << u"Full"_s << true;
    // Teardown takes the next weekday's morning: from Friday it skips Saturday and Sunday and
    // lands on Monday, whose afternoon stays free.
    QTest::newRow("afternoon IE: next weekday's morning") << kMon << manager << fridayAfternoonIE << kNextMon << u"Partial"_s << true;
    QTest::newRow("afternoon IE: full is not tappable for a user") << kMon << user << fridayAfternoonIE << kFri << u"Full"_s << false;
    const QList<Booking> mondayMorningIE{exchange(kNextMon, u"09:00"_s)};
    // The mirror case: a morning exchange is prepared on the weekday before, so Monday's takes
    // Friday afternoon and leaves Friday morning.
    QTest::newRow("morning IE: previous Friday's afternoon") << kMon << manager << mondayMorningIE << kFri << u"Partial"_s << true;
    QTest::newRow("morning IE: its day full") << kMon << manager << mondayMorningIE << kNextMon << u"Full"_s << true;
    // The day looked at is Monday, where the same exchange once approved would give "Partial".
    QTest::newRow("IE not yet approved reserves nothing")
        << kMon << manager << QList<Booking>{exchange(kFri, u"14:00"_s, BookingStatus::UNDER_REVIEW)} << kNextMon << u"Available"_s << true;
    // 12:00 to 14:00 crosses the 13:00 border between the halves, so two hours are enough to take
    // both.
    QTest::newRow("two-hour visit from 12:00 is full")
        << kMon << manager << QList<Booking>{booking(kThu, u"12:00"_s, 2, BookingStatus::APPROVED)} << kThu << u"Full"_s << true;
    // The morning half runs from 09:00 to 13:00. A visit that ends at 09:00 only touches its edge
    // and takes nothing.
    QTest::newRow("one-hour visit from 08:00 takes nothing")
        << kMon << manager << QList<Booking>{booking(kThu, u"08:00"_s, 1, BookingStatus::APPROVED)} << kThu << u"Available"_s << true;
    // The same edge at the other end: the afternoon half is over at 17:00, when this visit starts.
    QTest::newRow("visit from 17:00 takes nothing")
        << kMon << manager << QList<Booking>{booking(kThu, u"17:00"_s, 2, BookingStatus::APPROVED)} << kThu << u"Available"_s << true;
    QTest::newRow("morning visit: partial")
        << kMon << manager << QList<Booking>{booking(kThu, u"10:00"_s, 2, BookingStatus::APPROVED)} << kThu << u"Partial"_s << true;
    // The viewer is built from a role and a day, with no user id, so it is the role that decides
    // whether a created booking counts. The next row gives a manager the same booking and expects
    // "Available".
    QTest::newRow("only a created booking: pending for its user")
        << kMon << user << QList<Booking>{booking(kThu, u"10:00"_s, 2, BookingStatus::CREATED)} << kThu << u"Pending"_s << true;
    QTest::newRow("only a created booking: not pending for staff, who are not shown it")
        << kMon << manager << QList<Booking>{booking(kThu, u"10:00"_s, 2, BookingStatus::CREATED)} << kThu << u"Available"_s << true;
    QTest::newRow("only one under review: pending")
        << kMon << manager << QList<Booking>{booking(kThu, u"10:00"_s, 2, BookingStatus::UNDER_REVIEW)} << kThu << u"Pending"_s << true;
    QTest::newRow("open and approved: no longer pending")
        << kMon << manager
        << QList<Booking>{booking(kThu, u"10:00"_s, 2, BookingStatus::CREATED), booking(kThu, u"14:00"_s, 2, BookingStatus::APPROVED)}
        << kThu << u"Partial"_s << true;
    // The 08:00 visit takes no half, yet its being approved is enough to end "Pending". The label
    // therefore depends on whether an approved booking exists, not on whether a half is taken.
    QTest::newRow("open and an approved one that takes nothing")
        << kMon << manager
        << QList<Booking>{booking(kThu, u"10:00"_s, 2, BookingStatus::CREATED), booking(kThu, u"08:00"_s, 1, BookingStatus::APPROVED)}
        << kThu << u"Available"_s << true;
    // Eight hours from 10:00 would fill the day if the status were ignored, so a label of
    // "Available" shows that it is not.
    QTest::newRow("not approved alone: available")
        << kMon << manager << QList<Booking>{booking(kThu, u"10:00"_s, 8, BookingStatus::NOT_APPROVED)} << kThu << u"Available"_s << true;
    QTest::newRow("cancelled alone: available")
        << kMon << manager << QList<Booking>{booking(kThu, u"10:00"_s, 2, BookingStatus::CANCELLED)} << kThu << u"Available"_s << true;
    QTest::newRow("user on Wednesday: Thursday too soon") << kWed << user << none << kThu << u"Too soon"_s << false;
    QTest::newRow("user on Wednesday: Friday available") << kWed << user << none << kFri << u"Available"_s << true;
    // Notice is counted in weekdays. Monday is three calendar days after Friday but only the first
    // weekday, and Tuesday is the second, just as Friday is the second after Wednesday.
    QTest::newRow("user on Friday: Monday too soon") << kFri << user << none << kNextMon << u"Too soon"_s << false;
    QTest::newRow("user on Friday: Tuesday available") << kFri << user << none << kNextTue << u"Available"_s << true;
    QTest::newRow("nobody signed in: the notice holds") << kWed << -1 << none << kThu << u"Too soon"_s << false;
    QTest::newRow("manager on Wednesday: Thursday available") << kWed << manager << none << kThu << u"Available"_s << true;
    QTest::newRow("Saturday: no label, not for a user") << kWed << user << none << kSat << QString() << false;
    QTest::newRow("Saturday: tappable for a manager") << kWed << manager << none << kSat << QString() << true;
    QTest::newRow("past weekday") << kThu << manager << none << kTue << u"Past"_s << true;
    // Tuesday is both past and filled from 09:00 to 17:00. "Full" wins over "Past", so the order
    // in which the label is chosen matters.
    QTest::newRow("past and full shows full")
        << kThu << user << QList<Booking>{booking(kTue, u"09:00"_s, 8, BookingStatus::APPROVED)} << kTue << u"Full"_s << false;
}

void TstAvailabilityRules::monthCell()
{
    QFETCH(QDate, today);
    QFETCH(int, role);
    QFETCH(QList<Booking>, bookings);
    QFETCH(QDate, day);
    QFETCH(QString, label);
    QFETCH(bool, tappable);
    // The explicit optional gives both branches a common type. A negative role becomes an empty
    // optional, which stands for nobody signed in.
    const Viewer viewer{role < 0 ? std::nullopt : std::optional<UserRole>(UserRole(role)), today};
    const MonthCell cell = Availability(bookings).monthCell(day, viewer);
    QCOMPARE(cell.label, label);
    QCOMPARE(cell.tappable, tappable);
    // The colour follows from the label, so the table needs no column for it: "Full", "Past" and
    // "Too soon" all come out grey. Weekend cells have no label and their colour is left
    // unchecked.
    const QRgb colour = label == u"Available"_s ? kGreen : label == u"Pending"_s || label == u"Partial"_s ? kOrange : kGrey;
    if (!label.isEmpty())
        QCOMPARE(cell.colour, colour);
    // Dimmed and tappable are separate answers: a manager's full day is dimmed and can still be
    // tapped.
    QCOMPARE(cell.dimmed, !isBookable(day, viewer) || cell.full);
}

void TstAvailabilityRules::reservationBlocks_data()
{
    QTest::addColumn<QList<Booking>>("bookings");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("Friday 14:00 IE: its own morning is its preparation")
        << QList<Booking>{exchange(kFri, u"14:00"_s)} << kFri << QStringList{u"Prep for IE (same day afternoon)"_s};
    QTest::newRow("Friday 14:00 IE: Monday's morning is its teardown")
        << QList<Booking>{exchange(kFri, u"14:00"_s)} << kNextMon << QStringList{u"Teardown from IE (previous day)"_s};
    QTest::newRow("Monday 09:00 IE: Friday's afternoon is its preparation")
        << QList<Booking>{exchange(kNextMon, u"09:00"_s)} << kFri << QStringList{u"Prep for IE (next day)"_s};
    // The morning belongs to the exchange itself and is not listed as a block. Only the afternoon,
    // kept for teardown, is.
    QTest::newRow("Monday 09:00 IE: one block on its day, the afternoon")
        << QList<Booking>{exchange(kNextMon, u"09:00"_s)} << kNextMon << QStringList{u"Teardown from IE (same day morning)"_s};
    // 13:00 sharp counts as afternoon, so teardown moves to Thursday morning. One minute earlier,
    // in the next row, the exchange is a morning one and reaches back to Tuesday instead.
    QTest::newRow("13:00 is an afternoon exchange")
        << QList<Booking>{exchange(kWed, u"13:00"_s)} << kThu << QStringList{u"Teardown from IE (previous day)"_s};
    QTest::newRow("12:59 is a morning exchange")
        << QList<Booking>{exchange(kWed, u"12:59"_s)} << kTue << QStringList{u"Prep for IE (next day)"_s};
    // Each exchange would reserve the half the other one occupies: the morning's teardown meets
    // the 14:00 exchange, the afternoon's preparation the 09:00 one. An occupied half yields no
    // block.
    QTest::newRow("morning and afternoon exchange on one day: no block")
        << QList<Booking>{exchange(kWed, u"09:00"_s), exchange(kWed, u"14:00"_s)} << kWed << QStringList{};
    QTest::newRow("a day without reservation") << QList<Booking>{exchange(kWed, u"09:00"_s)} << kMon << QStringList{};
    QTest::newRow("a hackathon reserves nothing around it")
        << QList<Booking>{booking(kWed, u"09:00"_s, 6, BookingStatus::APPROVED, EngagementType::HACKATHON)} << kTue << QStringList{};
}

void TstAvailabilityRules::reservationBlocks()
{
    QFETCH(QList<Booking>, bookings);
    QFETCH(QDate, day);
    QFETCH(QStringList, labels);
    QStringList got;
    // Labels are collected in the order returned and compared as a whole list, so a surplus block
    // or a changed order fails too.
    for (const ReservationBlock& b : Availability(bookings).blocksForDay(day)) {
        got << b.label;
        QCOMPARE(b.time, b.period == u"Morning"_s ? u"09:00 - 13:00"_s : u"13:00 - 17:00"_s);
    }
    QCOMPARE(got, labels);
}

void TstAvailabilityRules::yearCell_data()
{
    QTest::addColumn<QList<Booking>>("bookings");
    QTest::addColumn<bool>("backendSaysFull");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("marker");
    QTest::addColumn<bool>("tappable");

    const int none = int(YearCell::Marker::none), orange = int(YearCell::Marker::orange), green = int(YearCell::Marker::green);
    QTest::newRow("free day: green") << QList<Booking>{} << false << kThu << green << true;
    QTest::newRow("one morning start: orange")
        << QList<Booking>{booking(kThu, u"10:00"_s, 2, BookingStatus::APPROVED)} << false << kThu << orange << true;
    // The 08:00 visit counts as a morning start although it takes no half. A morning start alone
    // gives orange; with a start in each half the marker is green again, since the morning is
    // still free.
    QTest::newRow("morning and afternoon starts that leave a half free: green")
        << QList<Booking>{booking(kThu, u"08:00"_s, 1, BookingStatus::APPROVED), booking(kThu, u"14:00"_s, 1, BookingStatus::APPROVED)}
        << false << kThu << green << true;
    // The viewer is a manager, who may tap a full day in the month view but not in the year view.
    QTest::newRow("full: no marker") << QList<Booking>{booking(kThu, u"09:00"_s, 8, BookingStatus::APPROVED)} << false << kThu << none << false;
    QTest::newRow("backend says no slot: no marker whatever the bookings") << QList<Booking>{} << true << kThu << none << false;
    QTest::newRow("weekend") << QList<Booking>{} << false << kSat << none << false;
    QTest::newRow("past") << QList<Booking>{} << false << kMon << none << false;
}

void TstAvailabilityRules::yearCell()
{
    QFETCH(QList<Booking>, bookings);
    QFETCH(bool, backendSaysFull);
    QFETCH(QDate, day);
    QFETCH(int, marker);
    QFETCH(bool, tappable);
    Availability a(bookings);
    // A default DayAvailability offers no slot. Once set for the day it overrides what the
    // bookings say, here an empty list that would otherwise give green.
    if (backendSaysFull)
        a.setDayAvailability(day, DayAvailability{});
    // Today is fixed to Tuesday, which makes Monday the past day of the table and keeps Tuesday
    // free for the check of today's number below.
    const YearCell cell = a.yearCell(day, Viewer{UserRole::MANAGER, kTue});
    QCOMPARE(int(cell.marker), marker);
    QCOMPARE(cell.tappable, tappable);
    QCOMPARE(cell.number, tappable ? YearCell::Number::strong : YearCell::Number::dimmed);
    QCOMPARE(a.yearCell(kTue, Viewer{UserRole::MANAGER, kTue}).number, YearCell::Number::today);
}

void TstAvailabilityRules::timeParsers_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::newRow("14:30") << u"14:30"_s << 14 << 30;
    QTest::newRow("bare hour") << u"9"_s << 9 << 0;
    // Unreadable text gives 0 and 0 instead of an error, so a caller cannot tell it from midnight.
    QTest::newRow("empty") << QString() << 0 << 0;
    QTest::newRow("letters") << u"ab:cd"_s << 0 << 0;
    QTest::newRow("seconds") << u"08:05:59"_s << 8 << 5;
}

void TstAvailabilityRules::timeParsers()
{
    QFETCH(QString, time);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QCOMPARE(hourOf(time), hour);
    QCOMPARE(minuteOf(time), minute);
}

void TstAvailabilityRules::dayListOrder()
{
    // Friday: a visit at 14:00, one at 09:30, one under review at 13:30, a created one (hidden from
    // managers), and the preparation half-day of Monday's morning exchange.
    const QList<Booking> bookings{booking(kFri, u"14:00"_s, 1, BookingStatus::APPROVED, {}, u"late"_s),
                                  booking(kFri, u"09:30"_s, 1, BookingStatus::APPROVED, {}, u"early"_s),
                                  booking(kFri, u"13:30"_s, 1, BookingStatus::UNDER_REVIEW, {}, u"review"_s),
                                  booking(kFri, u"10:00"_s, 1, BookingStatus::CREATED, {}, u"created"_s),
                                  booking(kFri, u"11:00"_s, 1, BookingStatus::CANCELLED, {}, u"cancelled"_s),
                                  exchange(kNextMon, u"09:00"_s)};
    const Availability a(bookings);
    // An entry is either a block or a booking. The block has to be tested first, because the
    // booking is dereferenced without a check.
    const auto names = [](const QList<DayEntry>& entries) {
        QStringList out;
        for (const DayEntry& e : entries)
            out << (e.block ? e.block->label : e.booking->id);
        return out;
    };
    // The block sorts by the start of its half, 13:00, and so falls between 09:30 and 13:30. The
    // cancelled booking is missing for both roles.
    QCOMPARE(names(a.dayList(kFri, Viewer{UserRole::MANAGER, kMon})),
             (QStringList{u"early"_s, u"Prep for IE (next day)"_s, u"review"_s, u"late"_s}));
    QCOMPARE(names(a.dayList(kFri, Viewer{UserRole::USER, kMon})),
             (QStringList{u"early"_s, u"created"_s, u"Prep for IE (next day)"_s, u"review"_s, u"late"_s}));
    QCOMPARE(names(a.dayList(kFri, Viewer{std::nullopt, kMon})), names(a.dayList(kFri, Viewer{UserRole::SUPPORT, kMon})));
}

// The index holds every booking once, by day and then start time, bookings of the same day and
// time in the order they came, however they came.
void TstAvailabilityRules::bookingsAreKeptInDayAndTimeOrder_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("stride");  // the order they come in: i * stride modulo count
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("in order") << 40 << 1;
    QTest::newRow("reversed") << 40 << 39;
    // 97 and 301 share no factor, so every number below 301 comes up exactly once: 0, 97, 194,
    // 291, then 388 - 301 = 87.
    QTest::newRow("scrambled, with ties") << 301 << 97;
}

void TstAvailabilityRules::bookingsAreKeptInDayAndTimeOrder()
{
    QFETCH(int, count);
    QFETCH(int, stride);
    // 09:00 stands here twice to produce ties, and 08:15 comes last so that list position and time
    // order differ.
    const QStringList starts{u"09:00"_s, u"13:30"_s, u"09:00"_s, u"08:15"_s};
    QList<Booking> arriving;
    for (int i = 0; i < count; ++i) {
        const int n = int((qint64(i) * stride) % qMax(1, count));
        // For n = 97 this gives day 97 % 9 = 7, Monday the 17th, and start 97 % 4 = 1, 13:30.
        arriving << booking(kMon.addDays(n % 9), starts.at(n % starts.size()), 1, BookingStatus::APPROVED, {}, u"b%1"_s.arg(n));
    }
    QList<Booking> expected = arriving;
    // The sort must be stable, as ties are expected in arrival order. Comparing start times as
    // text works because they are all zero-padded to five characters.
    std::stable_sort(expected.begin(), expected.end(), [](const Booking& a, const Booking& b) {
        return a.date.date() != b.date.date() ? a.date.date() < b.date.date() : a.startTime < b.startTime;
    });
    const Availability a(arriving);
    QStringList got, want;
    for (const Booking& b : a.bookings()) got << b.id;
    for (const Booking& b : expected) want << b.id;
    // Ids are compared first because they make a readable failure; the whole bookings follow.
    QCOMPARE(got, want);
    QCOMPARE(a.bookings(), expected);
}

void TstAvailabilityRules::viewPages_data()
{
    // Steps in the current view, then what the view shows: month page 12 is this month, page 0
    // twelve months back; year page 10 is this year.
    QTest::addColumn<bool>("year");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<int>("page");
    QTest::addColumn<QDate>("focused");
    QTest::newRow("this month") << false << QList<int>{} << 12 << QDate(2025, 3, 1);
    QTest::newRow("back across the year") << false << QList<int>{-1, -1, -1} << 9 << QDate(2024, 12, 1);
    // The first step lands exactly on page 0, and the two further steps back are ignored.
    QTest::newRow("back from the first page stays") << false << QList<int>{-12, -1, -1} << 0 << QDate(2024, 3, 1);
    // Only the way back is bounded: 12 + 13 = 25 is accepted.
    QTest::newRow("beyond twelve months ahead") << false << QList<int>{13} << 25 << QDate(2026, 4, 1);
    // A step in the year view moves the focused month by twelve months, so March 2025 becomes
    // March 2026.
    QTest::newRow("year view keeps the focused month") << true << QList<int>{1} << 11 << QDate(2026, 3, 1);
    QTest::newRow("year view back from the first page") << true << QList<int>{-10, -1} << 0 << QDate(2015, 3, 1);
}

void TstAvailabilityRules::viewPages()
{
    QFETCH(bool, year);
    QFETCH(QList<int>, steps);
    QFETCH(int, page);
    QFETCH(QDate, focused);
    CalendarViewState state(kMon);
    if (year)
        state.view = CalendarViewState::View::year;
    for (int step : steps)
        state.step(step);
    QCOMPARE(year ? state.yearPage : state.monthPage, page);
    QCOMPARE(state.focusedMonth, focused);
    // Today goes back to the current page and selects today.
    state.selected = kFri;
    // The view itself is kept: a year row is checked against the year page 10, a month row against
    // the month page 12.
    state.goToToday();
    QCOMPARE(year ? state.yearPage : state.monthPage, year ? 10 : 12);
    QCOMPARE(state.selected, kMon);
    // A day picked in the year view opens its month.
    state.openDayFromYear(QDate(2025, 11, 4));
    QCOMPARE(state.view, CalendarViewState::View::month);
    // November is eight months after March, so 12 + 8 = 20, wherever the steps before had led.
    QCOMPARE(state.monthPage, 20);
    QCOMPARE(state.focusedMonth, QDate(2025, 11, 1));
    QCOMPARE(state.selected, QDate(2025, 11, 4));
}

// The test class is declared in a source file, so its moc output has to be included after it, or
// the meta-object is missing at link time.
ORVO_TEST_GUILESS_MAIN(TstAvailabilityRules)
#include "tst_availability_rules.moc"
