// The rules behind the kiosk, the TV wall, the watch and pairing, without widgets. The clock is
// the caller's; the TV wall's weeks are checked in a zone with summer time.
#include "display_modes/agenda_times.h"
#include "display_modes/intro_pager.h"
#include "display_modes/kiosk_rules.h"
#include "display_modes/tv_rules.h"
#include "display_modes/watch_agenda.h"
#include "display_modes/watch_pairing.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <ctime>

using namespace orvo;
using namespace Qt::StringLiterals;

namespace {
// Checks the calculations behind the venue screens by handing them plain JSON records and fixed
// times and comparing the answers. Times go in as minutes of the day (480 is 08:00, 1200 is 20:00)
// or as wall-clock text, so no result hangs on when the tests run. The small builders make the
// records, and initTestCase sets the process time zone before any test makes a local time. Most
// groups are tables: a slot ending in _data fills the rows, and the slot of the same name runs
// once for each row.
QJsonObject room(const QString& name, const QString& start, const QString& end, const QString& date = u"2025-03-28"_s)
{
    return {{u"room"_s, name}, {u"date"_s, date}, {u"startTime"_s, start}, {u"endTime"_s, end}};
}
// Carries neither a duration nor an end time, which the on-now checks rely on; a test that needs a
// duration inserts it into the returned object.
QJsonObject engagement(const QString& date, const QString& start = u"09:00"_s, const QString& title = u"Acme"_s)
{
    return {{u"date"_s, date}, {u"startTime"_s, start}, {u"title"_s, title}};
}
// Reads the text as local time, so the result depends on the zone set in initTestCase. Use times
// that exist there: on 2025-03-30 the clock jumps from 02:00 to 03:00. Text in another format
// gives an invalid QDateTime.
QDateTime at(const QString& text) { return QDateTime::fromString(text, u"yyyy-MM-dd HH:mm"_s); }
}  // namespace

// QTest finds the tests through the meta-object, so a new one must be a private slot, and its
// table must be named after it with _data added. The tests share no members; the zone in the
// environment is the one thing they have in common.
class TestDisplayRules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Summer time starts on Sunday 2025-03-30 and ends on Sunday 2025-10-26 here.
        qputenv("TZ", "Europe/Berlin");
        // qputenv changes only the environment; tzset makes the C library take the new zone from
        // it. The setting holds for the whole process, so every later test runs in it.
        tzset();
    }

    // A start is free when it has not passed, the stay ends by 20:00 and no booking of the same
    // room overlaps it. Spans include their start and leave out their end, so two that touch do
    // not clash.
    void kioskStartIsFree_data()
    {
        QTest::addColumn<QList<QJsonObject>>("bookings");
        QTest::addColumn<int>("now");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("duration");
        QTest::addColumn<bool>("free");
        const QList<QJsonObject> none;
        const QList<QJsonObject> tenToEleven{room(u"AGILE_SPACE"_s, u"10:00"_s, u"11:00"_s)};
        // 10:07 is minute 607, past the start at 600, so 10:00 is gone although the room has no
        // booking.
        QTest::newRow("past start at 10:07") << none << 607 << "10:00" << 30 << false;
        QTest::newRow("next start at 10:07") << none << 607 << "10:30" << 30 << true;
        // The start may equal the current minute: 630 against 630 still passes, and a minute later
        // it would count as past.
        QTest::newRow("current minute still free") << none << 630 << "10:30" << 30 << true;
        QTest::newRow("19:30 for 30") << none << 480 << "19:30" << 30 << true;
        // 19:30 is minute 1170; 60 minutes more make 1230, beyond the 1200 of closing time. The
        // next row, 1080 + 120, lands exactly on 1200 and is allowed.
        QTest::newRow("19:30 for 60 ends after 20:00") << none << 480 << "19:30" << 60 << false;
        QTest::newRow("18:00 for 120") << none << 480 << "18:00" << 120 << true;
        QTest::newRow("09:30 for 30 touches 10:00") << tenToEleven << 480 << "09:30" << 30 << true;
        QTest::newRow("09:30 for 60 overlaps") << tenToEleven << 480 << "09:30" << 60 << false;
        QTest::newRow("10:00 busy") << tenToEleven << 480 << "10:00" << 30 << false;
        QTest::newRow("10:30 busy") << tenToEleven << 480 << "10:30" << 30 << false;
        QTest::newRow("11:00 free again") << tenToEleven << 480 << "11:00" << 30 << true;
        QTest::newRow("another room's booking") << QList<QJsonObject>{room(u"BRIEFING_ROOM"_s, u"10:00"_s, u"11:00"_s)} << 480
                                                << "10:00" << 30 << true;
        // Without an end the booking runs from 600 to 0, a span that covers nothing, so it blocks
        // no start.
        QTest::newRow("missing end reads 00:00") << QList<QJsonObject>{QJsonObject{{u"room"_s, u"AGILE_SPACE"_s}, {u"startTime"_s, u"10:00"_s}}}
                                                 << 480 << "10:00" << 30 << true;
    }
    void kioskStartIsFree()
    {
        QFETCH(QList<QJsonObject>, bookings);
        QFETCH(int, now);
        QFETCH(QString, start);
        QFETCH(int, duration);
        QFETCH(bool, free);
        // The start goes in as a minute of the day and the current minute comes last. Both are
        // plain ints, so swapping them would still compile.
        QCOMPARE(kiosk_rules::isStartFree(bookings, RoomType::AGILE_SPACE, agenda_times::minuteOfDay(start), duration, now), free);
    }

    // Times from outside far beyond a day read as far beyond it (the hour times 60 overflowed).
    void timesBeyondADayStayBeyondIt()
    {
        // 625876692 hours are 37,552,601,520 minutes, far more than a 32-bit int holds. The check
        // asks only for a value past 1440, not for an exact one, and the next asks that the
        // negative hour stay below zero.
        QVERIFY(agenda_times::minuteOfDay(u"625876692:00"_s) > 24 * 60);
        QVERIFY(agenda_times::minuteOfDay(u"-625876692:00"_s) < 0);
        // Start and end both lie far beyond the day, so minute 600 must fall outside the span. A
        // start that wrapped round to a small or negative number could make it look current.
        QVERIFY(!tv_rules::coversNow(QJsonObject{{u"startTime"_s, u"625876692:00"_s}, {u"endTime"_s, u"625876692:30"_s}}, 600));
        QCOMPARE(agenda_times::minuteOfDay(u"09:30"_s), 570);
    }

    // Occupancy is the booked share of the 720 minutes from 08:00 to 20:00, and free starts are
    // counted on the half hours from 08:00 to 19:30, 24 on an empty day.
    void kioskBusyAndOccupancy_data()
    {
        QTest::addColumn<QList<QJsonObject>>("bookings");
        QTest::addColumn<int>("now");
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("freeStarts");
        QTest::newRow("empty day") << QList<QJsonObject>{} << 480 << false << 0 << 24;
        // The two bookings merge into 07:00 to 10:00, and the hour before 08:00 is cut off: 120 of
        // 720 minutes is 16.7, rounded to 17. At 09:00 the starts left are 10:00 to 19:30, which
        // makes 20.
        QTest::newRow("overlaps counted once, early hours clamped")
            << QList<QJsonObject>{room(u"AGILE_SPACE"_s, u"07:00"_s, u"09:00"_s), room(u"AGILE_SPACE"_s, u"08:30"_s, u"10:00"_s)} << 540
            << true << 17 << 20;
        // For occupancy the booking is cut at 20:00, so 60 of 720 minutes give 8 percent. Whether
        // the room is in use is not cut that way: at 20:00 the booking still runs, so the answer
        // is yes.
        QTest::newRow("19:00 to 21:00 counts 60 minutes") << QList<QJsonObject>{room(u"AGILE_SPACE"_s, u"19:00"_s, u"21:00"_s)} << 1200
                                                         << true << 8 << 0;
        // At minute 660 the booking ending at 11:00 is over, and 11:00 itself is the first of the
        // 18 starts left.
        QTest::newRow("end is not in use") << QList<QJsonObject>{room(u"AGILE_SPACE"_s, u"10:00"_s, u"11:00"_s)} << 660 << false << 8 << 18;
    }
    // A day of many bookings reads into a room's day whose size does not grow with them: the spans
    // merged, the first bookings named; what the screen asks of it gives what the bookings say.
    void kioskRoomDayOfManyBookings()
    {
        QList<QJsonObject> bookings;
        // The first booking added for the room starts at 10:30 and the next at 10:00, so the input
        // is out of order and full of duplicates. The other room is booked all day, so a mix-up of
        // rooms would show at once.
        for (int i = 0; i < 20000; ++i) {
            bookings.append(room(u"AGILE_SPACE"_s, i % 2 ? u"10:00"_s : u"10:30"_s, u"11:00"_s));
            bookings.append(room(u"BRIEFING_ROOM"_s, u"08:00"_s, u"20:00"_s));
        }
        bookings.append(room(u"AGILE_SPACE"_s, u"11:00"_s, u"11:30"_s));  // touches: one span
        bookings.append(room(u"AGILE_SPACE"_s, u"09:00"_s, u"09:30"_s));
        bookings.append(room(u"AGILE_SPACE"_s, u"15:00"_s, u"14:00"_s));  // ends before it starts
        const kiosk_rules::RoomDay day = kiosk_rules::roomDay(bookings, RoomType::AGILE_SPACE);
        // 10:00 to 11:00 and 11:00 to 11:30 join into 600 to 690, while the booking from 15:00
        // back to 14:00 adds no span. The outer parentheses keep the commas inside the braces from
        // splitting the macro's arguments.
        QCOMPARE(day.busy, (QList<std::pair<int, int>>{{540, 570}, {600, 690}}));
        QCOMPARE(day.first.size(), kiosk_rules::kNamedBookings);
        // The named bookings go by start time, not by place in the list: the 09:00 one was added
        // near the end and still comes first.
        QCOMPARE(day.first.first().value(u"startTime"_s).toString(), u"09:00"_s);
        QCOMPARE(day.first.at(1).value(u"startTime"_s).toString(), u"10:00"_s);
        QVERIFY(!kiosk_rules::isStartFree(day, 630, 30, 480));
        QVERIFY(!kiosk_rules::isStartFree(day, 660, 30, 480));
        QVERIFY(kiosk_rules::isStartFree(day, 690, 30, 480));
        // 09:30 lies in the gap between the spans. Thirty minutes end at 600, where the next span
        // begins, and fit; sixty would end at 630 and run into it.
        QVERIFY(kiosk_rules::isStartFree(day, 570, 30, 480));
        QVERIFY(!kiosk_rules::isStartFree(day, 570, 60, 480));
        QVERIFY(kiosk_rules::inUseNow(day, 689));
        QVERIFY(!kiosk_rules::inUseNow(day, 690));
        // The four starts taken are 09:00, 10:00, 10:30 and 11:00. The spans add up to 30 + 90 =
        // 120 minutes, hence the 17 percent checked next.
        QCOMPARE(kiosk_rules::freeStartCount(day, 480), 24 - 4);
        QCOMPARE(int(std::lround(kiosk_rules::dayOccupancy(day) * 100)), 17);
        QCOMPARE(kiosk_rules::freeStartCount(kiosk_rules::roomDay(bookings, RoomType::BRIEFING_ROOM), 480), 0);
    }

    // Runs the forms that take the raw bookings and a room, while the test of many bookings goes
    // through RoomDay; both must follow the same rules. Occupancy is a fraction, rounded here to
    // whole percent so that the table can hold ints.
    void kioskBusyAndOccupancy()
    {
        QFETCH(QList<QJsonObject>, bookings);
        QFETCH(int, now);
        QFETCH(bool, inUse);
        QFETCH(int, percent);
        QFETCH(int, freeStarts);
        QCOMPARE(kiosk_rules::inUseNow(bookings, RoomType::AGILE_SPACE, now), inUse);
        QCOMPARE(int(std::lround(kiosk_rules::dayOccupancy(bookings, RoomType::AGILE_SPACE) * 100)), percent);
        QCOMPARE(kiosk_rules::freeStartCount(bookings, RoomType::AGILE_SPACE, now), freeStarts);
    }

    void kioskBody()
    {
        // A purpose of blanks falls back to "Walk-in" and the name loses its outer blanks. The end
        // is 600 + 90 = 690, or 11:30. QJsonObject keeps its keys sorted, so this compares the
        // contents and says nothing about the order in which they are sent.
        QCOMPARE(kiosk_rules::bookingBody(RoomType::CONFERENCE_ROOM, u"2025-03-28"_s, 600, 90, u"  "_s, u" Visitor "_s).toObject(),
                 (QJsonObject{{u"room"_s, u"CONFERENCE_ROOM"_s}, {u"date"_s, u"2025-03-28"_s}, {u"startTime"_s, u"10:00"_s},
                              {u"endTime"_s, u"11:30"_s}, {u"purpose"_s, u"Walk-in · Visitor"_s}, {u"attendees"_s, 1}}));
        QCOMPARE(kiosk_rules::bookingBody(RoomType::CONFERENCE_ROOM, u"x"_s, 600, 30, u"Workshop"_s, u"Visitor"_s).value(u"purpose"_s),
                 QJsonValue(u"Workshop · Visitor"_s));
        QCOMPARE(kiosk_rules::durationLabel(30), u"30 min"_s);
        QCOMPARE(kiosk_rules::durationLabel(90), u"1.5h"_s);
        QCOMPARE(kiosk_rules::durationLabel(120), u"2h"_s);
    }

    // Weeks and days away count calendar dates: a change of summer time inside the span moves neither.
    void tvWeekAcrossSummerTime_data()
    {
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("where");  // week, after, none
        QTest::addColumn<int>("daysAway");
        // Midnight to midnight is 71 hours here, as the night of the change loses one; dividing
        // hours by 24 would give 2 days instead of 3.
        QTest::newRow("Friday to the Monday after spring change") << "2025-03-28" << "2025-03-31" << "after" << 3;
        QTest::newRow("Sunday of the change to Monday") << "2025-03-30" << "2025-03-31" << "after" << 1;
        QTest::newRow("Sunday itself is this week") << "2025-03-24" << "2025-03-30" << "week" << 6;
        // The autumn change makes this span 73 hours long, so counting hours and rounding up would
        // give 4 days.
        QTest::newRow("Monday after autumn change") << "2025-10-24" << "2025-10-27" << "after" << 3;
        QTest::newRow("nine days away") << "2025-03-28" << "2025-04-06" << "after" << 9;
        // The day before a Monday belongs to the week that is over, so it lands in neither list
        // although its date reads well.
        QTest::newRow("last week is not shown") << "2025-03-31" << "2025-03-30" << "none" << -1;
        QTest::newRow("date and time read as a day") << "2025-03-28" << "2025-03-31T10:00:00" << "after" << 3;
        // The 0 is a filler: the days are compared only when the date can be read.
        QTest::newRow("unreadable date") << "2025-03-28" << "31/03/2025" << "none" << 0;
    }
    void tvWeekAcrossSummerTime()
    {
        QFETCH(QString, today);
        QFETCH(QString, day);
        QFETCH(QString, where);
        QFETCH(int, daysAway);
        const QDate t = QDate::fromString(today, Qt::ISODate);
        const tv_rules::WeekView view = tv_rules::weekView({{engagement(day)}, {}}, t);
        // Each list is checked against the expected place, so a "none" row asserts that both are
        // without the engagement, and no row lets it appear in both.
        QCOMPARE(where == u"week", view.thisWeek.size() == 1);
        QCOMPARE(where == u"after", view.afterWeek.size() == 1);
        const QDate d = tv_rules::engagementDay(engagement(day));
        if (d.isValid()) QCOMPARE(tv_rules::daysAway(d, t), daysAway);
        // Holds for each row's today: the week starts on a Monday and its end is the Sunday
        // itself, 6 days later, not the Monday after.
        QCOMPARE(tv_rules::weekStart(t).dayOfWeek(), 1);
        QCOMPARE(tv_rules::weekStart(t).daysTo(tv_rules::weekEnd(t)), 6);
    }

    void tvScenesAndNowOn()
    {
        const QDate friday(2025, 3, 28);
        QJsonObject twoHours = engagement(u"2025-03-28"_s, u"14:00"_s);
        twoHours.insert(u"duration"_s, u"TWO_HOURS"_s);
        QVERIFY(tv_rules::isOnNow(twoHours, u"2025-03-28"_s, 14 * 60));
        // Two hours from 14:00 run through 15:59; at 16:00 the engagement is over, as the next
        // check shows.
        QVERIFY(tv_rules::isOnNow(twoHours, u"2025-03-28"_s, 15 * 60 + 59));
        QVERIFY(!tv_rules::isOnNow(twoHours, u"2025-03-28"_s, 16 * 60));
        // With no duration given, the engagement from 14:00 still counts as on at 16:59.
        QVERIFY(tv_rules::isOnNow(engagement(u"2025-03-28"_s, u"14:00"_s), u"2025-03-28"_s, 16 * 60 + 59));
        // A start without minutes, "14", is not read as 14:00, so the engagement is not on even at
        // that minute.
        QVERIFY(!tv_rules::isOnNow(engagement(u"2025-03-28"_s, u"14"_s), u"2025-03-28"_s, 14 * 60));
        QVERIFY(tv_rules::coversNow(room(u"A"_s, u"09:00"_s, u"10:00"_s), 9 * 60 + 59));
        QVERIFY(!tv_rules::coversNow(room(u"A"_s, u"09:00"_s, u"10:00"_s), 10 * 60));
        // Saturday only: the week has content, but no weekday column shows it.
        const tv_rules::WeekView saturday = tv_rules::weekView({{engagement(u"2025-03-29"_s)}, {}}, friday);
        // scenesWithContent and the day columns can disagree: thisWeek runs to Sunday, while byDay
        // has no place for a Saturday.
        QCOMPARE(saturday.thisWeek.size(), 1);
        for (const auto& day : saturday.byDay) QVERIFY(day.isEmpty());
        // No data: the film alone, and no change counted.
        const tv_rules::WeekView empty = tv_rules::weekView({}, friday);
        QCOMPARE(tv_rules::scenesWithContent(empty), QList<tv_rules::Scene>{tv_rules::Scene::film});
        // Week is not in the list of scenes to show, which holds just the film, so the step goes
        // to the film and is not counted as a change.
        const tv_rules::NextScene next = tv_rules::nextScene(tv_rules::Scene::week, tv_rules::scenesWithContent(empty));
        QCOMPARE(next.scene, tv_rules::Scene::film);
        QVERIFY(!next.counted);
        // A scene of no length reports no progress, so the division by its length must not be
        // reached. The next check is the plain case: 1500 of 3000 is 500 thousandths.
        QCOMPARE(tv_rules::progressThousandths(500, 0), 0);
        QCOMPARE(tv_rules::progressThousandths(1500, 3000), 500);
    }

    // The quick window lasts 30 minutes, shortened when the next booking begins sooner and dropped
    // when less than 10 minutes remain. It may start from 08:00 up to and including 20:00.
    void watchWindowAndCountdown_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("nextStart");  // empty: none
        QTest::addColumn<QString>("window");     // empty: none
        QTest::newRow("07:59") << "07:59" << "" << "";
        QTest::newRow("08:00") << "08:00" << "" << "08:00-08:30";
        // The watch limits the start and not the end: this window runs to 20:30, whereas the kiosk
        // refuses a stay that ends after 20:00.
        QTest::newRow("20:00") << "20:00" << "" << "20:00-20:30";
        QTest::newRow("20:01") << "20:01" << "" << "";
        QTest::newRow("cut at 10:20") << "10:00" << "10:20" << "10:00-10:20";
        QTest::newRow("nine minutes is none") << "10:00" << "10:09" << "";
        QTest::newRow("later booking") << "10:00" << "11:00" << "10:00-10:30";
        // A next start that cannot be read neither shortens the window nor prevents it.
        QTest::newRow("unreadable next start") << "10:00" << "soon" << "10:00-10:30";
        // Exactly 10 minutes are left, the shortest window offered; at 09:51 there are 9 and none
        // is given.
        QTest::newRow("09:50 before 10:00") << "09:50" << "10:00" << "09:50-10:00";
        QTest::newRow("09:51 before 10:00") << "09:51" << "10:00" << "";
    }
    void watchWindowAndCountdown()
    {
        QFETCH(QString, now);
        QFETCH(QString, nextStart);
        QFETCH(QString, window);
        // A day of summer-time change: minutes of the day still come from the wall clock.
        const auto got = watch_agenda::quickWindow(at(u"2025-03-30 "_s + now),
                                                   nextStart.isEmpty() ? std::nullopt : std::optional<QString>(nextStart));
        // No window becomes a null QString, which compares equal to the empty text in the table.
        QCOMPARE(got ? got->start + u'-' + got->end : QString(), window);
    }

    void watchItemsAndNext()
    {
        // Six entries go in and four come out: the bare 7 is skipped, and so is the booking with a
        // date but no start time. The engagements come first in the reply, yet the result is
        // ordered by day and start.
        const QJsonObject reply{
            {u"engagements"_s, QJsonArray{engagement(u"2025-03-30"_s, u"14:00"_s, u"  "_s), engagement(u"2025-03-31"_s, u"09:00"_s), 7}},
            {u"roomBookings"_s, QJsonArray{room(u"AGILE_SPACE"_s, u"10:00"_s, u"11:00"_s, u"2025-03-30"_s),
                                           QJsonObject{{u"date"_s, u"2025-03-30"_s}, {u"startTime"_s, u"12:00"_s}, {u"room"_s, u""_s}},
                                           QJsonObject{{u"date"_s, u"2025-03-30"_s}}}}};
        const auto items = watch_agenda::watchItems(reply);
        QVERIFY(items);
        QCOMPARE(items->size(), 4);
        QCOMPARE(items->at(0).title, u"Agile Space"_s);
        // The 12:00 booking has an empty room name. It stays in the list, with no title and no
        // room set.
        QCOMPARE(items->at(1).title, QString());
        QVERIFY(!items->at(1).room);
        QCOMPARE(items->at(2).title, u"Orvo Visit"_s);
        QCOMPARE(watch_agenda::roomsInUseNow(*items, at(u"2025-03-30 10:00"_s)), 1);
        QCOMPARE(watch_agenda::roomsInUseNow(*items, at(u"2025-03-30 10:59"_s)), 1);
        QCOMPARE(watch_agenda::roomsInUseNow(*items, at(u"2025-03-30 11:00"_s)), 0);
        // An item still counts as next in the very minute it starts. At 14:01 today's last one has
        // passed and the engagement of the following day takes over.
        QCOMPARE(watch_agenda::nextItem(*items, at(u"2025-03-30 13:59"_s))->start, u"14:00"_s);
        QCOMPARE(watch_agenda::nextItem(*items, at(u"2025-03-30 14:00"_s))->start, u"14:00"_s);
        QCOMPARE(watch_agenda::nextItem(*items, at(u"2025-03-30 14:01"_s))->day, u"2025-03-31"_s);
        // The next item is on another day, so there is no countdown to it.
        QVERIFY(!watch_agenda::minutesUntil(*watch_agenda::nextItem(*items, at(u"2025-03-30 14:01"_s)), at(u"2025-03-30 14:01"_s)));
        // A list of the wrong type makes the whole reply unreadable, unlike a wrong entry inside a
        // list, which is merely skipped.
        QVERIFY(!watch_agenda::watchItems(QJsonObject{{u"engagements"_s, 3}}));
        QCOMPARE(watch_agenda::shortCountdown(0), u"0m"_s);
        QCOMPARE(watch_agenda::shortCountdown(59), u"59m"_s);
        QCOMPARE(watch_agenda::shortCountdown(60), u"1h"_s);
        QCOMPARE(watch_agenda::shortCountdown(61), u"1h01"_s);
        QVERIFY(!watch_agenda::shortCountdown(-1));
        QVERIFY(!watch_agenda::shortCountdown(std::nullopt));
        QCOMPARE(watch_agenda::dayFraction(u"06:30"_s), 0.0);
        // 14:00 lies 450 minutes after 06:30 and 450 before 21:30, the two times that read as 0
        // and 1. Text without a colon, checked below, falls back to 0.
        QCOMPARE(watch_agenda::dayFraction(u"14:00"_s), 0.5);
        QCOMPARE(watch_agenda::dayFraction(u"21:30"_s), 1.0);
        QCOMPARE(watch_agenda::dayFraction(u"1400"_s), 0.0);
        QVERIFY(!watch_agenda::minutesOf(u"09:30:00"_s));
        // The parts are not held to a clock's range: 25 * 60 + 99 = 1599. The sign belongs to the
        // hour alone, so "-2:30" below is -120 + 30 = -90.
        QCOMPARE(*watch_agenda::minutesOf(u"25:99"_s), 1599);
        QVERIFY(!watch_agenda::minutesOf(u"1939621436:00"_s));  // more minutes than a whole number holds
        QCOMPARE(*watch_agenda::minutesOf(u"-2:30"_s), -90);
    }

    void pairingCodesAndReplies()
    {
        QCOMPARE(watch_pairing::filterCode(u"ab-c1o0i23x9"_s), u"ABC23X"_s);
        QVERIFY(!watch_pairing::isWholeCode(u"ABC23"_s));
        QVERIFY(watch_pairing::isWholeCode(u"ABC234"_s));
        // Query values are encoded: a secret cannot add parameters of its own.
        QCOMPARE(watch_pairing::pollPath(u"ABC234"_s, u"a&b=c d"_s), u"/api/watch/pairing?codigo=ABC234&segredo=a%26b%3Dc%20d"_s);
        // Without a validity the code lasts 300 seconds. One that is given comes in milliseconds,
        // so 61000 reads as 61; one of the wrong type makes the reply unreadable and does not fall
        // back to 300.
        QCOMPARE(watch_pairing::readCodeReply({{u"codigo"_s, u"ABC234"_s}, {u"segredo"_s, u"s"_s}})->validSeconds, 300);
        QCOMPARE(watch_pairing::readCodeReply({{u"codigo"_s, u"A"_s}, {u"segredo"_s, u"s"_s}, {u"validadeMs"_s, 61000}})->validSeconds, 61);
        QVERIFY(!watch_pairing::readCodeReply({{u"codigo"_s, 5}, {u"segredo"_s, u"s"_s}}));
        QVERIFY(!watch_pairing::readCodeReply({{u"codigo"_s, u"A"_s}, {u"segredo"_s, u"s"_s}, {u"validadeMs"_s, u"x"_s}}));
        // A validity out of range is checked before it is converted.
        for (const double ms : {1e300, -1e300, 9223372036854775808.0, -1.0, 86'400'001.0})
            QVERIFY(!watch_pairing::readCodeReply({{u"codigo"_s, u"A"_s}, {u"segredo"_s, u"s"_s}, {u"validadeMs"_s, ms}}));
        // An approval without its cookie still counts as waiting, since there is no session to
        // sign in with; the next check adds the cookie and the state changes.
        QCOMPARE(watch_pairing::readPollReply({{u"estado"_s, u"aprovado"_s}}).state, watch_pairing::PollState::waiting);
        QCOMPARE(watch_pairing::readPollReply({{u"estado"_s, u"aprovado"_s}, {u"cookie"_s, u"c=1"_s}}).state, watch_pairing::PollState::approved);
        QCOMPARE(watch_pairing::readPollReply({{u"estado"_s, u"expirado"_s}}).state, watch_pairing::PollState::expired);
        QCOMPARE(watch_pairing::countdownText(61), u"1:01"_s);
        QCOMPARE(watch_pairing::countdownText(59), u"0:59"_s);
    }

    // An edit of the approval dialog's code field: what it put in is filtered, then cut to the room
    // the rest of the code leaves.
    void pairingCodeEdits_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");  // the text the edit proposes
        QTest::addColumn<int>("cursor");     // where the edit left the cursor
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("cursorAfter");
        QTest::newRow("pasted with separators") << "" << "kjy-ufb" << 7 << "KJYUFB" << 6;
        QTest::newRow("pasted with blanks and refused letters") << "" << " kjy ufb 1o0i " << 14 << "KJYUFB" << 6;
        QTest::newRow("pasted, longer than the code") << "" << "KJY-UFB-7" << 9 << "KJYUFB" << 6;
        // AB leaves room for four characters. The pasted part filters to CDEFG, so G is cut.
        QTest::newRow("pasted into a part of the code") << "AB" << "ABc-d-e-f-g" << 11 << "ABCDEF" << 6;
        // The cursor at 3 marks the end of the pasted x-y. It filters to XY, so the cursor moves
        // back to 2 and AB stays behind it.
        QTest::newRow("pasted before the code's end") << "AB" << "x-yAB" << 3 << "XYAB" << 2;
        QTest::newRow("seventh typed at the end") << "KJYUFB" << "KJYUFBX" << 7 << "KJYUFB" << 6;
        // The new X is what gives way, not the last character of the code, and the cursor returns
        // to where it stood before the key.
        QTest::newRow("seventh typed inside") << "KJYUFB" << "KJXYUFB" << 3 << "KJYUFB" << 2;
        // Typing replaced CD, so the four characters that remain leave room for the new one.
        QTest::newRow("typed over a chosen part") << "ABCDEF" << "ABxEF" << 3 << "ABXEF" << 3;
        QTest::newRow("a refused character") << "AB" << "AB1" << 3 << "AB" << 2;
        QTest::newRow("erased") << "ABC" << "AC" << 1 << "AC" << 1;
        QTest::newRow("cleared") << "ABCDE" << "" << 0 << "" << 0;
        QTest::newRow("set whole from outside") << "abc" << "zz-2" << 4 << "ZZ2" << 3;
    }
    void pairingCodeEdits()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, cursor);
        QFETCH(QString, code);
        QFETCH(int, cursorAfter);
        const watch_pairing::CodeEdit edit = watch_pairing::applyCodeEdit(before, after, cursor);
        QCOMPARE(edit.text, code);
        QCOMPARE(edit.cursor, cursorAfter);
    }

    // The intro's numbers: which chapter is in front, how far the choice has come in, the bars,
    // the blended accent, the grid's offset and the phone's fading.
    void introPager_data()
    {
        QTest::addColumn<double>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("reveal");
        QTest::addColumn<QList<double>>("bars");
        QTest::addColumn<double>("gridOffset");
        // The first bar is full from the start, and each later bar k fills while the page goes
        // from k - 1 to k. The grid offsets in these rows fall by 34 a page and wrap at 58: page
        // 0.25 gives -8.5 + 58 = 49.5 and page 2 gives -68 + 116 = 48.
        QTest::newRow("first chapter") << 0.0 << 0 << 0.0 << QList<double>{1, 0, 0, 0} << 0.0;
        QTest::newRow("towards the second") << 0.25 << 0 << 0.0 << QList<double>{1, 0.25, 0, 0} << 49.5;
        QTest::newRow("third chapter") << 2.0 << 2 << 0.0 << QList<double>{1, 1, 1, 0} << 48.0;
        // Halfway between two chapters the later one is already in front, so 2.5 gives index 3,
        // with the reveal at half.
        QTest::newRow("halfway to the last") << 2.5 << 3 << 0.5 << QList<double>{1, 1, 1, 0.5} << 31.0;
        QTest::newRow("last chapter") << 3.0 << 3 << 1.0 << QList<double>{1, 1, 1, 1} << 14.0;
    }
    void introPager()
    {
        QFETCH(double, page);
        QFETCH(int, index);
        QFETCH(double, reveal);
        QFETCH(QList<double>, bars);
        QFETCH(double, gridOffset);
        QCOMPARE(intro_pager::index(page), index);
        QCOMPARE(intro_pager::isLast(page), index == 3);
        QCOMPARE(intro_pager::reveal(page), reveal);
        for (int k = 0; k < intro_pager::kChapterCount; ++k) QCOMPARE(intro_pager::barFill(k, page), bars.at(k));
        QCOMPARE(intro_pager::gridOffset(page), gridOffset);
        // The phone fades as the choice comes in: 0.42 up to the third chapter, 0.21 at page 2.5
        // and nothing on the last.
        QCOMPARE(intro_pager::phoneOpacity(page), (1 - reveal) * 0.42);
        QVERIFY(intro_pager::visibility(index, page) >= 0.5);
    }

    void introPagerAccentsAndWindow()
    {
        const QList<intro_pager::Chapter> chapters = intro_pager::chapters();
        QCOMPARE(chapters.size(), intro_pager::kChapterCount);
        QCOMPARE(chapters.at(0).accent, QColor(0xF0, 0x5E, 0x1B));
        QCOMPARE(chapters.at(1).accent, QColor(0x10, 0xB9, 0x81));
        QCOMPARE(chapters.at(2).accent, QColor(0x3B, 0x82, 0xF6));
        QCOMPARE(chapters.at(3).accent, chapters.at(0).accent);
        QVERIFY(chapters.at(0).eyebrow.startsWith(u"Orvo · "_s));
        QCOMPARE(chapters.at(3).title.split(u'\n').size(), 3);
        QCOMPARE(intro_pager::blendedAccent(1.0), chapters.at(1).accent);
        // The channels are 16, 185, 129 and 59, 130, 246; their midpoints 37.5, 157.5 and 187.5
        // round up to 38, 158 and 188.
        QCOMPARE(intro_pager::blendedAccent(1.5), QColor(0x26, 0x9E, 0xBC));  // green halfway to blue
        QCOMPARE(intro_pager::blendedAccent(3.0), chapters.at(3).accent);
        QVERIFY(intro_pager::lowWindow(559));
        QVERIFY(!intro_pager::lowWindow(560));
        // The halo starts beyond the right edge and drifts in as the chapters advance.
        QCOMPARE(intro_pager::haloRightInset(0, 1000), -150.0);
        // A negative inset lies outside the right edge. At a width of 1000 the halo moves from 150
        // beyond it to 400 inside over the three pages.
        QCOMPARE(intro_pager::haloRightInset(3, 1000), 400.0);
        // On its way to the next chapter the phone turns 0.6 radians a page further.
        QVERIFY(std::abs(intro_pager::phonePose(1.4, 0).yaw - intro_pager::phonePose(1.0, 0).yaw - 0.24) < 1e-9);
        QCOMPARE(intro_pager::phonePose(0, 0).lift, 0.0);
        // Compared within a small margin, as computed doubles need not hit 12 exactly.
        QVERIFY(std::abs(intro_pager::phonePose(0, 0.25).lift - 12) < 1e-9);
    }
};

// Supplies main for the class above. The .moc include must stay after the class, because the code
// generated for Q_OBJECT needs its full definition.
ORVO_TEST_GUILESS_MAIN(TestDisplayRules)
#include "tst_display_rules.moc"
