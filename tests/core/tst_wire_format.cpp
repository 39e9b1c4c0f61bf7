// Wire formats: ISO 8601 instants, dates, months and times, independent of the display locale.
#include "core/l10n/l10n.h"
#include "approvals/area_queue.h"
#include "approvals/budget_rules.h"
#include "bookings/image_gallery.h"
#include "bookings/booking.h"
#include "bookings/booking_details_format.h"
#include "session/user.h"
#include "model_json.h"
#include "bookings/time_formatter.h"
#include "core/l10n/local_format.h"
#include "core/local_times.h"
#include "core/wire_format.h"
#include "bookings/booking_details_view.h"
#include "bookings/fit_score.h"
#include "bookings/reason_rules.h"
#include "dashboard/dashboard_format.h"
#include "display_modes/kiosk_rules.h"
#include "display_modes/watch_agenda.h"
#include "invites/public_pages.h"
#include "rooms/room_booking_record.h"
#include "support/ticket_list_rules.h"

#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <ctime>

using namespace orvo;
using namespace Qt::StringLiterals;

// Each test with a _data slot runs once per row. Three things are shared by the whole process and
// change what these tests see: the TZ variable, the default QLocale and the language of L10n. main
// sets the zone first, and the tests that switch any of the three put it back for those that
// follow.
class TestWireFormat : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a text with the moment and the kind expected. A text without a zone is read
    // as local time, and one with Z or an offset as UTC.
    void parsesInstants_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        // The time parts default to zero, so a row states only what its text states. A date alone
        // therefore expects local midnight.
        const auto local = [](int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime);
        };
        const auto utc = [](int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
        };
        QTest::newRow("date alone: local midnight") << "2025-03-10" << local(2025, 3, 10);
        QTest::newRow("blank, hours and minutes") << "2025-03-10 14:05" << local(2025, 3, 10, 14, 5);
        QTest::newRow("seconds, no zone") << "2025-03-10T14:05:09" << local(2025, 3, 10, 14, 5, 9);
        QTest::newRow("Z") << "2025-03-10T00:00:00Z" << utc(2025, 3, 10);
        QTest::newRow("Z without seconds") << "2025-03-10T08:30Z" << utc(2025, 3, 10, 8, 30);
        QTest::newRow("milliseconds") << "2025-03-10T14:05:09.123Z" << utc(2025, 3, 10, 14, 5, 9, 123);
        // Cut, not rounded: 987.654 milliseconds would round to 988.
        QTest::newRow("finer fraction truncated") << "2025-03-10T14:05:09.987654Z" << utc(2025, 3, 10, 14, 5, 9, 987);
        // The digits are a decimal fraction, not a count of milliseconds: ".5" is 500 ms and, in
        // the next row, ",25" is 250 ms.
        QTest::newRow("one-digit fraction") << "2025-03-10T14:05:09.5" << local(2025, 3, 10, 14, 5, 9, 500);
        QTest::newRow("comma fraction") << "2025-03-10T14:05:09,25Z" << utc(2025, 3, 10, 14, 5, 9, 250);
        // The offset is subtracted to reach UTC: 10:00 at +01:30 is 08:30. In the next row a
        // negative offset adds, so 10:00 at -0300 is 13:00.
        QTest::newRow("offset with colon") << "2025-03-10T10:00:00+01:30" << utc(2025, 3, 10, 8, 30);
        QTest::newRow("offset without colon") << "2025-03-10T10:00:00-0300" << utc(2025, 3, 10, 13, 0);
        QTest::newRow("offset hours only") << "2025-03-10T10:00+05" << utc(2025, 3, 10, 5, 0);
        // 01:00 less three hours is 22:00 of the day before, so the date has to move along with
        // the time.
        QTest::newRow("offset crosses the day") << "2025-03-10T01:00:00+03:00" << utc(2025, 3, 9, 22, 0);
        // Valid because 2024 is a leap year; the same day in 2025 is among the rejected texts.
        QTest::newRow("leap day") << "2024-02-29T23:59:59Z" << utc(2024, 2, 29, 23, 59, 59);
    }

    // Compares the kind, the date and the time one by one. Comparing two QDateTime values directly
    // only asks whether they are the same moment, so a local result could pass for a UTC one.
    void parsesInstants()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const QDateTime parsed = parseIsoInstant(text);
        QVERIFY(parsed.isValid());
        QCOMPARE(parsed.timeSpec(), expected.timeSpec());  // local stays local, a zone gives UTC
        QCOMPARE(parsed.date(), expected.date());
        QCOMPARE(parsed.time(), expected.time());
        // What is written reads back as the same instant of the same kind.
        const QDateTime again = parseIsoInstant(isoInstant(parsed));
        QCOMPARE(again, parsed);
        // Needed beside the comparison above, which would also hold if the text had come back as
        // the same moment in the other kind.
        QCOMPARE(again.timeSpec(), parsed.timeSpec());
    }

    // Qt's own ISO reader (QDateTime::fromString with Qt::ISODate) accepts several of these: hours
    // without minutes, 24:00 (rolled over to the next day), lower-case "t" and "z". The wire format
    // does not, so none of them may decode.
    void rejectsMalformedInstants_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("hours without minutes") << "2025-03-10T10";
        QTest::newRow("24:00") << "2025-03-10T24:00:00";
        QTest::newRow("lower-case t and z") << "2025-03-10t10:00z";
        // A blank is allowed between the date and the time, but not at either end and not before
        // the zone.
        QTest::newRow("leading blank") << " 2025-03-10";
        QTest::newRow("trailing blank") << "2025-03-10 ";
        QTest::newRow("blank before zone") << "2025-03-10T10:00:00 Z";
        QTest::newRow("zone after a date alone") << "2025-03-10Z";
        QTest::newRow("single-digit month") << "2025-3-10";
        QTest::newRow("basic format") << "20250310";
        QTest::newRow("signed year") << "+2025-03-10";
        // The shape is right but the day does not exist, as 2025 is not a leap year. Checking the
        // digits is not enough; the date itself must be valid.
        QTest::newRow("no such day") << "2025-02-29";
        QTest::newRow("month 13") << "2025-13-01";
        QTest::newRow("minute 60") << "2025-03-10T10:60";
        // The leap second, which ISO 8601 can write as 60, is not accepted either.
        QTest::newRow("second 60") << "2025-03-10T10:00:60";
        QTest::newRow("fraction without digits") << "2025-03-10T10:00:00.Z";
        // A fraction belongs to the seconds, so it may not follow the minutes directly.
        QTest::newRow("fraction without seconds") << "2025-03-10T10:00.5";
        QTest::newRow("offset hour 25") << "2025-03-10T10:00:00+25:00";
        QTest::newRow("offset minute 60") << "2025-03-10T10:00:00+01:60";
        QTest::newRow("cut offset") << "2025-03-10T10:00:00+01:";
        QTest::newRow("text after zone") << "2025-03-10T10:00:00Zx";
        // The same date as in the valid rows, in digits that Unicode also classes as decimal
        // digits. A reader relying on QChar::isDigit would let them through; only 0 to 9 may
        // count.
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0662\u0660\u0662\u0665-\u0660\u0663-\u0661\u0660");
        QTest::newRow("full-width digits") << QString::fromUtf8("\uff12\uff10\uff12\uff15-03-10");
        QTest::newRow("words") << "yesterday";
    }

    // A text that does not decode gives an invalid QDateTime, never a partly read one.
    void rejectsMalformedInstants()
    {
        QFETCH(QString, text);
        QVERIFY(!parseIsoInstant(text).isValid());
    }

    // UTC is written with a Z and local time with no zone at all, which is how parseIsoInstant
    // tells them apart when reading. Milliseconds always take three digits: 45 becomes .045.
    void writesInstantsByKind()
    {
        QCOMPARE(isoInstant(QDateTime(QDate(2025, 3, 10), QTime(9, 5, 7, 45), Qt::UTC)), "2025-03-10T09:05:07.045Z");
        QCOMPARE(isoInstant(QDateTime(QDate(2025, 3, 10), QTime(9, 5), Qt::LocalTime)), "2025-03-10T09:05:00.000");
        // An instant with an offset goes out as the same moment in UTC.
        QCOMPARE(isoInstant(QDateTime(QDate(2025, 3, 10), QTime(9, 0), Qt::OffsetFromUTC, 3600)), "2025-03-10T08:00:00.000Z");
        // An invalid instant becomes an empty text, which parseIsoInstant in turn reads as
        // invalid.
        QCOMPARE(isoInstant(QDateTime()), QString());
    }

    // The test runs in a zone three hours behind UTC (see main), so a UTC midnight is the previous
    // evening locally: a day written from it must still be its own UTC day.
    void writesTheDayAsHeld()
    {
        const QDateTime utcMidnight = parseIsoInstant(u"2025-03-10T00:00:00Z");
        const QDateTime localMidnight = parseIsoInstant(u"2025-03-10");
        // Proves that the zone set in main is in force: local midnight is 03:00 UTC, three hours
        // after the UTC one. Were the two equal, the comparisons below could not tell a converted
        // day from one kept as held.
        QCOMPARE(localMidnight.toMSecsSinceEpoch() - utcMidnight.toMSecsSinceEpoch(), 3 * 3600 * 1000);
        // Converted to local time first, this instant would be 21:00 on 9 March and give the wrong
        // day.
        QCOMPARE(wireDate(utcMidnight), "2025-03-10");
        QCOMPARE(wireDate(localMidnight), "2025-03-10");
    }

    // Each row feeds the date, month and time readers at once, and valid applies to all three. A
    // row may therefore not mix a good text with a bad one.
    void readsWireDatesStrictly_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("valid");
        QTest::newRow("well formed") << "2025-03-09" << "2025-03" << "09:05" << true;
        QTest::newRow("short fields") << "2025-3-9" << "2025-3" << "9:05" << false;
        // These have the right number of digits but name no real day, month or time of day; 24:00
        // is not taken as midnight.
        QTest::newRow("out of range") << "2025-02-30" << "2025-13" << "24:00" << false;
        // Each text begins with a valid value, so a reader that stops once it has enough would
        // accept it.
        QTest::newRow("trailing text") << "2025-03-09T" << "2025-03-" << "09:05:00" << false;
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0662\u0660\u0662\u0665-\u0660\u0663-\u0660\u0669")
                                             << QString::fromUtf8("\u0662\u0660\u0662\u0665-\u0660\u0663")
                                             << QString::fromUtf8("\u0660\u0669:\u0660\u0665") << false;
    }

    void readsWireDatesStrictly()
    {
        QFETCH(QString, date);
        QFETCH(QString, month);
        QFETCH(QString, time);
        QFETCH(bool, valid);
        QCOMPARE(parseWireDate(date).isValid(), valid);
        QCOMPARE(parseWireMonth(month).isValid(), valid);
        QCOMPARE(parseWireTime(time).isValid(), valid);
        // Only well-formed texts are written back. The result must equal the input exactly,
        // padding zeros included.
        if (valid) {
            QCOMPARE(wireDate(parseWireDate(date)), date);
            QCOMPARE(wireMonth(parseWireMonth(month)), month);
            QCOMPARE(wireTime(parseWireTime(time)), time);
        }
    }

    // Arabic formats numbers with Arabic-Indic digits; nothing that goes to the backend may.
    void wireTextsIgnoreTheDisplayLocale()
    {
        // The language comes first, since applyDateLocale sets up the default QLocale to suit it.
        L10n::setLanguage(QStringLiteral("ar"));
        L10n::applyDateLocale();
        // Without this check the test would also pass when the locale had never changed, as every
        // text would then have Latin digits anyway.
        QVERIFY(QLocale().toString(5) != QLatin1String("5"));  // the locale really changed the digits

        const QDateTime utc(QDate(2025, 3, 9), QTime(14, 5, 7, 45), Qt::UTC);
        // All texts are built while Arabic is in force and only looked at later. The same instant
        // is written both as UTC and as local time, because the two take different forms.
        const QStringList texts{wireDate(QDate(2025, 3, 9)), wireMonth(QDate(2025, 3, 9)), wireTime(QTime(9, 5)),
                                isoInstant(utc), isoInstant(utc.toLocalTime()),
                                TimeFormatter::formatBookingTimeSlot(QStringLiteral("09:30"), QStringLiteral("TWO_HOURS"))};
        // endDate comes in as a UTC midnight and must go out as its own day. In the zone of this
        // test it falls on the evening of 10 March, so converting it would lose a day.
        const Booking booking = Booking::fromJson(modeltest::object(
            R"({"id":"b","date":"2025-03-09","endDate":"2025-03-11T00:00:00Z","startTime":"09:00",
                "createdAt":"2025-03-01T12:00:00Z","updatedAt":"2025-03-01T12:00:00Z"})"));
        const QByteArray body = booking.toJson().toJson();

        // Put back before the checks that follow, because a failing check returns from the test at
        // once and would leave Arabic set for the next ones.
        QLocale::setDefault(QLocale::c());
        L10n::setLanguage(QStringLiteral("en"));

        // The range from blank to tilde is printable ASCII, so one Arabic-Indic digit or Arabic
        // comma is enough to fail.
        static const QRegularExpression ascii(QStringLiteral("^[ -~]*$"));
        for (const QString& text : texts) QVERIFY2(ascii.match(text).hasMatch(), qPrintable(text));
        // An empty text would pass the pattern above, so the date and the time are also compared
        // in full.
        QCOMPARE(texts.first(), "2025-03-09");
        QCOMPARE(texts.at(2), "09:05");
        // The search is for the bytes as sent, with no blank after the colon, so it also relies on
        // the body being compact JSON.
        QVERIFY(body.contains(R"("date":"2025-03-09")"));
        QVERIFY(body.contains(R"("endDate":"2025-03-11")"));
    }

    // One number policy per language: every date, time and number of a line shown to people comes
    // from the locale's own digits, so a line never mixes two shapes (Arabic writes Arabic-Indic
    // digits throughout, as its locale does; the others Latin ones). A row per kind of line and
    // language; a translated text keeps the digits of its table in the same family.
    void shownLinesUseOneDigitFamily_data()
    {
        // Every kind is combined with every language: 22 kinds and 4 languages give 88 rows.
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("arabicDigits");
        QTest::addColumn<QString>("kind");
        // These names select the branch in the test and must match it letter for letter. A name
        // without a branch leaves the line empty, which fails for want of digits.
        const QStringList kinds{
            u"booking schedule"_s, u"booking date and time"_s, u"area queue date"_s, u"local clock time"_s,
            u"date and time range"_s, u"number and stored time"_s, u"gallery position"_s,
            u"booking card"_s, u"room card"_s, u"room previous schedule"_s, u"room created at"_s,
            u"attendee count"_s, u"fit score"_s, u"sign-off count"_s, u"progress"_s, u"character counter"_s,
            u"kiosk length"_s, u"watch countdown"_s, u"ticket age"_s, u"dashboard count"_s, u"budget item and amount"_s,
            u"event day and hours"_s};
        // Hindi is here because its script has digits of its own while its lines are expected in
        // Latin ones. A line in Devanagari digits holds no Latin digit and so fails.
        const QList<std::pair<QString, bool>> languages{{u"ar"_s, true}, {u"en"_s, false}, {u"pt"_s, false}, {u"hi"_s, false}};
        for (const auto& [language, arabic] : languages)
            for (const QString& kind : kinds)
                QTest::addRow("%s, %s", qPrintable(language), qPrintable(kind)) << language << arabic << kind;
    }
    // Builds one line for the row's kind, then checks its digits. One branch applies for each row,
    // and all of them read the language and locale set at the top.
    void shownLinesUseOneDigitFamily()
    {
        QFETCH(QString, language);
        QFETCH(bool, arabicDigits);
        QFETCH(QString, kind);
        L10n::setLanguage(language);
        L10n::applyDateLocale();
        // Runs however the test ends, also when a check fails and returns early, so no row leaves
        // its language to the next one.
        const auto restore = qScopeGuard([] {
            QLocale::setDefault(QLocale::c());
            L10n::setLanguage(u"en"_s);
        });
        // Not const, because the attendee count branch adds an attendee to it.
        Booking booking = Booking::fromJson(modeltest::object(
            R"({"id":"b","date":"2025-03-09","startTime":"09:30","endTime":"11:00","duration":"TWO_HOURS",
                "createdAt":"2025-03-01T12:00:00Z","updatedAt":"2025-03-01T12:00:00Z","expectedAttendees":4})"));
        const QJsonObject queued = modeltest::object(R"({"date":"2025-03-09","startTime":"14:05"})");
        const QJsonObject room = modeltest::object(
            R"({"date":"2025-12-07","startTime":"13:00","endTime":"14:30","previousDate":"2025-12-05",
                "previousStartTime":"09:00","previousEndTime":"10:30","createdAt":"2025-11-30T15:20:00Z"})");
        // Lines holding a form in Latin letters that is never translated (a unit letter, a currency
        // code) keep Latin digits in every language.
        const bool latinLine = kind == u"watch countdown"_s || kind == u"ticket age"_s || kind == u"budget item and amount"_s;
        // Changes only this row's copy of the value, so that the checks at the end need no special
        // case.
        if (latinLine) arabicDigits = false;
        QString line;
        if (kind == u"booking schedule"_s) line = BookingDetailsFormat::scheduleText(booking);
        if (kind == u"booking date and time"_s) line = BookingDetailsFormat::formatDate(booking.date, u"MMM d, yyyy - HH:mm"_s);
        if (kind == u"area queue date"_s) line = area_queue::dateLine(queued, LocalFormat::locale());
        if (kind == u"local clock time"_s) {
            line = LocalTimes().hoursMinutes(QDateTime(QDate(2025, 3, 9), QTime(7, 45)));
            // Compared in full, not just by digit family: the leading zero must stay in both
            // scripts.
            QCOMPARE(line, arabicDigits ? u"٠٧:٤٥"_s : u"07:45"_s);
        }
        if (kind == u"date and time range"_s)
            line = LocalFormat::date(QDate(2025, 3, 9), u"d MMMM yyyy"_s) + u" · "_s + LocalFormat::timeRange(u"09:00"_s, u"17:30"_s);
        // The stored time has a one-digit hour, a form that parseWireTime turns down but that a
        // shown line has to cope with.
        if (kind == u"number and stored time"_s) line = LocalFormat::number(1250) + u" · "_s + LocalFormat::time(u"9:05"_s);
        if (kind == u"gallery position"_s) line = ImageGallery::of({u"a.png"_s, u"b.png"_s, u"c.png"_s}, u"b.png"_s).position();
        if (kind == u"booking card"_s) line = BookingDetailsFormat::whenText(booking);
        if (kind == u"room card"_s) line = room_booking_record::whenText(room);
        if (kind == u"room previous schedule"_s) line = room_booking_record::previousSchedule(room);
        if (kind == u"room created at"_s) line = room_booking_record::createdText(room);
        if (kind == u"attendee count"_s) {
            booking.attendees = QList<Attendee>{Attendee{}};
            line = BookingDetailsView::attendeesCount(booking);
        }
        if (kind == u"fit score"_s) {
            FitScore fit;
            fit.totalScore = 13;
            line = BookingDetailsView::fitPanel(fit).score;  // "%s / 25": the table's own 25 too
        }
        // The counts go in as numbers, not as text, so it is trArgs that has to write them in the
        // language's digits. The name holds no digit and cannot affect the result.
        if (kind == u"sign-off count"_s) line = trArgs(u"%s of %s signed · waiting on %s"_s, {0, 1, u"Marta"_s});
        if (kind == u"progress"_s) line = LocalFormat::fraction(10, 22);
        if (kind == u"character counter"_s) line = ReasonRules{}.counter(u"twelve chars"_s);
        if (kind == u"kiosk length"_s) line = kiosk_rules::durationLabel(90) + u" · "_s + kiosk_rules::durationLabel(120);
        // A missing countdown becomes an empty line, which the first check below reports as a
        // failure.
        if (kind == u"watch countdown"_s) line = watch_agenda::shortCountdown(65).value_or(QString());
        // Both moments are passed in, three hours apart on the same day, so the row does not
        // depend on the clock of the machine.
        if (kind == u"ticket age"_s)
            line = ticket_rules::relativeTime(QDateTime(QDate(2025, 3, 9), QTime(9, 0)), QDateTime(QDate(2025, 3, 9), QTime(12, 0)),
                                              LocalFormat::locale());
        if (kind == u"dashboard count"_s) line = dashboard_format::count(1250);
        if (kind == u"budget item and amount"_s) {
            BudgetItem item;
            item.description = u"Facilitator hours"_s;
            item.quantity = 8;
            line = budget::itemTitle(item) + u"  "_s + budget::formatMoney(200000, item.currency, LocalFormat::locale());
        }
        if (kind == u"event day and hours"_s) {
            // The day and the hours come from two functions. Joined into one line, they must agree
            // on their digits.
            const QJsonObject event = modeltest::object(R"({"date":"2025-03-12","startTime":"09:00","endTime":"17:30"})");
            line = public_pages::dayText(event, LocalFormat::locale()) + u"\n"_s + public_pages::hoursText(event);
        }

        static const QRegularExpression latin(u"[0-9]"_s);
        // U+0660 to U+0669, the Arabic-Indic digits. The backslashes are doubled because this is
        // not a raw string: the pattern has to receive \x{0660}.
        static const QRegularExpression arabic(u"[\\x{0660}-\\x{0669}]"_s);
        // Two checks are needed. This one fails on a line that is empty or has no digit of the
        // expected family; the next fails on a mixed line, such as "١٣ / 25" in Arabic.
        QVERIFY2(line.contains(arabicDigits ? arabic : latin), qPrintable(line));
        QVERIFY2(!line.contains(arabicDigits ? latin : arabic), qPrintable(line));
    }

    // A date shown to people takes the comma of its language's script: Arabic writes "،" between
    // the weekday, the day and the year ("الخميس، ديسمبر ١٧"), never the Latin comma it was given
    // in the date's pattern; the other languages keep ",". A row per kind of dated line.
    void shownDatesUseTheLanguagesComma_data()
    {
        // Three languages and seven kinds give 21 rows. As above, the kind names must match those
        // compared in the test.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("kind");
        for (const QString& language : {u"ar"_s, u"en"_s, u"pt"_s})
            for (const QString& kind : {u"long date"_s, u"booking date"_s, u"event day"_s, u"event days"_s, u"programme day"_s,
                                        u"area queue date"_s, u"room created at"_s})
                QTest::addRow("%s, %s", qPrintable(language), qPrintable(kind)) << language << kind;
    }
    void shownDatesUseTheLanguagesComma()
    {
        QFETCH(QString, language);
        QFETCH(QString, kind);
        L10n::setLanguage(language);
        L10n::applyDateLocale();
        const auto restore = qScopeGuard([] {
            QLocale::setDefault(QLocale::c());
            L10n::setLanguage(u"en"_s);
        });
        // Read after applyDateLocale, so that the functions taking a locale get the one that
        // belongs to the row's language.
        const QLocale locale = LocalFormat::locale();
        QString line;
        // The pattern is written with a Latin comma in every language; for Arabic the formatter
        // has to replace it.
        if (kind == u"long date"_s) line = LocalFormat::date(QDate(2026, 12, 17), u"dddd, MMMM d"_s);
        if (kind == u"booking date"_s)
            line = BookingDetailsFormat::formatDate(QDateTime(QDate(2026, 12, 17), QTime(9, 0)), u"dddd, MMMM d, yyyy"_s);
        if (kind == u"event day"_s) line = public_pages::dayText(modeltest::object(R"({"date":"2026-12-17"})"), locale);
        // An event over several days takes a different path from a single day, with an endDate, so
        // it has a row of its own.
        if (kind == u"event days"_s)
            line = public_pages::dayText(modeltest::object(R"({"date":"2026-12-17","endDate":"2026-12-19"})"), locale);
        if (kind == u"programme day"_s) line = public_pages::dayHeading(u"2026-12-17"_s, locale);
        if (kind == u"area queue date"_s)
            line = area_queue::dateLine(modeltest::object(R"({"date":"2026-12-17","startTime":"14:05"})"), locale);
        if (kind == u"room created at"_s)
            line = room_booking_record::createdText(modeltest::object(R"({"createdAt":"2026-12-17T15:20:00Z"})"));
        // Checked first and reported by kind, because printing an empty line would not say which
        // row failed.
        QVERIFY2(!line.isEmpty(), qPrintable(kind));
        // U+060C is the Arabic comma. Requiring the right one and forbidding the other also
        // catches a line where only some of the commas were replaced.
        const QChar comma = language == u"ar"_s ? QChar(0x060C) : QChar(u',');
        const QChar other = language == u"ar"_s ? QChar(u',') : QChar(0x060C);
        QVERIFY2(line.contains(comma), qPrintable(line));
        QVERIFY2(!line.contains(other), qPrintable(line));
    }

    // The user record shares these helpers: created-at instants keep their kind through a round trip.
    void userInstantsKeepTheirKind_data()
    {
        // written is what User::toJson must give: always with milliseconds, with a Z for UTC and
        // without a zone for local time.
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<QString>("written");
        QTest::newRow("UTC") << "2025-03-10T12:00:00Z" << "2025-03-10T12:00:00.000Z";
        QTest::newRow("local") << "2025-03-10T12:00:00" << "2025-03-10T12:00:00.000";
        // An offset is not kept: 12:00 at +02:00 is stored and written as 10:00 UTC.
        QTest::newRow("offset") << "2025-03-10T12:00:00+02:00" << "2025-03-10T10:00:00.000Z";
    }

    void userInstantsKeepTheirKind()
    {
        QFETCH(QString, createdAt);
        QFETCH(QString, written);
        QJsonObject json = modeltest::object(R"({"id":"u","email":"e","name":"n"})");
        // The fixed fields are the same in each row; only createdAt varies.
        json.insert(QStringLiteral("createdAt"), createdAt);
        const User user = User::fromJson(json);
        QCOMPARE(user.toJson().value(QStringLiteral("createdAt")).toString(), written);
        // Compares the whole record after a second reading, so a field lost on the way out would
        // show up as well as a changed instant.
        QCOMPARE(User::fromJson(user.toJson()), user);
    }

    // Local days and clock times read with one zone agree with the C library's answer, across
    // both changes of summer time, around midnight, and for instants held as local time.
    void localTimesAgreeWithTheSystem_data()
    {
        // Three zones and eight instants give 24 rows: one zone with summer time, one behind UTC,
        // and one whose offset of five and a half hours is not a whole number.
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("instant");
        for (const char* zone : {"Europe/Berlin", "America/Sao_Paulo", "Asia/Kolkata"}) {
            // In Berlin the first two instants are 01:59:59 and 03:00:00, one second apart across
            // the spring change. The October pair is 02:59 and then 02:00 again, as the clock goes
            // back. 22:30 UTC on 30 June is already 1 July in Berlin and Kolkata, but not yet in
            // São Paulo. The last instant has no zone and is read as local time in each of them.
            for (const char* at : {"2026-03-29T00:59:59Z", "2026-03-29T01:00:00Z", "2026-10-25T00:59:00Z", "2026-10-25T01:00:00Z",
                                   "2026-06-30T22:30:00Z", "2026-12-31T23:59:59.999Z", "2026-07-01T23:30:00-03:00",
                                   "2026-07-01T08:15:00"})
                QTest::addRow("%s %s", zone, at) << QString::fromLatin1(zone) << QString::fromLatin1(at);
        }
    }
    void localTimesAgreeWithTheSystem()
    {
        QFETCH(QString, zone);
        QFETCH(QString, instant);
        // Holds the zone set by main, which the other tests rely on.
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", zone.toLatin1());
        // The C library keeps the zone it has read, so it must be told that TZ changed. This has
        // to come before the instant is parsed, since a text without a zone takes its meaning from
        // the local one.
        tzset();
        const QDateTime at = parseIsoInstant(instant);
        QVERIFY(at.isValid());
        // Created only after the zone was switched, so that it works with the row's zone and not
        // with the one set in main.
        const LocalTimes times;
        // Qt's own conversion is the reference that the day, the time and the HH:mm text are
        // compared with.
        const QDateTime expected = at.toLocalTime();
        QCOMPARE(times.day(at), expected.date());
        QCOMPARE(times.time(at), expected.time());
        QCOMPARE(times.hoursMinutes(at), expected.toString(QStringLiteral("HH:mm")));
        // Naming the zone explicitly must give the same day as taking it from the system.
        QCOMPARE(LocalTimes(QTimeZone(zone.toLatin1())).day(at), expected.date());
        // Both steps are needed to go back: the variable for later readers and tzset for the C
        // library.
        qputenv("TZ", before);
        tzset();
    }
};

// Written out here because the zone has to be set before the application object exists and before
// any local time is worked out. Tests such as writesTheDayAsHeld expect exactly three hours behind
// UTC and fail in another zone.
int main(int argc, char** argv)
{
    // A zone behind UTC without daylight saving, so local and UTC days differ around midnight.
    qputenv("TZ", "America/Sao_Paulo");
    // Makes the C library take up the new TZ value now, whatever zone it has read before.
    tzset();
    QCoreApplication app(argc, argv);
    TestWireFormat test;
    // The result of qExec is the exit code, and it is not zero when a test fails, so the caller of
    // the program can tell.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wire_format.moc"
