// Occupancy rules (half-days of a booking, occupied days with setup and teardown) and the
// 12-hour booking times of the calendar.
#include "bookings/booking.h"
#include "bookings/occupied_days.h"
#include "bookings/time_formatter.h"
#include "core/wire_format.h"

#include <QTest>
#include <ctime>

using namespace orvo;

// 2025-03-10 is a Monday.
class TestOccupancy : public QObject {
    Q_OBJECT

private slots:
    // The rows fit a morning from 09:00 to 13:00 and an afternoon from 13:00 to 17:00. A half-day
    // is taken as soon as the booking overlaps it, and merely touching its edge does not count.
    void halfDaysOfABooking_data()
    {
        QTest::addColumn<QString>("startTime");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("engagementType");  // empty: none
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("morning");
        QTest::addColumn<bool>("afternoon");

        const QString visit = QStringLiteral("ORVO_VISIT");
        const QString engagement = QStringLiteral("ENGAGEMENT");
        QTest::newRow("09:00 for two hours") << "09:00" << "TWO_HOURS" << visit << engagement << true << false;
        // 12:00 to 14:00 crosses 13:00, so both halves are taken.
        QTest::newRow("12:00 for two hours") << "12:00" << "TWO_HOURS" << visit << engagement << true << true;
        QTest::newRow("13:00 for two hours") << "13:00" << "TWO_HOURS" << visit << engagement << false << true;
        // Ends exactly at 09:00, where the morning begins, so nothing is taken.
        QTest::newRow("08:00 for one hour") << "08:00" << "ONE_HOUR" << visit << engagement << false << false;
        // Starts early but runs until 10:00, which overlaps the morning by an hour.
        QTest::newRow("06:00 for four hours") << "06:00" << "FOUR_HOURS" << visit << engagement << true << false;
        QTest::newRow("16:00 for one hour") << "16:00" << "ONE_HOUR" << visit << engagement << false << true;
        // Starts just as the afternoon ends; the long duration adds nothing after that.
        QTest::newRow("17:00 for eight hours") << "17:00" << "EIGHT_HOURS" << visit << engagement << false << false;
        QTest::newRow("09:00 for eight hours") << "09:00" << "EIGHT_HOURS" << QString() << engagement << true << true;
        // The minutes count: these end inside the next half-day, which is therefore taken.
        QTest::newRow("08:30 for one hour") << "08:30" << "ONE_HOUR" << visit << engagement << true << false;
        QTest::newRow("12:30 for one hour") << "12:30" << "ONE_HOUR" << visit << engagement << true << true;
        QTest::newRow("07:45 for one hour") << "07:45" << "ONE_HOUR" << visit << engagement << false << false;
        QTest::newRow("12:59 start is still morning") << "12:59" << "ONE_HOUR" << visit << engagement << true << true;
        // Unreadable starts count as hour 0.
        QTest::newRow("no colon") << "0900" << "EIGHT_HOURS" << visit << engagement << false << false;
        // Hour 0 plus eight hours ends at 08:00, before the morning begins, so neither half is
        // taken.
        QTest::newRow("unreadable hour") << "nine:00" << "EIGHT_HOURS" << visit << engagement << false << false;
        // Whole days whatever the times.
        QTest::newRow("internal event") << "17:00" << "ONE_HOUR" << visit << "EVENT" << true << true;
        // By its hours this would take nothing, like the 08:00 row above; the EVENT kind alone
        // makes it a whole day.
        QTest::newRow("event without type") << "08:00" << "ONE_HOUR" << QString() << "EVENT" << true << true;
        QTest::newRow("innovation exchange") << "17:00" << "ONE_HOUR" << "INNOVATION_EXCHANGE" << engagement << true << true;
        // The unreadable start does no harm, as the engagement type already settles the result.
        QTest::newRow("hackathon") << "0900" << "ONE_HOUR" << "HACKATHON" << engagement << true << true;
    }

    void halfDaysOfABooking()
    {
        QFETCH(QString, startTime);
        QFETCH(QString, duration);
        QFETCH(QString, engagementType);
        QFETCH(QString, kind);
        QFETCH(bool, morning);
        QFETCH(bool, afternoon);
        Booking b;
        b.startTime = startTime;
        // The result is dereferenced unchecked, so the table may only use names the enum knows.
        b.duration = *enumFromName<VisitDuration>(duration);
        if (!engagementType.isEmpty()) b.engagementType = *enumFromName<EngagementType>(engagementType);
        b.kind = kind;
        // The outer parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(periodsOf(b), (OccupiedPeriods{morning, afternoon}));
    }

    void occupiedDays_data()
    {
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<QString>("engagementType");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("expected");  // "yyyy-MM-dd:role+role"

        const QString ie = QStringLiteral("INNOVATION_EXCHANGE");
        const QString hack = QStringLiteral("HACKATHON");
        const QString engagement = QStringLiteral("ENGAGEMENT");
        // Setup falls on the weekday before and teardown on the weekday after: from Monday the
        // 10th, back over the weekend to Friday the 7th, and on to Tuesday the 11th.
        QTest::newRow("exchange on a Monday")
            << QStringList{"2025-03-10"} << ie << engagement
            << QStringList{"2025-03-07:montagem", "2025-03-10:evento", "2025-03-11:desmontagem"};
        // Adjacent event days share one setup before the first and one teardown after the last.
        QTest::newRow("exchange on Monday and Tuesday")
            << QStringList{"2025-03-10", "2025-03-11"} << ie << engagement
            << QStringList{"2025-03-07:montagem", "2025-03-10:evento", "2025-03-11:evento", "2025-03-12:desmontagem"};
        // Tuesday the 11th lies between two events, so it carries the teardown of the first and
        // the setup of the second, listed in that order.
        QTest::newRow("hackathon on Monday and Wednesday")
            << QStringList{"2025-03-10", "2025-03-12"} << hack << engagement
            << QStringList{"2025-03-07:montagem", "2025-03-10:evento", "2025-03-11:desmontagem+montagem",
                           "2025-03-12:evento", "2025-03-13:desmontagem"};
        QTest::newRow("hackathon on a Friday: teardown on Monday")
            << QStringList{"2025-03-14"} << hack << engagement
            << QStringList{"2025-03-13:montagem", "2025-03-14:evento", "2025-03-17:desmontagem"};
        // Teardown after Friday would land on Monday and setup for Monday on Friday, but both are
        // event days and keep only that role. The input is reversed to show that the result is
        // sorted.
        QTest::newRow("exchange on Friday and Monday")
            << QStringList{"2025-03-17", "2025-03-14"} << ie << engagement
            << QStringList{"2025-03-13:montagem", "2025-03-14:evento", "2025-03-17:evento", "2025-03-18:desmontagem"};
        // A weekend day can hold the event itself; only setup and teardown avoid weekends, so
        // teardown skips Sunday the 16th.
        QTest::newRow("exchange on a Saturday")
            << QStringList{"2025-03-15"} << ie << engagement
            << QStringList{"2025-03-14:montagem", "2025-03-15:evento", "2025-03-17:desmontagem"};
        // The EVENT kind cancels the setup and teardown a hackathon would otherwise get.
        QTest::newRow("internal event on a Friday") << QStringList{"2025-03-14"} << hack << "EVENT"
                                                    << QStringList{"2025-03-14:evento"};
        QTest::newRow("visit") << QStringList{"2025-03-10T09:00:00"} << "ORVO_VISIT" << engagement
                               << QStringList{"2025-03-10:evento"};
        // Three of the four values fall on the 10th and merge into one day.
        QTest::newRow("repeated and unordered days, local and UTC")
            << QStringList{"2025-03-12", "2025-03-10T00:00:00Z", "2025-03-10", "2025-03-10T18:00:00"} << QString() << engagement
            << QStringList{"2025-03-10:evento", "2025-03-12:evento"};
        // Three hours behind UTC (see main) a UTC midnight is locally the evening before; it still
        // counts as its own date.
        QTest::newRow("UTC midnight keeps its date") << QStringList{"2025-03-11T00:00:00.000Z"} << ie << "ENGAGEMENT"
                                                     << QStringList{"2025-03-10:montagem", "2025-03-11:evento",
                                                                    "2025-03-12:desmontagem"};
        QTest::newRow("no days") << QStringList{} << ie << engagement << QStringList{};
    }

    void occupiedDays()
    {
        QFETCH(QStringList, days);
        QFETCH(QString, engagementType);
        QFETCH(QString, kind);
        QFETCH(QStringList, expected);
        QList<QDateTime> instants;
        for (const QString& d : days) instants << parseIsoInstant(d);
        QStringList shown;
        // The orvo:: prefix is required: inside this class the plain name finds the test slot, not
        // the function under test.
        for (const OccupiedDay& day : orvo::occupiedDays(instants, engagementType, kind)) {
            // Days must come back as UTC midnights, so that the date does not depend on the local
            // zone.
            QCOMPARE(day.day.timeSpec(), Qt::UTC);
            QCOMPARE(day.day.time(), QTime(0, 0));
            QStringList roles;
            for (DayRole p : day.roles) roles << enumName(p);
            // Gives the form used in the table, such as "2025-03-11:desmontagem+montagem".
            shown << wireDate(day.day) + u':' + roles.join(u'+');
        }
        QCOMPARE(shown, expected);
    }

    void rulesAndLabels()
    {
        // EVENT turns off the first two flags even for a hackathon and leaves the third on, in
        // line with the rows above: no setup or teardown day, yet both half-days taken.
        QCOMPARE(ruleFor(QStringLiteral("HACKATHON"), QStringLiteral("EVENT")), (OccupancyRule{false, false, true}));
        QCOMPARE(ruleFor(QStringLiteral("INNOVATION_EXCHANGE"), QStringLiteral("ENGAGEMENT")), (OccupancyRule{true, true, true}));
        QCOMPARE(ruleFor(QString(), QStringLiteral("ENGAGEMENT")), (OccupancyRule{false, false, false}));
        QVERIFY(occupiesWholeDay(QString(), QStringLiteral("EVENT")));
        QVERIFY(!occupiesWholeDay(QStringLiteral("ORVO_VISIT"), QStringLiteral("ENGAGEMENT")));
        // The label has its own fixed order, setup first, whatever the order of the roles passed
        // in.
        QCOMPARE(roleLabels({DayRole::teardown, DayRole::setup}), "Setup + Teardown");
        QCOMPARE(roleLabels({DayRole::event}), "Event day");
        QCOMPARE(enumTextForm(DayRole::teardown), "PapelDoDia.desmontagem");
    }

    // ---- 12-hour times -------------------------------------------------------------------------

    void twelveHourTimes_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("expected");
        // Hour 0 is written as 12 AM, while 12 stays 12 and becomes PM; later hours drop 12, so
        // 18:45 reads 6:45 PM.
        QTest::newRow("after midnight") << "00:05" << "12:05 AM";
        QTest::newRow("morning") << "09:30" << "9:30 AM";
        QTest::newRow("noon") << "12:00" << "12:00 PM";
        QTest::newRow("evening") << "18:45" << "6:45 PM";
        QTest::newRow("last minute") << "23:59" << "11:59 PM";
        // Single digits are accepted; the minutes are padded to two digits, the hour is not.
        QTest::newRow("short fields") << "9:5" << "9:05 AM";
        QTest::newRow("letter for colon") << "09h30" << "09h30";
        // A third field makes the text unreadable as a time, and unreadable text is returned
        // unchanged.
        QTest::newRow("seconds") << "09:30:00" << "09:30:00";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("not numbers") << "ab:cd" << "ab:cd";
    }

    void twelveHourTimes()
    {
        QFETCH(QString, time);
        QFETCH(QString, expected);
        QCOMPARE(TimeFormatter::formatToAMPM(time), expected);
    }

    void bookingTimeSlots_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("slot");
        QTest::newRow("two hours") << "09:00" << "TWO_HOURS" << "11:00" << "9:00 AM - 11:00 AM";
        QTest::newRow("eight hours") << "09:00" << "EIGHT_HOURS" << "17:00" << "9:00 AM - 5:00 PM";
        // A name that is no known duration counts as four hours: 09:00 becomes 13:00.
        QTest::newRow("unknown length counts four") << "09:00" << "ALL_DAY" << "13:00" << "9:00 AM - 1:00 PM";
        // Duration names match in any case; 09:15 plus three hours is 12:15, which crosses into
        // PM.
        QTest::newRow("lower-case name") << "09:15" << "three_hours" << "12:15" << "9:15 AM - 12:15 PM";
        // The computed end is padded to "10:05", unlike the start it was given.
        QTest::newRow("short fields") << "9:5" << "ONE_HOUR" << "10:05" << "9:05 AM - 10:05 AM";
        // Past midnight the end wraps instead of reading 26:00.
        QTest::newRow("ends after midnight") << "22:00" << "FOUR_HOURS" << "02:00" << "10:00 PM - 2:00 AM";
        // 20:30 plus four hours is 24:30, which wraps to 00:30 and reads 12:30 AM.
        QTest::newRow("ends at midnight") << "20:30" << "FOUR_HOURS" << "00:30" << "8:30 PM - 12:30 AM";
        // No end can be computed, so the start text is returned as the end and appears on both
        // sides of the slot.
        QTest::newRow("unreadable start") << "0900" << "TWO_HOURS" << "0900" << "0900 - 0900";
    }

    void bookingTimeSlots()
    {
        QFETCH(QString, start);
        QFETCH(QString, duration);
        QFETCH(QString, end);
        QFETCH(QString, slot);
        QCOMPARE(TimeFormatter::calculateEndTime(start, duration), end);
        QCOMPARE(TimeFormatter::formatBookingTimeSlot(start, duration), slot);
        // Formatting the start with the expected end must give the same slot as deriving the end
        // from the duration.
        QCOMPARE(TimeFormatter::formatTimeRange(start, end), slot);
    }
};

int main(int argc, char** argv)
{
    // Set before any date is handled, because the rows without a zone and the UTC midnight row
    // depend on the local offset.
    qputenv("TZ", "America/Sao_Paulo");  // three hours behind UTC, no daylight saving
    // Makes the C library read the changed TZ.
    tzset();
    QCoreApplication app(argc, argv);
    TestOccupancy test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_occupancy.moc"
