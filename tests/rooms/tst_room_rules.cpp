// The rooms screen's rules without widgets: the week strip, the card figures, the day sheet's
// timeline, the booking form's checks and the room booking's status vocabulary and action matrix.

#include "rooms/room_booking_record.h"
#include "rooms/room_rules.h"
#include "session/user.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

#include <ctime>

using namespace orvo;
using namespace orvo::room_rules;
namespace rec = orvo::room_booking_record;

namespace {
// Passing an empty status leaves the key out instead of storing an empty text, so a slot without
// any status can be built. Omitting the argument gives an approved slot.
QJsonObject slot(const QString& start, const QString& end, const QString& status = QStringLiteral("APPROVED"))
{
    QJsonObject s{{QStringLiteral("startTime"), start}, {QStringLiteral("endTime"), end}};
    if (!status.isEmpty())
        s.insert(QStringLiteral("status"), status);
    return s;
}
// "09:00-10:00 APPROVED; 10:15-10:45 PENDING" → slots
QList<QJsonObject> parseSlots(const QString& text)
{
    QList<QJsonObject> out;
    // SkipEmptyParts turns an empty text into no slots at all, which the "empty" and "no slots"
    // rows count on. Without it one slot with empty times would come out.
    for (const QString& part : text.split(u';', Qt::SkipEmptyParts)) {
        // Trimming has to come before the split on blanks: after "; " the part starts with a
        // blank, and the first word would otherwise be empty instead of the time span.
        const QStringList words = part.trimmed().split(u' ');
        const QStringList span = words.first().split(u'-');
        // QStringList::value() returns its default past the end, so "09:00-09:30" with no second
        // word becomes an approved slot, and a span without a dash gets an empty end time.
        out.append(slot(span.value(0), span.value(1), words.value(1, QStringLiteral("APPROVED"))));
    }
    return out;
}
// Expected values written with at() go through minutesOf(), the function that timeTexts() pins
// with literal numbers. If that test fails, look at it first, since the rows built with at() shift
// along with it.
int at(const char* hhmm) { return minutesOf(QString::fromLatin1(hhmm)); }
// Text that is not an ISO date gives an invalid QDate rather than an error, so a typo in a row
// shows up as a failed comparison.
QDate day(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }
}  // namespace

// Qt Test runs the private slots in the order they are declared and feeds each test from the slot
// of the same name plus "_data", once per row. The two names must be changed together. The order
// matters too: recordTexts() changes the default locale and the time zone for the whole process,
// so a test placed after it runs under those settings.
class TstRoomRules : public QObject {
    Q_OBJECT

private slots:
    void timeTexts_data();
    void timeTexts();
    void weekDates_data();
    void weekDates();
    void dayCells_data();
    void dayCells();
    void availabilityReply_data();
    void availabilityReply();
    void cardFigures_data();
    void cardFigures();
    void busy_data();
    void busy();
    void timeline_data();
    void timeline();
    void initialSpan_data();
    void initialSpan();
    void picker_data();
    void picker();
    void submitChecks_data();
    void submitChecks();
    void fieldChecks_data();
    void fieldChecks();
    void createBodyKeepsKeyOrderAndLeavesOutAnUnchosenVertical();
    void statusVocabulary_data();
    void statusVocabulary();
    void reviewReasonBadge_data();
    void reviewReasonBadge();
    void actionMatrix_data();
    void actionMatrix();
    void cancellationReason_data();
    void cancellationReason();
    void recordTexts();
    void editedAttendees_data();
    void editedAttendees();
};

// An unreadable hour or minute counts as zero while the other half is kept: "xx:15" gives 15 and
// "10:yy" gives 600. A text with no colon is taken as a whole hour, so "9" is 9 * 60 = 540.
void TstRoomRules::timeTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minutes");
    QTest::newRow("plain") << "09:30" << 570;
    QTest::newRow("no colon") << "9" << 540;
    QTest::newRow("garbage hour") << "xx:15" << 15;
    QTest::newRow("garbage minute") << "10:yy" << 600;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("late") << "20:30" << 1230;
    // Times from the backend are read into 00:00-24:00.
    QTest::newRow("midnight at the end") << "24:00" << 1440;
    QTest::newRow("hour far past the day") << "9999999:00" << 1440;
    // Both this hour and the overlong minute in a later row have more digits than an int can hold.
    // They must land on the upper limit, not on zero as unreadable text does.
    QTest::newRow("hour beyond int") << "99999999999999999999:00" << 1440;
    QTest::newRow("negative hour") << "-3:00" << 0;
    // The minute is held at 59 and does not carry into the next hour: 10 * 60 + 59 = 659, not 675.
    QTest::newRow("minute past the hour") << "10:75" << 659;
    QTest::newRow("minute beyond int") << "10:99999999999" << 659;
    // The hour and the minute are each acceptable alone, but 24 * 60 + 30 = 1470 lies past the end
    // of the day, so the sum is limited to 1440 as well.
    QTest::newRow("past midnight") << "24:30" << 1440;
}

void TstRoomRules::timeTexts()
{
    QFETCH(QString, text);
    QFETCH(int, minutes);
    QCOMPARE(minutesOf(text), minutes);
    // The way back is checked just for texts that fromMinutes() can reproduce, such as "09:30" and
    // "20:30". "10:75" is left out because its minutes were cut to 59, and "24:00" because 1440 is
    // not below 24 * 60. The size test comes first so that at(0) and at(4) are never read on a
    // shorter text.
    if (text.size() == 5 && text.at(0).isDigit() && text.at(4).isDigit() && minutes < 24 * 60 && text.mid(3).toInt() < 60)
        QCOMPARE(fromMinutes(minutes), text);
}

// A week runs from Sunday to Saturday, and the offset moves it by whole weeks. After a change of
// week the selected day is the Monday, not the Sunday that comes first in the strip.
void TstRoomRules::weekDates_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("selectedAfterChange");
    // 2031-03-12 is a Wednesday; 2031-03-15 a Saturday; 2031-03-09 a Sunday.
    QTest::newRow("wednesday") << day("2031-03-12") << 0 << day("2031-03-09") << day("2031-03-10");
    QTest::newRow("saturday") << day("2031-03-15") << 0 << day("2031-03-09") << day("2031-03-10");
    QTest::newRow("sunday starts its own week") << day("2031-03-09") << 0 << day("2031-03-09") << day("2031-03-10");
    QTest::newRow("next week from saturday") << day("2031-03-15") << 1 << day("2031-03-16") << day("2031-03-17");
    QTest::newRow("previous week") << day("2031-03-12") << -1 << day("2031-03-02") << day("2031-03-03");
    // 2031-12-31 is a Wednesday in the week that starts on 2031-12-28. One week later the strip
    // starts on 2032-01-04, so the year must roll over with the date.
    QTest::newRow("across a year") << day("2031-12-31") << 1 << day("2032-01-04") << day("2032-01-05");
}

void TstRoomRules::weekDates()
{
    QFETCH(QDate, today);
    QFETCH(int, offset);
    QFETCH(QDate, first);
    QFETCH(QDate, selectedAfterChange);
    // The namespace has to be spelled out, because inside this member function the plain name
    // weekDates finds the test slot itself.
    const QList<QDate> week = room_rules::weekDates(today, offset);
    QCOMPARE(week.size(), 7);
    QCOMPARE(week.first(), first);
    // Qt numbers weekdays from Monday as 1, so 7 is Sunday.
    QCOMPARE(week.first().dayOfWeek(), 7);
    QCOMPARE(week.last(), first.addDays(6));
    QCOMPARE(firstWeekday(week), selectedAfterChange);
}

void TstRoomRules::dayCells_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("selected");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<double>("opacity");
    const QDate wed = day("2031-03-12");
    QTest::newRow("today, selected") << wed << wed << wed << false << 1.0;
    QTest::newRow("yesterday") << wed.addDays(-1) << wed << wed << true << 0.35;
    QTest::newRow("tomorrow") << wed.addDays(1) << wed << wed << false << 1.0;
    QTest::newRow("coming saturday") << wed.addDays(3) << wed << wed << true << 0.35;
    // Today stays selectable even on a weekend and is only dimmed to 0.5, whereas the coming
    // Saturday is disabled at 0.35. The check for today therefore has to win over the weekend
    // rule.
    QTest::newRow("today on a saturday") << day("2031-03-15") << day("2031-03-15") << day("2031-03-15") << false << 0.5;
    // Being selected does not rescue a past day: the cell is disabled and faded while its selected
    // flag is still set.
    QTest::newRow("past selected day") << wed.addDays(-9) << wed.addDays(-9) << wed << true << 0.35;
}

void TstRoomRules::dayCells()
{
    QFETCH(QDate, date);
    QFETCH(QDate, selected);
    QFETCH(QDate, today);
    QFETCH(bool, disabled);
    QFETCH(double, opacity);
    const DayCell cell = dayCell(date, selected, today);
    QCOMPARE(cell.disabled, disabled);
    QCOMPARE(cell.opacity, opacity);
    QCOMPARE(cell.selected, date == selected);
    QCOMPARE(cell.today, date == today);
}

// A missing "availability" or "bookedSlots" is read as nothing booked, but a value of the wrong
// type makes the whole reply fail. In the failing rows the slot count is a filler that the test
// does not compare.
void TstRoomRules::availabilityReply_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("conferenceSlots");
    QTest::newRow("no availability") << QByteArray("{}") << true << 0;
    QTest::newRow("no bookedSlots") << QByteArray(R"({"availability":[{"room":"CONFERENCE_ROOM"}]})") << true << 0;
    // Two entries for one room are not merged. The first brings two slots and the second one, and
    // the result is 1 rather than 3.
    QTest::newRow("later entry wins")
        << QByteArray(R"({"availability":[{"room":"CONFERENCE_ROOM","bookedSlots":[{},{}]},{"room":"CONFERENCE_ROOM","bookedSlots":[{}]}]})")
        << true << 1;
    QTest::newRow("room not text") << QByteArray(R"({"availability":[{"room":3}]})") << false << 0;
    QTest::newRow("slots not a list") << QByteArray(R"({"availability":[{"room":"CONFERENCE_ROOM","bookedSlots":{}}]})") << false << 0;
    QTest::newRow("slot not an object") << QByteArray(R"({"availability":[{"room":"CONFERENCE_ROOM","bookedSlots":[1]}]})") << false << 0;
}

void TstRoomRules::availabilityReply()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    QFETCH(int, conferenceSlots);
    QString error;
    const auto table = readAvailability(QJsonDocument::fromJson(json).object(), &error);
    QCOMPARE(table.has_value(), ok);
    // The result and the error text must agree: a table comes with an empty error, and a refused
    // reply comes with a message.
    QCOMPARE(error.isEmpty(), ok);
    if (ok)
        QCOMPARE(table->value(QStringLiteral("CONFERENCE_ROOM")).size(), conferenceSlots);
}

// Free hours count down from 12, one for each clock hour between the start's hour and the end's
// hour, with the end's hour left out. 09:00-09:30 starts and ends in hour 9 and takes none;
// 09:30-10:30 takes hour 9 and leaves 11. The used minutes are exact, so the half hour still adds
// 30.
void TstRoomRules::cardFigures_data()
{
    QTest::addColumn<QString>("slotText");
    QTest::addColumn<int>("free");
    QTest::addColumn<int>("usedMinutes");
    QTest::addColumn<int>("approved");
    QTest::addColumn<int>("pending");
    QTest::newRow("empty") << "" << 12 << 0 << 0 << 0;
    QTest::newRow("half hour takes no whole hour") << "09:00-09:30" << 12 << 30 << 1 << 0;
    QTest::newRow("09:30-10:30 takes hour 9") << "09:30-10:30" << 11 << 60 << 1 << 0;
    // Shared time is counted once. 08:00-12:00 and 10:00-14:00 together cover 08:00-14:00, which
    // is 6 hours and 360 minutes; adding the slots up would give 8 hours and 480 minutes.
    QTest::newRow("overlapping approved") << "08:00-12:00; 10:00-14:00" << 6 << 360 << 2 << 0;
    QTest::newRow("pending counts nowhere") << "09:00-12:00 PENDING" << 12 << 0 << 0 << 1;
    QTest::newRow("other status counts nowhere") << "09:00-12:00 NEED_EDIT" << 12 << 0 << 0 << 0;
    // Neither figure is limited to the room's day. 07:00-21:00 takes 14 hours, so 12 - 14 = -2 are
    // free, and usage is 840 / 720, above 1. Code that draws these figures has to expect such
    // values.
    QTest::newRow("beyond the room day") << "07:00-21:00" << -2 << 840 << 1 << 0;
    // A slot to an hour far past the day holds the rest of the day, and no more.
    QTest::newRow("endless slot") << "08:00-9999999:00" << -4 << 960 << 1 << 0;
}

void TstRoomRules::cardFigures()
{
    QFETCH(QString, slotText);
    QFETCH(int, free);
    QFETCH(int, usedMinutes);
    QFETCH(int, approved);
    QFETCH(int, pending);
    const QList<QJsonObject> s = parseSlots(slotText);
    QCOMPARE(freeHours(s), free);
    // 720 is the 12-hour room day in minutes, so usage is a share of the day and not a percentage.
    QCOMPARE(usage(s), usedMinutes / 720.0);
    QCOMPARE(approvedCount(s), approved);
    QCOMPARE(pendingCount(s), pending);
}

// A slot holds the room from its start up to, but not including, its end. Two bookings that touch
// at 10:00 therefore never both claim that minute.
void TstRoomRules::busy_data()
{
    QTest::addColumn<QString>("slotText");
    QTest::addColumn<QString>("now");
    QTest::addColumn<bool>("busy");
    // Minutes count: a half-hour slot holds the room for its whole span, not for its hour.
    QTest::newRow("09:45 inside 09:30-10:00") << "09:30-10:00" << "09:45" << true;
    QTest::newRow("09:15 before 09:30-10:00") << "09:30-10:00" << "09:15" << false;
    QTest::newRow("the start is busy") << "09:30-10:00" << "09:30" << true;
    QTest::newRow("the end is free") << "09:30-10:00" << "10:00" << false;
    QTest::newRow("10:20 inside 10:15-10:45") << "10:15-10:45" << "10:20" << true;
    QTest::newRow("pending holds nothing") << "09:30-10:00 PENDING" << "09:45" << false;
}

void TstRoomRules::busy()
{
    QFETCH(QString, slotText);
    QFETCH(QString, now);
    QFETCH(bool, busy);
    QCOMPARE(busyAt(parseSlots(slotText), minutesOf(now)), busy);
}

void TstRoomRules::timeline_data()
{
    QTest::addColumn<QString>("slotText");
    QTest::addColumn<QString>("rows");  // F<time> for a free row, B<start>x<rows> for a block
    QTest::addColumn<QList<int>>("blockHeights");
    // Builds the expected free rows at half-hour steps. The end time gets no row of its own, so
    // the pieces before and after a block can be joined without repeating a time.
    auto freeRows = [](const char* from, const char* to) {
        QStringList r;
        for (int m = at(from); m < at(to); m += 30)
            r << QStringLiteral("F") + fromMinutes(m);
        return r.join(u' ');
    };
    QTest::newRow("no slots") << "" << freeRows("08:00", "20:00") << QList<int>{};
    QTest::newRow("one approved hour")
        << "09:00-10:00" << freeRows("08:00", "09:00") + QStringLiteral(" B09:00x2 ") + freeRows("10:00", "20:00") << QList<int>{66};
    // The free rows run up to and including 10:00, then comes the block. The slot ends at 10:45,
    // between two steps, so the next free row is 11:00 and the rest of that half hour is not
    // offered. Its one row is 34 high, while longer blocks come to 33 per row.
    QTest::newRow("quarter past rounds the cursor up")
        << "10:15-10:45" << freeRows("08:00", "10:30") + QStringLiteral(" B10:15x1 ") + freeRows("11:00", "20:00") << QList<int>{34};
    // The slots are given out of order and must come out sorted by start. The second block starts
    // before the first ends, yet gets its full 3 rows, and the free rows resume at 11:00, the
    // later of the two ends.
    QTest::newRow("overlaps follow each other")
        << "09:30-11:00; 09:00-10:00" << freeRows("08:00", "09:00") + QStringLiteral(" B09:00x2 B09:30x3 ") + freeRows("11:00", "20:00")
        << QList<int>{66, 99};
    // Slots outside 08:00-20:00 are still shown, before and after the free rows, and do not make
    // the free rows start earlier or end later.
    QTest::newRow("before and after the day")
        << "20:00-21:00; 07:00-08:00" << QStringLiteral("B07:00x2 ") + freeRows("08:00", "20:00") + QStringLiteral(" B20:00x2") << QList<int>{66, 66};
    // At 33 per row the 20 rows would be 660 high; the height stops at 600 while the row count
    // stays 20.
    QTest::newRow("ten hours is capped") << "08:00-18:00" << QStringLiteral("B08:00x20 ") + freeRows("18:00", "20:00") << QList<int>{600};
    // The end is read as 24:00, so the block spans 960 minutes, or 32 rows. No free rows follow,
    // because the block already passes 20:00.
    QTest::newRow("endless slot ends at midnight") << "08:00-9999999:00" << QStringLiteral("B08:00x32") << QList<int>{600};
}

void TstRoomRules::timeline()
{
    QFETCH(QString, slotText);
    QFETCH(QString, rows);
    QFETCH(QList<int>, blockHeights);
    QStringList shown;
    QList<int> heights;
    for (const TimelineItem& item : buildTimeline(parseSlots(slotText))) {
        if (item.booked) {
            shown << QStringLiteral("B%1x%2").arg(item.slot.value(QStringLiteral("startTime")).toString()).arg(item.rows);
            heights << item.height();
        } else {
            shown << QStringLiteral("F") + fromMinutes(item.minute);
            // Free rows have one fixed height, so it is checked here rather than listed in the
            // table, which holds block heights alone.
            QCOMPARE(item.height(), 32);
        }
    }
    QCOMPARE(shown.join(u' '), rows);
    QCOMPARE(heights, blockHeights);
}

// For today the start is the current time rounded up to a half hour, kept if it is already on one,
// and the span lasts 30 minutes. It is then held inside the room day: 19:40 rounds up to 20:00,
// which leaves no room for a span, so 19:30-20:00 is offered. Another day ignores the clock and
// gets a full hour from 09:00.
void TstRoomRules::initialSpan_data()
{
    QTest::addColumn<bool>("isToday");
    QTest::addColumn<int>("now");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("10:10 today") << true << at("10:10") << at("10:30") << at("11:00");
    QTest::newRow("on the half hour") << true << at("10:30") << at("10:30") << at("11:00");
    QTest::newRow("07:20 today") << true << at("07:20") << at("08:00") << at("08:30");
    QTest::newRow("19:40 today is clamped") << true << at("19:40") << at("19:30") << at("20:00");
    QTest::newRow("another day") << false << at("15:00") << at("09:00") << at("10:00");
}

void TstRoomRules::initialSpan()
{
    QFETCH(bool, isToday);
    QFETCH(int, now);
    QFETCH(int, start);
    QFETCH(int, end);
    const QDate today = day("2031-03-12");
    const Span span = room_rules::initialSpan(isToday ? today : today.addDays(1), today, now);
    QCOMPARE(span.start, start);
    QCOMPARE(span.end, end);
}

// A start can be picked up to 20:00 and an end up to 21:00. The present time limits a start on
// today's date, while an end is limited by the chosen start plus 30 minutes.
void TstRoomRules::picker_data()
{
    QTest::addColumn<bool>("isStart");
    QTest::addColumn<bool>("isToday");
    QTest::addColumn<int>("now");
    QTest::addColumn<int>("spanStart");
    QTest::addColumn<int>("spanEnd");
    QTest::addColumn<int>("earliest");  // -1: no picker
    QTest::addColumn<int>("latest");
    QTest::addColumn<int>("preselected");
    QTest::newRow("start, another day") << true << false << 0 << at("09:00") << at("10:00") << at("08:00") << at("20:00") << at("09:00");
    // The span's own start of 09:00 has already passed, so the preselected time moves up to the
    // earliest choice, 10:30.
    QTest::newRow("start, today 10:10") << true << true << at("10:10") << at("09:00") << at("10:00") << at("10:30") << at("20:00") << at("10:30");
    // 19:45 rounds up to 20:00, which is already the latest start, and no picker is offered. The
    // end picker does the same when a start of 20:30 puts its earliest choice at 21:00.
    QTest::newRow("start, today after 19:30") << true << true << at("19:45") << at("19:30") << at("20:00") << -1 << 0 << 0;
    QTest::newRow("end follows start") << false << false << 0 << at("10:00") << at("10:00") << at("10:30") << at("21:00") << at("10:30");
    QTest::newRow("end after a late start") << false << false << 0 << at("20:30") << at("21:00") << -1 << 0 << 0;
}

void TstRoomRules::picker()
{
    QFETCH(bool, isStart);
    QFETCH(bool, isToday);
    QFETCH(int, now);
    QFETCH(int, spanStart);
    QFETCH(int, spanEnd);
    QFETCH(int, earliest);
    QFETCH(int, latest);
    QFETCH(int, preselected);
    const QDate today = day("2031-03-12");
    const auto range = pickerRange(isStart, {spanStart, spanEnd}, isToday ? today : today.addDays(2), today, now);
    // An earliest of -1 marks a row that expects no range; its latest and preselected columns are
    // fillers that are not compared.
    QCOMPARE(range.has_value(), earliest >= 0);
    if (range) {
        QCOMPARE(range->earliest, earliest);
        QCOMPARE(range->latest, latest);
        QCOMPARE(range->preselected, preselected);
    }
}

// An empty text means the booking may be sent. The time of day matters just for a booking today:
// the first row starts at 10:00 with the clock at 12:00 and passes, because it is for tomorrow.
void TstRoomRules::submitChecks_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("dayOffset");
    QTest::addColumn<int>("now");
    QTest::addColumn<int>("attendees");
    QTest::addColumn<QString>("error");
    QTest::newRow("fine") << at("10:00") << at("11:00") << 1 << at("12:00") << 15 << QString();
    QTest::newRow("end equals start") << at("10:00") << at("10:00") << 1 << 0 << 1 << "End time must be after start time";
    QTest::newRow("past day") << at("09:00") << at("10:00") << -2 << 0 << 1 << "Cannot book a date in the past";
    // A start equal to the current minute is refused; the next row, one minute earlier on the
    // clock, passes. The comparison must therefore stay strict.
    QTest::newRow("the current minute is too late") << at("10:30") << at("11:00") << 0 << at("10:30") << 1
                                                    << "Cannot book a time in the past";
    QTest::newRow("later today") << at("10:30") << at("11:00") << 0 << at("10:29") << 1 << QString();
    // 15 attendees pass in the first row and 16 fail here, so the capacity itself is still
    // allowed.
    QTest::newRow("over capacity") << at("10:00") << at("11:00") << 1 << 0 << 16 << "Attendees exceeds room capacity of 15";
}

void TstRoomRules::submitChecks()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, dayOffset);
    QFETCH(int, now);
    QFETCH(int, attendees);
    QFETCH(QString, error);
    const QDate today = day("2031-03-12");
    QCOMPARE(submitError({start, end}, today.addDays(dayOffset), today, now, attendees, RoomType::BRIEFING_ROOM), error);
}

// An empty count and an unusable one get different messages: nothing typed is "Required", while
// "0" and "two" both read "Must be at least 1". A purpose made of blanks counts as empty.
void TstRoomRules::fieldChecks_data()
{
    QTest::addColumn<QString>("purpose");
    QTest::addColumn<QString>("attendees");
    QTest::addColumn<QString>("purposeError");
    QTest::addColumn<QString>("attendeesError");
    QTest::newRow("fine") << "Sync" << "4" << QString() << QString();
    QTest::newRow("blank purpose, empty count") << "   " << "" << "Required" << "Required";
    QTest::newRow("zero") << "Sync" << "0" << QString() << "Must be at least 1";
    QTest::newRow("words") << "Sync" << "two" << QString() << "Must be at least 1";
}

void TstRoomRules::fieldChecks()
{
    QFETCH(QString, purpose);
    QFETCH(QString, attendees);
    QFETCH(QString, purposeError);
    QFETCH(QString, attendeesError);
    // The locals fetched above carry the same names as the functions, so the calls need the
    // namespace to reach them.
    QCOMPARE(room_rules::purposeError(purpose), purposeError);
    QCOMPARE(room_rules::attendeesError(attendees), attendeesError);
}

void TstRoomRules::createBodyKeepsKeyOrderAndLeavesOutAnUnchosenVertical()
{
    // The body is compared as text, so key order counts. A QJsonObject would sort its keys by name
    // and put "attendees" first. The purpose is sent without its outer blanks, and an empty
    // vertical adds no key.
    const JsonBody body = createBody(RoomType::BRIEFING_ROOM, day("2031-03-12"), {at("10:00"), at("10:30")}, QStringLiteral("  Sync  "), 4, {});
    QCOMPARE(body.toJson(),
             QByteArray(R"({"room":"BRIEFING_ROOM","date":"2031-03-12","startTime":"10:00","endTime":"10:30","purpose":"Sync","attendees":4})"));
    const JsonBody withVertical = createBody(RoomType::AGILE_SPACE, day("2031-03-12"), {at("08:00"), at("09:00")}, QStringLiteral("x"), 1,
                                             QStringLiteral("BFSI"));
    QCOMPARE(withVertical.keys().last(), QStringLiteral("vertical"));
    QCOMPARE(verticals().size(), 11);
    QCOMPARE(verticalLabel(QStringLiteral("LIFE_SCIENCES_HEALTHCARE")), QStringLiteral("LIFE SCIENCES HEALTHCARE"));
}

// The third step takes its name from the status, except for pending and unknown ones, which show
// "Approved" as the goal. Step 1 is pending and step 2 covers the decided and the sent-back ones;
// an unknown status stays at step 0 and does not await action.
void TstRoomRules::statusVocabulary_data()
{
    QTest::addColumn<QJsonObject>("record");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("third");
    QTest::addColumn<int>("step");
    QTest::addColumn<QRgb>("color");
    QTest::addColumn<bool>("awaits");
    auto with = [](const char* status) { return QJsonObject{{QStringLiteral("status"), QString::fromLatin1(status)}}; };
    QTest::newRow("no status is pending") << QJsonObject() << "Pending" << "Approved" << 1 << QRgb(0xFFF05E1B) << true;
    QTest::newRow("NEED_EDIT") << with("NEED_EDIT") << "Edit Requested" << "Edit Needed" << 2 << QRgb(0xFFF97316) << true;
    QTest::newRow("NEED_RESCHEDULE") << with("NEED_RESCHEDULE") << "Reschedule Requested" << "Reschedule Needed" << 2 << QRgb(0xFFF97316) << true;
    QTest::newRow("APPROVED") << with("APPROVED") << "Approved" << "Approved" << 2 << QRgb(0xFF10B981) << false;
    QTest::newRow("CANCELLED") << with("CANCELLED") << "Cancelled" << "Cancelled" << 2 << QRgb(0xFFEF4444) << false;
    QTest::newRow("REJECTED") << with("REJECTED") << "Rejected" << "Rejected" << 2 << QRgb(0xFFEF4444) << false;
    QTest::newRow("unknown shows itself") << with("ON_HOLD") << "ON_HOLD" << "Approved" << 0 << QRgb(0xFF6B7280) << false;
}

void TstRoomRules::statusVocabulary()
{
    QFETCH(QJsonObject, record);
    QFETCH(QString, label);
    QFETCH(QString, third);
    QFETCH(int, step);
    QFETCH(QRgb, color);
    QFETCH(bool, awaits);
    const QString status = rec::statusOf(record);
    QCOMPARE(rec::statusLabel(status), label);
    QCOMPARE(rec::stepLabels(status), (QStringList{QStringLiteral("Submitted"), QStringLiteral("Pending"), third}));
    QCOMPARE(rec::stepIndex(status), step);
    // rgba() includes the alpha byte, so the color must also be fully opaque to match the 0xFF at
    // the front of the expected values.
    QCOMPARE(rec::stepColor(status).rgba(), color);
    QCOMPARE(rec::awaitsAction(status), awaits);
    // The day sheet's detail view names a slot's status with the same words: a status it does not
    // know is never called "Rejected".
    QCOMPARE(rec::statusLabel(slotStatus(record)), label);
}

void TstRoomRules::reviewReasonBadge_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QRgb>("color");
    QTest::newRow("NEW") << "NEW" << "New" << QRgb(0xFF22C55E);
    QTest::newRow("RESCHEDULED") << "RESCHEDULED" << "Rescheduled" << QRgb(0xFF3B82F6);
    QTest::newRow("DATA_EDITED") << "DATA_EDITED" << "Edited" << QRgb(0xFFF97316);
    QTest::newRow("EDIT_RESPONSE") << "EDIT_RESPONSE" << "Edit Response" << QRgb(0xFFF97316);
    // An unknown reason is shown as received, in grey, so a new value from the backend stays
    // readable.
    QTest::newRow("other") << "ESCALATED" << "ESCALATED" << QRgb(0xFF9E9E9E);
}

void TstRoomRules::reviewReasonBadge()
{
    QFETCH(QString, reason);
    QFETCH(QString, label);
    QFETCH(QRgb, color);
    const rec::Badge badge = rec::reviewReasonBadge(reason);
    QCOMPARE(badge.label, label);
    QCOMPARE(badge.color.rgba(), color);
}

// The lists are compared in order, so they also fix the order of the buttons. Roles travel as int
// and are cast back to UserRole in the test. Support gets no staff actions; admin and manager do.
void TstRoomRules::actionMatrix_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("owner");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("labels");
    const int user = int(UserRole::USER), admin = int(UserRole::ADMIN), manager = int(UserRole::MANAGER),
              support = int(UserRole::SUPPORT);
    const QStringList ownerOpen{"Edit", "Reschedule", "Cancel"};
    const QStringList staffPending{"Ask to fix info", "Ask for new time", "Cancel", "Approve"};
    // Staff keep the same actions after approval, minus "Approve" itself.
    const QStringList staffApproved{"Ask to fix info", "Ask for new time", "Cancel"};
    QTest::newRow("owner, NEED_EDIT") << user << true << "NEED_EDIT" << QStringList{"Edit information", "Cancel"};
    QTest::newRow("owner, NEED_RESCHEDULE") << user << true << "NEED_RESCHEDULE" << QStringList{"Pick a new time", "Cancel"};
    QTest::newRow("owner, PENDING") << user << true << "PENDING" << ownerOpen;
    QTest::newRow("owner, APPROVED") << user << true << "APPROVED" << ownerOpen;
    QTest::newRow("owner, CANCELLED") << user << true << "CANCELLED" << QStringList{};
    QTest::newRow("owner, REJECTED") << user << true << "REJECTED" << QStringList{};
    QTest::newRow("owner, unknown") << user << true << "ON_HOLD" << QStringList{};
    QTest::newRow("stranger, PENDING") << user << false << "PENDING" << QStringList{};
    QTest::newRow("support stranger, PENDING") << support << false << "PENDING" << QStringList{};
    QTest::newRow("manager, PENDING") << manager << false << "PENDING" << staffPending;
    QTest::newRow("admin, APPROVED") << admin << false << "APPROVED" << staffApproved;
    QTest::newRow("admin, NEED_EDIT") << admin << false << "NEED_EDIT" << QStringList{"Cancel"};
    QTest::newRow("admin, NEED_RESCHEDULE") << admin << false << "NEED_RESCHEDULE" << QStringList{"Cancel"};
    QTest::newRow("admin, CANCELLED") << admin << false << "CANCELLED" << QStringList{};
    // An owner who is also staff gets one set of actions, never both, so "Cancel" does not appear
    // twice. While the booking is pending or approved the staff set applies; once an edit or a new
    // time has been asked for, the owner's set applies, since the owner has to answer.
    QTest::newRow("admin owner, PENDING: staff rows only") << admin << true << "PENDING" << staffPending;
    QTest::newRow("admin owner, APPROVED") << admin << true << "APPROVED" << staffApproved;
    QTest::newRow("admin owner, NEED_EDIT: owner row only") << admin << true << "NEED_EDIT" << QStringList{"Edit information", "Cancel"};
    QTest::newRow("manager owner, NEED_RESCHEDULE") << manager << true << "NEED_RESCHEDULE" << QStringList{"Pick a new time", "Cancel"};
}

void TstRoomRules::actionMatrix()
{
    QFETCH(int, role);
    QFETCH(bool, owner);
    QFETCH(QString, status);
    QFETCH(QStringList, labels);
    const rec::Viewer viewer{QStringLiteral("u1"), UserRole(role)};
    QJsonObject record{{QStringLiteral("status"), status},
                       {QStringLiteral("bookedBy"), QJsonObject{{QStringLiteral("id"), owner ? QStringLiteral("u1") : QStringLiteral("u2")},
                                                                {QStringLiteral("name"), QStringLiteral("Ana")}}}};
    QStringList shown;
    for (rec::Action a : rec::actionsFor(viewer, record))
        shown << rec::actionLabel(a);
    // This first pass finds the owner through the id inside "bookedBy". The record is then rebuilt
    // with the id elsewhere, and the same labels must come out.
    QCOMPARE(shown, labels);

    // The owner is read from "bookedById" when "bookedBy" has no id.
    record.insert(QStringLiteral("bookedBy"), QJsonObject{{QStringLiteral("name"), QStringLiteral("Ana")}});
    record.insert(QStringLiteral("bookedById"), owner ? QStringLiteral("u1") : QStringLiteral("u2"));
    // The list has to be emptied, or the second pass would add its labels to those of the first.
    shown.clear();
    for (rec::Action a : rec::actionsFor(viewer, record))
        shown << rec::actionLabel(a);
    QCOMPARE(shown, labels);
}

void TstRoomRules::cancellationReason_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("bookedById");
    QTest::addColumn<bool>("required");
    QTest::newRow("plain owner") << int(UserRole::USER) << "u1" << false;
    // Here ownership is read from "bookedById" alone, unlike in actionsFor(), which also accepts
    // the id inside "bookedBy". Without that key the viewer does not count as the owner and must
    // give a reason.
    QTest::newRow("plain owner known only through bookedBy") << int(UserRole::USER) << "" << true;
    // Owning the booking does not spare staff the reason; of these rows, the plain user with a
    // matching "bookedById" is the one that may skip it.
    QTest::newRow("admin owner") << int(UserRole::ADMIN) << "u1" << true;
    QTest::newRow("manager, another's") << int(UserRole::MANAGER) << "u2" << true;
}

void TstRoomRules::cancellationReason()
{
    QFETCH(int, role);
    QFETCH(QString, bookedById);
    QFETCH(bool, required);
    QJsonObject record{{QStringLiteral("bookedBy"), QJsonObject{{QStringLiteral("id"), QStringLiteral("u1")}}}};
    // An empty column stands for a missing key, so nothing is inserted, rather than an empty id.
    if (!bookedById.isEmpty())
        record.insert(QStringLiteral("bookedById"), bookedById);
    QCOMPARE(rec::cancellationReasonRequired({QStringLiteral("u1"), UserRole(role)}, record), required);
}

void TstRoomRules::recordTexts()
{
    // The month names in the expected texts, such as "Mar", come from the default locale. Without
    // this line the result would depend on the machine's language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QJsonObject record{{QStringLiteral("room"), QStringLiteral("CONFERENCE_ROOM")},
                       {QStringLiteral("date"), QStringLiteral("2031-03-12")},
                       {QStringLiteral("startTime"), QStringLiteral("09:00")},
                       {QStringLiteral("endTime"), QStringLiteral("10:00")},
                       {QStringLiteral("previousStartTime"), QStringLiteral("08:00")}};
    QCOMPARE(rec::roomText(record), QStringLiteral("CONFERENCE ROOM"));
    // One previous field is enough to count as having a previous schedule, even though the text
    // stays empty until both times are there. A caller that shows a heading on this answer must
    // allow for an empty text.
    QVERIFY(rec::hasPreviousSchedule(record));
    QCOMPARE(rec::previousSchedule(record), QString());  // a start without an end shows nothing
    record.insert(QStringLiteral("previousEndTime"), QStringLiteral("09:00"));
    record.insert(QStringLiteral("previousDate"), QStringLiteral("2031-03-11"));
    QCOMPARE(rec::previousSchedule(record), QStringLiteral("Mar 11, 2031 • 08:00 – 09:00"));
    // A date that cannot be read is handed back unchanged rather than as an empty text.
    QCOMPARE(rec::dateText(QStringLiteral("someday"), QStringLiteral("MMM d")), QStringLiteral("someday"));
    QCOMPARE(rec::shareText(record),
             QStringLiteral("Room Booking: CONFERENCE ROOM\nDate: 2031-03-12\nTime: 09:00 - 10:00\n"));

    // Instants come in UTC and are read in local time.
    QVERIFY(rec::createdText(record).isEmpty());
    const QDateTime utc(QDate(2031, 3, 12), QTime(23, 30), Qt::UTC);
    record.insert(QStringLiteral("createdAt"), utc.toString(Qt::ISODateWithMs));
    // Here the expected text is worked out from the machine's own zone, so the check holds
    // wherever it runs. The one below fixes the zone and can use a literal.
    QCOMPARE(rec::createdText(record), QLocale().toString(utc.toLocalTime(), QStringLiteral("MMM d, yyyy • HH:mm")));
    qputenv("TZ", "America/Sao_Paulo");
    // Setting the variable alone may not reach the C library's time functions; tzset() makes them
    // read it again. São Paulo is three hours behind UTC on that date, so 23:30 becomes 20:30 on
    // the same day.
    tzset();
    QCOMPARE(rec::createdText(record), QStringLiteral("Mar 12, 2031 • 20:30"));
}

// Anything that is not a whole number of at least 1 is left out of the update, with no error
// raised. Blanks around a number are ignored, so " 7 " sends 7.
void TstRoomRules::editedAttendees_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("sent");  // 0: left out
    QTest::newRow("a number") << "12" << 12;
    QTest::newRow("blanks around") << " 7 " << 7;
    QTest::newRow("cleared") << "" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-3" << 0;
    QTest::newRow("not a number") << "ten" << 0;
}

void TstRoomRules::editedAttendees()
{
    QFETCH(QString, typed);
    QFETCH(int, sent);
    // value_or(0) maps a left-out count to 0, which is what the table uses for that case.
    QCOMPARE(rec::editedAttendees(typed).value_or(0), sent);
}

// The class carries Q_OBJECT and is defined in a .cpp, so the code that moc generates must be
// included below, after the full class definition. Without it the meta-object is missing at link
// time.
ORVO_TEST_GUILESS_MAIN(TstRoomRules)
#include "tst_room_rules.moc"
