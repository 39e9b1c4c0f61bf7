// The links and files that put a booking into calendars and chats: the web-calendar links with
// their exact encoding, the booking's .ics address, the Teams chat link, and the device calendar
// entry (dates and times read without rolling over, the .ics file read back by a real iCalendar
// parser, and its hand-over to the desktop).

#include "await.h"
#include "core_fakes.h"
#include "test_environment.h"

#include "booking_outputs/calendar_links.h"
#include "booking_outputs/device_calendar.h"
#include "booking_outputs/teams_link.h"
#include "core/api_config.h"
#include "platform/plugin_registry.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {

// Builds the booking that most rows start from: 14 March 2025, 14:30 for 180 minutes on the
// venue's clock. The expected links put it at 17:30 to 20:30 UTC, so the venue is three hours
// behind UTC. Changing a default here changes the expected strings in several tables below.
Appointment timed(const QString& start = u"14:30"_s, int minutes = 180)
{
    Appointment a;
    a.title = u"Visit"_s;
    a.location = u"Orvo"_s;
    a.date = QDate(2025, 3, 14);
    a.startTime = start;
    a.durationMinutes = minutes;
    return a;
}

// The query of a link exactly as it goes out.
QString queryOf(const QUrl& url) { return url.query(QUrl::FullyEncoded); }


}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and reads its columns with QFETCH, so column names
// and types must match in both.
class TstCalendarOutputs : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so a path
    // recorded or a refusal set by one test does not reach the next.
    void init();

    void googleDates_data();
    void googleDates();
    void encodedQuery_data();
    void encodedQuery();
    void outlookTimes_data();
    void outlookTimes();
    void invitees_data();
    void invitees();
    void icsAddress();
    void deviceTimeZoneDoesNotMatter();

    void teamsLink_data();
    void teamsLink();
    void teamsClipboardKeepsEverything();

    void deviceDates_data();
    void deviceDates();
    void deviceTimes_data();
    void deviceTimes();
    void deviceDescription_data();
    void deviceDescription();
    void icsFileReadByARealParser();
    void entryIsHandedToTheDesktop();
    void entryRefusedOrUnreadable();

private:
    std::unique_ptr<TestEnvironment> env;
    // Both fakes are held here as well as handed to the registry, so a test can change their
    // answers after init() has registered them, as entryRefusedOrUnreadable() does.
    std::shared_ptr<FakeStandardFolders> folders;
    std::shared_ptr<FakeOpenFile> opener;
    // One folder serves the whole run: init() does not recreate it, so files written by earlier
    // tests may still be there. It is deleted with the test object.
    QTemporaryDir temp;
};

void TstCalendarOutputs::init()
{
    env = std::make_unique<TestEnvironment>();
    folders = std::make_shared<FakeStandardFolders>();
    // Calendar entries get written under this folder instead of the user's real one;
    // entryIsHandedToTheDesktop() checks that path.
    folders->temp = temp.path();
    opener = std::make_shared<FakeOpenFile>();
    platform::PluginRegistry::instance().add(folders);
    platform::PluginRegistry::instance().add(opener);
}

void TstCalendarOutputs::googleDates_data()
{
    QTest::addColumn<Appointment>("appointment");
    QTest::addColumn<QString>("dates");
    QTest::newRow("timed, venue clock to UTC") << timed() << u"20250314T173000Z/20250314T203000Z"_s;
    // 22:00 at the venue is 01:00 UTC on the next day, so the date in the link has to move along
    // with the hour.
    QTest::newRow("late start moves the UTC day") << timed(u"22:00"_s, 60) << u"20250315T010000Z/20250315T020000Z"_s;
    QTest::newRow("hour only") << timed(u"14"_s, 60) << u"20250314T170000Z/20250314T180000Z"_s;
    // An unreadable hour falls back to 9 while the minute is kept: xx:15 becomes 09:15 at the
    // venue, 12:15 UTC. In the next row an unreadable minute becomes 0 and the hour is kept.
    QTest::newRow("hour not a number") << timed(u"xx:15"_s, 60) << u"20250314T121500Z/20250314T131500Z"_s;
    QTest::newRow("minute not a number") << timed(u"10:yy"_s, 30) << u"20250314T130000Z/20250314T133000Z"_s;
    // The unreadable start and the 999 minutes show that an all-day booking uses neither of them.
    Appointment allDay = timed(u"xx"_s, 999);
    allDay.allDay = true;
    QTest::newRow("all day, one day") << allDay << u"20250314/20250315"_s;
    // endDate is the last day of the booking, whereas the link carries the day after it: 14 to 16
    // March is written as 20250314/20250317.
    allDay.endDate = QDate(2025, 3, 16);
    QTest::newRow("all day, three days") << allDay << u"20250314/20250317"_s;
    allDay.date = QDate(2025, 12, 31);
    // Without an end date the booking lasts one day, so the end is the day after 31 December and
    // the year must change too.
    allDay.endDate.reset();
    QTest::newRow("all day over the year's end") << allDay << u"20251231/20260101"_s;
}

void TstCalendarOutputs::googleDates()
{
    QFETCH(Appointment, appointment);
    QFETCH(QString, dates);
    QCOMPARE(CalendarLinks::googleDates(appointment), dates);
    // The link is read back decoded, because the slash between the two times travels as %2F.
    QCOMPARE(QUrlQuery(CalendarLinks::googleLink(appointment)).queryItemValue(u"dates"_s, QUrl::FullyDecoded), dates);
}

// The expected strings are whole queries, so they fix the order of the parameters as well as the
// encoding. Reordering the parameters in the link builders breaks these rows even if the calendars
// would still accept the link.
void TstCalendarOutputs::encodedQuery_data()
{
    QTest::addColumn<Appointment>("appointment");
    QTest::addColumn<QString>("google");
    QTest::addColumn<QString>("outlook");

    Appointment plain = timed();
    QTest::newRow("no description") << plain
                                    << u"action=TEMPLATE&text=Visit&dates=20250314T173000Z%2F20250314T203000Z&location=Orvo"_s
                                    << u"path=%2Fcalendar%2Faction%2Fcompose&rru=addevent&subject=Visit"
                                       u"&startdt=2025-03-14T17%3A30%3A00Z&enddt=2025-03-14T20%3A30%3A00Z&location=Orvo"_s;
    Appointment empty = plain;
    // The description is assigned here but empty, while the row above never assigns one. Both must
    // leave the parameter out.
    empty.description = QString();
    QTest::newRow("empty description is left out") << empty << u"action=TEMPLATE&text=Visit&dates=20250314T173000Z%2F20250314T203000Z&location=Orvo"_s
                                                    << u"path=%2Fcalendar%2Faction%2Fcompose&rru=addevent&subject=Visit"
                                                       u"&startdt=2025-03-14T17%3A30%3A00Z&enddt=2025-03-14T20%3A30%3A00Z&location=Orvo"_s;
    Appointment symbols = plain;
    symbols.title = u"R&D #1 + Q&A"_s;
    symbols.description = u"Bring laptops; 50% off ~ a_b-c.d"_s;
    symbols.location = u"Orvo / Room 2"_s;
    // Given in capitals and expected as a%40x.com: invitees are put in lower case before they
    // reach either link.
    symbols.invitees = {u"A@X.com"_s};
    // Spaces are written as +, so a real + has to become %2B or it would be read back as a space.
    // In the same way & and # must be escaped, since they would otherwise end the value or the
    // query.
    QTest::newRow("spaces, &, #, + and reserved characters")
        << symbols
        << u"action=TEMPLATE&text=R%26D+%231+%2B+Q%26A&dates=20250314T173000Z%2F20250314T203000Z"
           u"&details=Bring+laptops%3B+50%25+off+~+a_b-c.d&location=Orvo+%2F+Room+2&add=a%40x.com"_s
        << u"path=%2Fcalendar%2Faction%2Fcompose&rru=addevent&subject=R%26D+%231+%2B+Q%26A"
           u"&startdt=2025-03-14T17%3A30%3A00Z&enddt=2025-03-14T20%3A30%3A00Z"
           u"&body=Bring+laptops%3B+50%25+off+~+a_b-c.d&location=Orvo+%2F+Room+2&to=a%40x.com"_s;
    // Each non-ASCII character is escaped byte by byte from its UTF-8 form, so ã gives %C3%A3, and
    // the line break in the description becomes %0A.
    Appointment script = plain;
    script.title = u"Visita São Paulo — 東京"_s;
    script.description = u"Привет\nline two"_s;
    QTest::newRow("non-Latin text as UTF-8 bytes")
        << script
        << u"action=TEMPLATE&text=Visita+S%C3%A3o+Paulo+%E2%80%94+%E6%9D%B1%E4%BA%AC&dates=20250314T173000Z%2F20250314T203000Z"
           u"&details=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82%0Aline+two&location=Orvo"_s
        << u"path=%2Fcalendar%2Faction%2Fcompose&rru=addevent&subject=Visita+S%C3%A3o+Paulo+%E2%80%94+%E6%9D%B1%E4%BA%AC"
           u"&startdt=2025-03-14T17%3A30%3A00Z&enddt=2025-03-14T20%3A30%3A00Z"
           u"&body=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82%0Aline+two&location=Orvo"_s;
    Appointment allDay = plain;
    allDay.allDay = true;
    allDay.endDate = QDate(2025, 3, 16);
    // An empty location keeps its key, without an equals sign, unlike an empty description, which
    // disappears with its key.
    allDay.location = QString();
    // The addresses are deliberately out of alphabetical order: the links keep the order given.
    allDay.invitees = {u"b@y.org"_s, u"a@x.com"_s};
    QTest::newRow("all day; an empty value is the key alone; invitees joined by an encoded comma")
        << allDay << u"action=TEMPLATE&text=Visit&dates=20250314%2F20250317&location&add=b%40y.org%2Ca%40x.com"_s
        << u"path=%2Fcalendar%2Faction%2Fcompose&rru=addevent&subject=Visit&startdt=2025-03-14&enddt=2025-03-17"
           u"&allday=true&location&to=b%40y.org%2Ca%40x.com"_s;
}

void TstCalendarOutputs::encodedQuery()
{
    QFETCH(Appointment, appointment);
    QFETCH(QString, google);
    QFETCH(QString, outlook);
    const QUrl g = CalendarLinks::googleLink(appointment);
    const QUrl o = CalendarLinks::outlookLink(appointment);
    QCOMPARE(queryOf(g), google);
    QCOMPARE(queryOf(o), outlook);
    // The address is compared apart from the query, so a failure shows which of the two parts
    // changed.
    QCOMPARE(g.toString(QUrl::RemoveQuery), u"https://calendar.google.com/calendar/render"_s);
    QCOMPARE(o.toString(QUrl::RemoveQuery), u"https://outlook.office.com/calendar/0/deeplink/compose"_s);
    // What goes out is what the opener gets: the encoded form survives a round trip through QUrl.
    QCOMPARE(QUrl::fromEncoded(g.toEncoded()).query(QUrl::FullyEncoded), google);
}

// Outlook gets the same moments as Google but in the form with dashes and colons. All-day bookings
// carry bare dates, again with the day after the last one as the end.
void TstCalendarOutputs::outlookTimes_data()
{
    QTest::addColumn<Appointment>("appointment");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("allDay");
    QTest::newRow("timed") << timed() << u"2025-03-14T17:30:00Z"_s << u"2025-03-14T20:30:00Z"_s << false;
    QTest::newRow("timed over midnight UTC") << timed(u"22:00"_s, 120) << u"2025-03-15T01:00:00Z"_s
                                             << u"2025-03-15T03:00:00Z"_s << false;
    Appointment allDay = timed();
    allDay.allDay = true;
    allDay.endDate = QDate(2025, 3, 16);
    QTest::newRow("all day") << allDay << u"2025-03-14"_s << u"2025-03-17"_s << true;
}

void TstCalendarOutputs::outlookTimes()
{
    QFETCH(Appointment, appointment);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, allDay);
    const QUrlQuery query(CalendarLinks::outlookLink(appointment));
    QCOMPARE(query.queryItemValue(u"startdt"_s, QUrl::FullyDecoded), start);
    QCOMPARE(query.queryItemValue(u"enddt"_s, QUrl::FullyDecoded), end);
    // A timed booking has no allday parameter at all, rather than one set to false.
    QCOMPARE(query.hasQueryItem(u"allday"_s), allDay);
}

void TstCalendarOutputs::invitees_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("kept");
    // Trimming and lower-casing come before the comparison, so the first two entries count as one
    // address and the first position is kept.
    QTest::newRow("same address twice, case and blanks") << QStringList{u" Ana@Orvo.com "_s, u"ana@orvo.com"_s, u"bo@x.io"_s}
                                                         << QStringList{u"ana@orvo.com"_s, u"bo@x.io"_s};
    // Each entry breaks a different rule: the first has no @, the second no dot after it, the
    // third a blank inside. None is repaired; they are dropped.
    QTest::newRow("no @, no dot, blank inside") << QStringList{u"ana.orvo.com"_s, u"ana@orvo"_s, u"a na@orvo.com"_s}
                                                << QStringList{};
    QTest::newRow("empty") << QStringList{} << QStringList{};
}

void TstCalendarOutputs::invitees()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, kept);
    QCOMPARE(CalendarLinks::validInvitees(given), kept);
    Appointment a = timed();
    a.invitees = given;
    const QUrlQuery google(CalendarLinks::googleLink(a));
    const QUrlQuery outlook(CalendarLinks::outlookLink(a));
    // When no address survives, the parameter is left out of both links, even though the booking
    // itself had a list of invitees.
    QCOMPARE(google.hasQueryItem(u"add"_s), !kept.isEmpty());
    QCOMPARE(outlook.hasQueryItem(u"to"_s), !kept.isEmpty());
    if (!kept.isEmpty()) QCOMPARE(google.queryItemValue(u"add"_s, QUrl::FullyDecoded), kept.join(u','));
}

void TstCalendarOutputs::icsAddress()
{
    // The base address is set through a static call and so outlives this test, which is why the
    // last line sets it again.
    ApiConfig::setBaseUrlForTesting(u"https://api.orvo.example"_s);
    QCOMPARE(CalendarLinks::bookingIcsAddress(u"abc"_s).toString(), u"https://api.orvo.example/api/calendar/booking/abc.ics"_s);
    // An id from outside stays one path segment.
    QCOMPARE(CalendarLinks::bookingIcsAddress(u"../x?y#z"_s).toString(QUrl::FullyEncoded),
             u"https://api.orvo.example/api/calendar/booking/..%2Fx%3Fy%23z.ics"_s);
    ApiConfig::setBaseUrlForTesting(QString());
}

// The start is read on the venue's clock and never on the device's: 14:30 must give 17:30 UTC
// whether the machine is in Tokyo or Los Angeles.
void TstCalendarOutputs::deviceTimeZoneDoesNotMatter()
{
    const QByteArray before = qgetenv("TZ");
    for (const char* zone : {"UTC", "Asia/Tokyo", "America/Los_Angeles"}) {
        qputenv("TZ", zone);
        // Changing the variable alone is not enough; tzset() makes the C library read TZ again.
        tzset();
        QCOMPARE(CalendarLinks::googleDates(timed()), u"20250314T173000Z/20250314T203000Z"_s);
    }
    qputenv("TZ", before);
    tzset();
}

void TstCalendarOutputs::teamsLink_data()
{
    QTest::addColumn<QStringList>("emails");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("opens");
    QTest::newRow("trimmed, once each, in order") << QStringList{u" ana@orvo.com "_s, u"bo@x.io"_s, u"ana@orvo.com"_s}
                                                  << u"users=ana%40orvo.com%2Cbo%40x.io"_s << true;
    // Duplicates are found by exact text here, so addresses that differ only in case both stay.
    // The calendar links treat the same pair as one invitee.
    QTest::newRow("case kept: both stay") << QStringList{u"Ana@Orvo.com"_s, u"ana@orvo.com"_s}
                                          << u"users=Ana%40Orvo.com%2Cana%40orvo.com"_s << true;
    // With no usable address left, the link is still built, with a bare users key. canOpenChat()
    // is what tells a caller that it is not worth opening.
    QTest::newRow("blanks and no @") << QStringList{u"  "_s, u"ana"_s} << u"users"_s << false;
    QTest::newRow("empty") << QStringList{} << u"users"_s << false;
    QTest::newRow("non-Latin and +") << QStringList{u"jörg+team@orvo.de"_s} << u"users=j%C3%B6rg%2Bteam%40orvo.de"_s << true;
}

void TstCalendarOutputs::teamsLink()
{
    QFETCH(QStringList, emails);
    QFETCH(QString, query);
    QFETCH(bool, opens);
    const QUrl link = TeamsLink::chat(emails);
    QCOMPARE(link.toString(QUrl::RemoveQuery), u"https://teams.microsoft.com/l/chat/0/0"_s);
    QCOMPARE(link.query(QUrl::FullyEncoded), query);
    QCOMPARE(TeamsLink::canOpenChat(emails), opens);
}

void TstCalendarOutputs::teamsClipboardKeepsEverything()
{
    // The entries are joined with "; " and otherwise untouched: blanks and words without an @
    // stay, and the blank in front of Bo adds to the separator's own, giving two spaces.
    QCOMPARE(TeamsLink::clipboardText({u"  "_s, u"ana"_s, u" Bo@x.io"_s}), u"  ; ana;  Bo@x.io"_s);
    QCOMPARE(TeamsLink::clipboardText({}), QString());
}

// An invalid QDate in the second column means the text must be refused.
void TstCalendarOutputs::deviceDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("dd/MM/yyyy") << u"14/03/2025"_s << QDate(2025, 3, 14);
    QTest::newRow("yyyy-MM-dd") << u"2025-03-14"_s << QDate(2025, 3, 14);
    QTest::newRow("MMM d, yyyy") << u"Mar 14, 2025"_s << QDate(2025, 3, 14);
    // With slashes the day comes first, so 4/3/2025 is 4 March and not 3 April.
    QTest::newRow("d/M/yyyy") << u"4/3/2025"_s << QDate(2025, 3, 4);
    QTest::newRow("text after the date") << u"2025-03-14T10:00:00"_s << QDate(2025, 3, 14);
    QTest::newRow("leap day") << u"29/02/2024"_s << QDate(2024, 2, 29);
    QTest::newRow("day out of range") << u"32/01/2025"_s << QDate();
    // Must be refused instead of rolling over to 3 March, which would put the visit on a day
    // nobody chose.
    QTest::newRow("31 February") << u"31/02/2025"_s << QDate();
    QTest::newRow("29 February of a common year") << u"2025-02-29"_s << QDate();
    QTest::newRow("month 13") << u"2025-13-01"_s << QDate();
    QTest::newRow("month 0") << u"01/00/2025"_s << QDate();
    QTest::newRow("unknown month name") << u"Foo 14, 2025"_s << QDate();
    QTest::newRow("empty") << QString() << QDate();
    QTest::newRow("words") << u"next Tuesday"_s << QDate();
}

void TstCalendarOutputs::deviceDates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // parseDate() returns an empty optional for unreadable text; value_or() turns that into the
    // invalid date the table uses.
    QCOMPARE(VisitEntry::parseDate(text).value_or(QDate()), date);
}

void TstCalendarOutputs::deviceTimes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("time");
    QTest::newRow("2:30 PM") << u"2:30 PM"_s << QTime(14, 30);
    // On the 12-hour clock 12 AM is hour 0 and 12 PM stays 12, so adding twelve for every PM would
    // be wrong.
    QTest::newRow("12:15 AM") << u"12:15 AM"_s << QTime(0, 15);
    QTest::newRow("12:00 PM") << u"12:00 PM"_s << QTime(12, 0);
    QTest::newRow("14:00") << u"14:00"_s << QTime(14, 0);
    QTest::newRow("seconds ignored") << u"09:30:00"_s << QTime(9, 30);
    QTest::newRow("lower-case pm") << u"3:05 pm"_s << QTime(15, 5);
    // Missing text and text without digits fall back to 09:00, while digits outside the clock's
    // range, such as 25:00 or 10:75, are refused. The invalid QTime in the last rows stands for
    // that refusal.
    QTest::newRow("no time") << QString() << QTime(9, 0);
    QTest::newRow("no digits") << u"morning"_s << QTime(9, 0);
    QTest::newRow("hour out of range") << u"25:00"_s << QTime();
    QTest::newRow("minute out of range") << u"10:75"_s << QTime();
}

void TstCalendarOutputs::deviceTimes()
{
    QFETCH(QString, text);
    QFETCH(QTime, time);
    QCOMPARE(VisitEntry::parseTime(text).value_or(QTime()), time);
}

void TstCalendarOutputs::deviceDescription_data()
{
    QTest::addColumn<VisitEntryRequest>("request");
    QTest::addColumn<QStringList>("lines");
    const QString location = QString::fromUtf8("📍 Location: Orvo Innovation Hub, São Paulo");
    const QString closing = u"This event was added from Orvo Desk."_s;
    // Sector, attendees and type are optional, and one that is not given takes its whole line with
    // it. The blank line before the closing sentence remains.
    QTest::newRow("company only") << VisitEntryRequest{u"Acme"_s, u"2025-03-14"_s, u"10:00"_s, {}, {}, {}}
                                  << QStringList{location, QString(), closing};
    QTest::newRow("every line") << VisitEntryRequest{u"Acme"_s, u"2025-03-14"_s, u"10:00"_s, u"Retail"_s, 12, u"HACKATHON"_s}
                                << QStringList{location, QString::fromUtf8("🏢 Sector: Retail"),
                                               QString::fromUtf8("👥 Expected Attendees: 12"),
                                               QString::fromUtf8("🎯 Type: HACKATHON"), QString(), closing};
}

void TstCalendarOutputs::deviceDescription()
{
    QFETCH(VisitEntryRequest, request);
    QFETCH(QStringList, lines);
    const auto event = VisitEntry::eventFor(request);
    // eventFor() gives nothing for an unreadable date or time, so this check has to come before
    // the event is dereferenced.
    QVERIFY(event);
    QCOMPARE(event->description.split(u'\n'), lines);
    QCOMPARE(event->title, QString::fromUtf8("🏢 Acme Visit"));
    // The start is in the device's local time, unlike the web links, which convert from the
    // venue's clock to UTC.
    QCOMPARE(event->start, QDateTime(QDate(2025, 3, 14), QTime(10, 0)));
    // The request has no duration, and the entry is given two hours: 7200 seconds.
    QCOMPARE(event->start.secsTo(event->end), 7200);
}

void TstCalendarOutputs::icsFileReadByARealParser()
{
    // Debian's Python, which holds the package scripts/install-deps installs, before any other.
    QString pythonPath = QStandardPaths::findExecutable(u"python3"_s, {u"/usr/bin"_s});
    if (pythonPath.isEmpty()) pythonPath = QStandardPaths::findExecutable(u"python3"_s);
    if (pythonPath.isEmpty()) QSKIP("python3 is not installed (scripts/install-deps)");
    // The company name holds a comma, a semicolon, quotes and multi-byte characters, and is long
    // enough to need folding. The parser must undo both the escaping and the folding to return the
    // same title.
    VisitEntryRequest request{u"Ação, Ltd; \"Tokyo\" 東京 with a name long enough to be folded over several lines"_s,
                              u"14/03/2025"_s, u"2:30 PM"_s, u"Retail, CPG"_s, 3, {}};
    const auto event = VisitEntry::eventFor(request);
    QVERIFY(event);
    // The identifier and the time stamp are passed in, so the file does not depend on the clock.
    // QDateTime takes the null QTime as midnight.
    const QByteArray ics = VisitEntry::icsFile(*event, u"uid-1@orvo-desk"_s, QDateTime(QDate(2025, 1, 1), QTime(), Qt::UTC));
    // iCalendar limits a line to 75 octets without its line break. Splitting at the line feed
    // leaves the carriage return on the line, hence 76. The size counts bytes, not characters,
    // which matters for the Japanese text.
    for (const QByteArray& line : ics.split('\n')) QVERIFY2(line.size() <= 76, line.constData());
    QTemporaryDir dir;
    QFile file(dir.filePath(u"e.ics"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ics);
    // Closing flushes the buffered bytes to disk; Python opens the file by its path and could
    // otherwise read it incomplete.
    file.close();
    QProcess python;
    // The script prints one value per line, and the checks below read them by position. The
    // description goes through repr() so that its own line breaks do not spread it over several
    // lines.
    python.start(pythonPath, {u"-c"_s, uR"(import sys, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
ev = [c for c in cal.walk('VEVENT')][0]
print(ev.get('summary'))
print(ev.decoded('dtstart').isoformat())
print(int((ev.decoded('dtend') - ev.decoded('dtstart')).total_seconds()))
print(ev.get('location'))
print(repr(str(ev.get('description'))))
)"_s, file.fileName()});
    // Also false when Python could not be started or is still running after 30 seconds.
    QVERIFY(python.waitForFinished(30000));
    const QString err = QString::fromUtf8(python.readAllStandardError());
    // This comes before the exit code check, because a missing module also ends Python with an
    // error, and that should skip the test, not fail it.
    if (err.contains(u"No module named 'icalendar'"_s)) QSKIP("Python's icalendar is not installed (scripts/install-deps)");
    QCOMPARE(python.exitCode(), 0);
    const QStringList out = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n');
    // value() returns an empty string when the output has too few lines, so short output fails the
    // comparison instead of reading past the list.
    QCOMPARE(out.value(0), event->title);
    QCOMPARE(QDateTime::fromString(out.value(1), Qt::ISODate), event->start);
    QCOMPARE(out.value(2), u"7200"_s);
    QCOMPARE(out.value(3), QString::fromUtf8("Orvo Innovation Hub, São Paulo"));
    QVERIFY2(out.value(4).contains(u"Sector: Retail, CPG"_s), qPrintable(out.value(4)));
}

void TstCalendarOutputs::entryIsHandedToTheDesktop()
{
    CalendarService& service = CalendarService::instance();
    QVERIFY(await(service.addBookingToCalendar({u"Acme"_s, u"2025-03-14"_s, u"10:00"_s, {}, {}, {}})));
    // Comparing the whole list also proves that the file was opened exactly once.
    QCOMPARE(opener->opened, QStringList{service.lastFile()});
    const QFileInfo written(service.lastFile());
    QVERIFY(written.absoluteFilePath().startsWith(QDir(temp.path()).absolutePath()));
    // Its folder and the file are the user's alone.
    QCOMPARE(QFileInfo(written.absolutePath()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
             QFileDevice::Permissions());
    QCOMPARE(written.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFileDevice::Permissions());
    QFile file(written.absoluteFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("SUMMARY:"));
}

void TstCalendarOutputs::entryRefusedOrUnreadable()
{
    CalendarService& service = CalendarService::instance();
    // The first two requests each have one unreadable part, first the date and then the time, and
    // must fail before anything reaches the opener.
    QVERIFY(!await(service.addBookingToCalendar({u"Acme"_s, u"31/02/2025"_s, u"10:00"_s, {}, {}, {}})));
    QVERIFY(!await(service.addBookingToCalendar({u"Acme"_s, u"2025-03-14"_s, u"27:00"_s, {}, {}, {}})));
    QVERIFY(opener->opened.isEmpty());
    // From here the request itself is good, so the failure can only come from the desktop refusing
    // the file.
    opener->refusal = u"No application is registered for text/calendar"_s;
    QVERIFY(!await(service.addBookingToCalendar({u"Acme"_s, u"2025-03-14"_s, u"10:00"_s, {}, {}, {}})));
    // Folders cannot be created under /proc, even by root, so writing the entry fails whoever runs
    // the test.
    folders->temp = u"/proc/no-such-folder"_s;
    // The refusal is lifted so that the unusable folder is the only reason left for the last
    // request to fail.
    opener->refusal.reset();
    QVERIFY(!await(service.addBookingToCalendar({u"Acme"_s, u"2025-03-14"_s, u"10:00"_s, {}, {}, {}})));
    // The list covers both later attempts: the refused file was not recorded as opened, and the
    // unwritten one was not handed over.
    QVERIFY(opener->opened.isEmpty());
}

// The class with Q_OBJECT is declared in this .cpp, so the code moc generates for it has to be
// included after the declaration, as the next line does.
ORVO_TEST_GUILESS_MAIN(TstCalendarOutputs)
#include "tst_calendar_outputs.moc"
