// The public pages' rules and requests without widgets: the badge a visitor's record makes and
// the name its PDF is saved under, the event page's day, hours, programme and calendar links, the
// invitations' filters and link, and the plain requests against the stand-in backend (no cookie,
// the code as one path segment, which statuses count as success).
#include "endpoint_fixture.h"

#include "await.h"
#include "core/api_errors.h"
#include "invites/invitation.h"
#include "invites/public_client.h"
#include "core/outside_text.h"
#include "invites/public_pages.h"
#include "stand_in_data.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {
// Text that does not parse, or whose root is not an object, gives an empty object and no error, so
// a slip in a row's JSON shows up as missing fields in the test that reads it.
QJsonObject json(const char* text) { return QJsonDocument::fromJson(QByteArray(text)).object(); }

// A booking with one visitor in the stand-in; returns the visitor's short code.
QString addVisit(standin::StandInBackend& backend, const QString& status = u"APPROVED"_s)
{
    // The visitor can be looked up by id att1 or by short code K7Q2ZP, and the tests use both. The
    // code returned below repeats the literal stored here, so the two must change together.
    backend.data().bookings.add(QJsonObject{
        {u"id"_s, u"bk1"_s}, {u"date"_s, u"2025-03-12"_s}, {u"startTime"_s, u"10:00"_s}, {u"duration"_s, u"TWO_HOURS"_s},
        {u"status"_s, status}, {u"kind"_s, u"ENGAGEMENT"_s}, {u"companyName"_s, u"Acme"_s},
        {u"attendees"_s, QJsonArray{QJsonObject{{u"id"_s, u"att1"_s}, {u"shortCode"_s, u"K7Q2ZP"_s}, {u"name"_s, u"Ana Maria Lima"_s},
                                                {u"email"_s, u"ana@acme.example"_s}, {u"position"_s, u"CTO"_s}}}}});
    return u"K7Q2ZP"_s;
}
}  // namespace

// Qt Test runs the private slots in the order declared. A slot with a _data partner runs once for
// each row that partner adds, and QFETCH reads the columns by name and type, so a renamed column
// has to change in both functions.
class TstPublicPages : public QObject {
    Q_OBJECT

private slots:
    void badgeOfARecord_data();
    void badgeOfARecord();
    void downloadNames_data();
    void downloadNames();
    void eventTexts_data();
    void eventTexts();
    void programmeGroupsByFirstDate();
    void calendarLinks();
    void invitationFilters_data();
    void invitationFilters();
    void invitationLinkIsOriginPathToken();

    void requestsCarryNoCookie();
    void attendeeTextsAreCutWhereRead_data();
    void attendeeTextsAreCutWhereRead();
    void codeStaysOneSegment_data();
    void codeStaysOneSegment();
    void consentStatuses_data();
    void consentStatuses();
    void loadFailures_data();
    void loadFailures();
};

void TstPublicPages::badgeOfARecord_data()
{
    QTest::addColumn<QJsonObject>("record");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("duration");
    // Position and role are both present here and differ, which shows that position wins.
    QTest::newRow("full") << json(R"({"name":"A","position":"CTO","role":"x","booking":{"date":"2025-03-12","startTime":"10:00","duration":"TWO_HOURS"}})")
                          << u"CTO"_s << u"10:00"_s << u"TWO_HOURS"_s;
    // A JSON null position counts as absent, so the role takes its place. A booking without a
    // start time or duration gets 09:00 and THREE_HOURS.
    QTest::newRow("role when no position, defaults for the visit")
        << json(R"({"name":"A","position":null,"role":"Guest","booking":{"date":"2025-03-12"}})") << u"Guest"_s << u"09:00"_s
        << u"THREE_HOURS"_s;
    QTest::newRow("neither") << json(R"({"booking":{"date":"2025-03-12"}})") << QString() << u"09:00"_s << u"THREE_HOURS"_s;
}

void TstPublicPages::badgeOfARecord()
{
    QFETCH(QJsonObject, record);
    QFETCH(QString, position);
    QFETCH(QString, start);
    QFETCH(QString, duration);
    const BadgeData b = public_pages::badgeOf(record);
    // The position is optional in the badge. An absent one is compared as an empty string, so the
    // "neither" row passes for no position and for an empty one alike.
    QCOMPARE(b.position.value_or(QString()), position);
    QCOMPARE(b.startTime, start);
    QCOMPARE(b.duration, duration);
    QCOMPARE(b.date, QDate(2025, 3, 12));
    // What reaches another feature's view comes back the same.
    const BadgeData back = BadgeData::fromMap(b.toMap());
    QCOMPARE(back.position, b.position);
    QCOMPARE(back.date, b.date);
    QCOMPARE(back.attendeeId, b.attendeeId);
    // The visit's date has no default, unlike its start and duration. A record without a booking
    // throws, and so does a date that is not in year-month-day form.
    QVERIFY_THROWS_EXCEPTION(FormatException, public_pages::badgeOf(json(R"({"name":"A"})")));
    QVERIFY_THROWS_EXCEPTION(FormatException, public_pages::badgeOf(json(R"({"booking":{"date":"12/03/2025"}})")));
}

void TstPublicPages::downloadNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("three words") << u"Ana Maria Lima"_s << u"orvo-badge-ana-maria-lima.pdf"_s;
    // Each blank becomes its own hyphen and runs are not merged, so two blanks give two hyphens.
    QTest::newRow("two blanks in a row") << u"Ana  Lima"_s << u"orvo-badge-ana--lima.pdf"_s;
    // The null string marks a missing name. The test turns it into nullopt, and the word badge
    // then stands where the name would.
    QTest::newRow("no name") << QString() << u"orvo-badge-badge.pdf"_s;
    // Only what follows the last separator is kept, and the prefix goes with the rest:
    // orvo-badge-../../home/x/.bashrc.pdf ends up as .bashrc.pdf.
    QTest::newRow("a path from the backend") << u"../../home/x/.bashrc"_s << u".bashrc.pdf"_s;
    QTest::newRow("a back-slashed path") << u"..\\..\\evil"_s << u"evil.pdf"_s;
}

void TstPublicPages::downloadNames()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QCOMPARE(public_pages::downloadName(name.isNull() ? std::nullopt : std::optional<QString>(name)), file);
    // Here the name goes in as it is, so the row without a name also covers a null string, where
    // the call above passed nullopt.
    QVERIFY(!public_pages::downloadName(name).contains(u'/'));
}

void TstPublicPages::eventTexts_data()
{
    QTest::addColumn<QJsonObject>("event");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("hours");
    QTest::newRow("one day") << json(R"({"date":"2025-03-12","startTime":"09:00","endTime":"17:30"})") << u"Wednesday, March 12, 2025"_s
                             << u"09:00 – 17:30"_s;
    // A range uses short day and month names and gives the year once, at the end. With no end time
    // the hours are the start alone, without a dash.
    QTest::newRow("three days") << json(R"({"date":"2025-03-12","endDate":"2025-03-14","startTime":"09:00"})")
                                << u"Wed, Mar 12 – Fri, Mar 14, 2025"_s << u"09:00"_s;
    // An end date equal to the start counts as a single day and keeps the long form. With no times
    // at all the hours text is empty.
    QTest::newRow("same end day") << json(R"({"date":"2025-03-12","endDate":"2025-03-12"})") << u"Wednesday, March 12, 2025"_s << QString();
    QTest::newRow("no date") << json(R"({"startTime":"09:00","endTime":"10:00"})") << QString() << u"09:00 – 10:00"_s;
}

void TstPublicPages::eventTexts()
{
    QFETCH(QJsonObject, event);
    QFETCH(QString, day);
    QFETCH(QString, hours);
    // The locale is fixed so that the day and month names do not depend on the machine running the
    // test.
    QCOMPARE(public_pages::dayText(event, QLocale(QLocale::English)), day);
    QCOMPARE(public_pages::hoursText(event), hours);
}

void TstPublicPages::programmeGroupsByFirstDate()
{
    // The 13th comes first and again last, with the 12th between. Groups keep the order in which
    // their dates first appear and are not sorted, so the 13th stays first and collects both B1
    // and B2.
    const QJsonObject event = json(R"({"agenda":[
        {"date":"2025-03-13","startTime":"09:00","endTime":"10:00","title":"B1","ownerArea":"BUSINESS"},
        {"date":"2025-03-12","startTime":"09:00","endTime":"10:00","title":"A1","ownerArea":"SALES"},
        {"date":"2025-03-13","startTime":"10:00","endTime":"11:00","title":"B2"}]})");
    const auto days = public_pages::programmeOf(event);
    QCOMPARE(days.size(), 2);
    QCOMPARE(days.at(0).date, u"2025-03-13"_s);
    QCOMPARE(days.at(0).entries.size(), 2);
    QCOMPARE(days.at(0).entries.at(1).title, u"B2"_s);
    QCOMPARE(public_pages::ownerAreaLabelKey(days.at(0).entries.at(0).ownerArea), u"Business"_s);
    QCOMPARE(public_pages::ownerAreaLabelKey(days.at(1).entries.at(0).ownerArea), QString());  // not an area
    // A date that cannot be read is shown as it came, so the group still has a heading.
    QCOMPARE(public_pages::dayHeading(u"later"_s, QLocale(QLocale::English)), u"later"_s);
}

void TstPublicPages::calendarLinks()
{
    const QJsonObject oneDay = json(R"({"title":"Demo Day","date":"2025-03-12","startTime":"09:00","endTime":"17:30"})");
    // The times go into the link as written, with no zone: 09:00 on March 12 becomes
    // 20250312T090000. The fully encoded form is compared so that the slash between start and end
    // is seen as %2F. The check stops at details= and leaves the text after it open.
    const QString google = public_pages::googleLink(oneDay)->toString(QUrl::FullyEncoded);
    QVERIFY2(google.startsWith(u"https://calendar.google.com/calendar/render?action=TEMPLATE&text=Demo+Day&dates=20250312T090000%2F20250312T173000&details="_s),
             qPrintable(google));
    const QString outlook = public_pages::outlookLink(oneDay)->toString(QUrl::FullyEncoded);
    QVERIFY2(outlook.contains(u"subject=Demo+Day&startdt=2025-03-12T09%3A00%3A00&enddt=2025-03-12T17%3A30%3A00&body="_s), qPrintable(outlook));
    // Without an end the links end at the start; with an end day but no end time, on that day.
    const QJsonObject open = json(R"({"title":"T","date":"2025-03-12","endDate":"2025-03-14","startTime":"09:00"})");
    // The missing end time is filled from the start, so the event ends on the 14th at 09:00.
    QVERIFY(public_pages::googleLink(open)->toString(QUrl::FullyEncoded).contains(u"dates=20250312T090000%2F20250314T090000"_s));
    // A link needs a start time that can be read. Without one, or with one such as 9h, the result
    // is empty, so callers must test it before dereferencing.
    QVERIFY(!public_pages::googleLink(json(R"({"title":"T","date":"2025-03-12"})")));
    QVERIFY(!public_pages::outlookLink(json(R"({"title":"T","date":"2025-03-12","startTime":"9h"})")));
}

void TstPublicPages::invitationFilters_data()
{
    QTest::addColumn<QJsonObject>("invitation");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("passes");  // of all, active, used, expired
    QTest::addColumn<bool>("copyable");
    // The rows vary only the expiry, the use and the active flag. An unused invitation carries a
    // JSON null in usedAt. The test's clock stands at March 10, so an expiry on the 20th is ahead
    // and one on the 5th is past.
    const auto inv = [](const char* expires, bool used, bool active) {
        return QJsonObject{{u"id"_s, u"i"_s}, {u"token"_s, u"t"_s}, {u"expiresAt"_s, QString::fromLatin1(expires)},
                           {u"usedAt"_s, used ? QJsonValue(u"2025-03-02T10:00:00Z"_s) : QJsonValue()},
                           {u"isActive"_s, active}, {u"createdById"_s, u"a"_s}, {u"createdAt"_s, u"2025-03-01T10:00:00Z"_s}};
    };
    QTest::newRow("active") << inv("2025-03-20T10:00:00Z", false, true) << u"Active"_s << u"AA.."_s << true;
    // Use outranks expiry: the invitation is past its date, yet it reads Used and passes the used
    // filter, not the expired one.
    QTest::newRow("used and past expiry") << inv("2025-03-05T10:00:00Z", true, true) << u"Used"_s << u"A.U."_s << false;
    QTest::newRow("expired") << inv("2025-03-05T10:00:00Z", false, true) << u"Expired"_s << u"A..E"_s << false;
    // The inactive flag takes the invitation out of the active filter but does not stop its link
    // from being copied; only the first filter, all, lets it through.
    QTest::newRow("inactive, not used or expired") << inv("2025-03-20T10:00:00Z", false, false) << u"Inactive"_s << u"A..."_s << true;
}

void TstPublicPages::invitationFilters()
{
    QFETCH(QJsonObject, invitation);
    QFETCH(QString, status);
    QFETCH(QString, passes);
    QFETCH(bool, copyable);
    const QDateTime now = QDateTime::fromString(u"2025-03-10T10:00:00Z"_s, Qt::ISODate);
    const Invitation i = Invitation::fromJson(invitation);
    QCOMPARE(i.status(now), status);
    QCOMPARE(i.linkCopyable(now), copyable);
    QString got;
    const QList<std::pair<InvitationFilter, QChar>> filters{
        {InvitationFilter::all, u'A'}, {InvitationFilter::active, u'A'}, {InvitationFilter::used, u'U'}, {InvitationFilter::expired, u'E'}};
    // Each filter adds its letter when the invitation passes and a dot when it does not, in the
    // order of the list. A used invitation passes all and used, which gives A.U. as in its row.
    for (const auto& [filter, mark] : filters) got += passesFilter(i, filter, now) ? mark : u'.';
    QCOMPARE(got, passes);
}

void TstPublicPages::invitationLinkIsOriginPathToken()
{
    EndpointFixture f;
    // The origin is not an argument, so the link follows the client's own setting, and the fixture
    // has to exist before the call.
    QCOMPARE(invitationLink(u"ab12"_s), f.backend().origin().toString() + u"/guest-booking/ab12"_s);
    QVERIFY(!invitationLink(u"a/b"_s).contains(u"a/b"_s));
}

// Even with a signed-in session in the client, the public requests send no cookie.
void TstPublicPages::requestsCarryNoCookie()
{
    EndpointFixture f;
    const QString staff = f.addUser(u"ana.admin"_s, {u"ADMIN"_s});
    f.signIn(staff);
    // Without a session cookie in the client, the checks below would pass without proving
    // anything.
    QVERIFY(!f.api().sessionCookie().isEmpty());
    const QString code = addVisit(f.backend());
    const QJsonObject record = await(public_client::getAttendee(code));
    QCOMPARE(record.value(u"name"_s).toString(), u"Ana Maria Lima"_s);
    QVERIFY(!record.contains(u"email"_s));
    // Comparing with a JSON false, not with toBool(), also fails when the field is missing.
    QCOMPARE(record.value(u"imageRightsAccepted"_s), QJsonValue(false));
    await(public_client::acceptImageRights(code));
    // The consent was given under the short code and is read back under the id, so both must lead
    // to the same visitor.
    QCOMPARE(await(public_client::getAttendee(u"att1"_s)).value(u"imageRightsAccepted"_s), QJsonValue(true));
    int seen = 0;
    for (const auto& r : f.backend().requests()) {
        if (!r.path.startsWith(u"/api/bookings/attendee/"_s)) continue;
        ++seen;
        QVERIFY2(!r.hasHeader("Cookie") && !r.hasHeader("Authorization"), r.rawPath.constData());
    }
    // Two reads and one consent make three. The count keeps the loop from passing because no
    // request matched the path.
    QCOMPARE(seen, 3);
}

// A visitor's record reaches the page with its texts cut to a line's length where it is read (on
// the worker for a large reply): a name of megabytes converted, measured and laid out on the
// window's thread held it for most of a second.
void TstPublicPages::attendeeTextsAreCutWhereRead_data()
{
    QTest::addColumn<int>("nameLength");
    QTest::newRow("small reply") << 5000;
    QTest::newRow("large reply, read on a worker") << 1024 * 1024;
}
void TstPublicPages::attendeeTextsAreCutWhereRead()
{
    QFETCH(int, nameLength);
    EndpointFixture f;
    const QString code = addVisit(f.backend());
    QJsonObject record = await(public_client::getAttendee(code));
    // The repeated word is ten characters with its blank, so 5000 gives 500 repeats and, with the
    // first four characters, a name of 5004.
    const QString name = u"Ana "_s + u"Longwords "_s.repeated(nameLength / 10);
    record.insert(u"name"_s, name);
    // The override answers the next matching request, so it is set only after the first read has
    // fetched the record it is built from.
    f.backend().overrideNext("GET", u"/api/bookings/attendee/"_s + code,
                             {.status = 200, .body = QJsonDocument(record).toJson(QJsonDocument::Compact)});
    const QJsonObject read = await(public_client::getAttendee(code));
    const QString shown = read.value(u"name"_s).toString();
    QVERIFY2(shown.size() <= outside_text::kLineLength, qPrintable(QString::number(shown.size())));
    QVERIFY(shown.startsWith(u"Ana Longwords"_s));
    // Only the long name may change on the way in; the booking and the short code must arrive as
    // sent.
    QCOMPARE(read.value(u"booking"_s), record.value(u"booking"_s));
    QCOMPARE(read.value(u"shortCode"_s), record.value(u"shortCode"_s));
}

void TstPublicPages::codeStaysOneSegment_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("rawPath");  // empty: nothing is sent
    // The slash, the question mark and the hash are escaped, so they cannot start a new segment, a
    // query or a fragment. The dots can stay, since the segment is more than dots.
    QTest::newRow("hostile") << u"../x?y#z"_s << QByteArray("/api/bookings/attendee/..%2Fx%3Fy%23z");
    QTest::newRow("slash") << u"a/b"_s << QByteArray("/api/bookings/attendee/a%2Fb");
    // A segment of dots alone is a step in the path even when escaped, so no encoding would keep
    // it as a code, and the call fails before anything is sent.
    QTest::newRow("dot dot") << u".."_s << QByteArray();
    QTest::newRow("dot") << u"."_s << QByteArray();
    QTest::newRow("empty") << QString() << QByteArray();
}

void TstPublicPages::codeStaysOneSegment()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, rawPath);
    EndpointFixture f;
    bool failed = false;
    try {
        await(public_client::getAttendee(code));
    } catch (const std::exception&) {
        failed = true;
    }
    QVERIFY(failed);  // no such visitor, or refused before sending
    const auto requests = f.backend().requests();
    if (rawPath.isEmpty()) {
        QVERIFY(requests.isEmpty());
        return;
    }
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().rawPath, rawPath);
    // The four are api, bookings, attendee and the code. The last one, decoded, must equal what
    // was passed in.
    QCOMPARE(requests.first().segments.size(), 4);
    QCOMPARE(requests.first().segments.last(), code);
}

// Only 200 records the consent: a 201 or a 204 is no proof of it, and fails like any other status.
void TstPublicPages::consentStatuses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("ok");
    QTest::newRow("200") << 200 << true;
    QTest::newRow("201") << 201 << false;
    QTest::newRow("204") << 204 << false;
    QTest::newRow("404") << 404 << false;
    QTest::newRow("500") << 500 << false;
}

void TstPublicPages::consentStatuses()
{
    QFETCH(int, status);
    QFETCH(bool, ok);
    EndpointFixture f;
    const QString code = addVisit(f.backend());
    // A 204 carries no body, so that row sends none; the others send an empty object, which leaves
    // the status as the only difference between them.
    f.backend().overrideNext("POST", u"/api/bookings/attendee/"_s + code + u"/image-rights"_s,
                             standin::Override{.status = status, .body = status == 204 ? QByteArray() : QByteArray("{}")});
    bool failed = false;
    try {
        await(public_client::acceptImageRights(code));
    } catch (const std::exception&) {
        failed = true;
    }
    QCOMPARE(!failed, ok);
}

void TstPublicPages::loadFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // Only whether this is above zero matters: it makes the backend hold the reply, and the
    // client's own time limit ends the wait.
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<QString>("kind");
    QTest::newRow("404") << 404 << QByteArray(R"({"message":"Attendee not found"})") << 0 << u"Attendee not found"_s;
    QTest::newRow("500 without message") << 500 << QByteArray("oops") << 0 << u"HTTP 500"_s;
    QTest::newRow("HTML") << 200 << QByteArray("<html>hi</html>") << 0 << u"FormatException"_s;
    // The body is valid JSON, but an event has to be an object, so it fails the same way as HTML.
    QTest::newRow("a bare list") << 200 << QByteArray("[1]") << 0 << u"FormatException"_s;
    QTest::newRow("time-out") << 200 << QByteArray("{}") << 2000 << u"TimeoutException"_s;
}

void TstPublicPages::loadFailures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, delayMs);
    QFETCH(QString, kind);
    EndpointFixture f;
    // The short limit lets the held reply fail after 300 milliseconds. The setting is not tied to
    // the fixture and outlives it.
    public_client::setTimeoutForTesting(300);
    f.backend().overrideNext("GET", u"/api/public/event/EV1"_s, standin::Override{.status = status, .body = body, .hold = delayMs > 0});
    QString text;
    try {
        await(public_client::getEvent(u"EV1"_s));
    } catch (const std::exception& e) {
        text = errorText(e);
    }
    // This comes before the check because a failing QVERIFY2 returns at once and would leave the
    // short limit in place for later rows. If nothing was thrown, the text is empty and the check
    // fails.
    public_client::setTimeoutForTesting(0);
    QVERIFY2(text.contains(kind), qPrintable(text));
}

ORVO_TEST_GUILESS_MAIN(TstPublicPages)
#include "tst_public_pages.moc"
