// The access badge's data: the QR payload (decoded back by a real QR reader), the public link,
// the visit's end and length for every duration, the reference and the badge's height.

#include "test_environment.h"

#include "booking_outputs/access_badge.h"
#include "booking_outputs/qr_code.h"
#include "bookings/booking.h"
#include "test_main.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace orvo;
using namespace orvo::test;
using namespace Qt::StringLiterals;

namespace {

// Checks the values an access badge derives from its data by comparing them with fixed expected
// results, one table row per case. badge() gives a complete record, and most rows copy it and
// change or clear a field, so a failing row points at that field. bookingWith() starts further
// back, from JSON, to test how a badge is filled from a booking and an attendee. qrImage() serves
// the one test that leaves the process, where an external reader must get back the exact bytes
// that were encoded.
BadgeData badge()
{
    BadgeData b;
    b.name = u"Ana Souza"_s;
    b.position = u"CTO"_s;
    b.attendeeId = u"att-1"_s;
    b.shortCode = u"K7Q2"_s;
    b.company = u"Acme"_s;
    b.date = QDate(2025, 3, 14);
    b.startTime = u"09:00"_s;
    b.duration = u"THREE_HOURS"_s;
    b.bookingId = u"65f0c1a2b3c4d5e6f7a8b9c0"_s;
    return b;
}

Booking bookingWith(const QJsonObject& extra)
{
    QJsonObject json{{u"id"_s, u"bk1"_s},           {u"date"_s, u"2025-03-14"_s},
                     {u"startTime"_s, u"14:00"_s},  {u"duration"_s, u"TWO_HOURS"_s},
                     {u"companyName"_s, u"Acme Co"_s}, {u"createdAt"_s, u"2025-01-01T00:00:00Z"_s},
                     {u"updatedAt"_s, u"2025-01-01T00:00:00Z"_s}};
    // Inserting a key that is already there replaces its value, so extra can override a default as
    // well as add a field.
    for (auto it = extra.begin(); it != extra.end(); ++it) json.insert(it.key(), it.value());
    return Booking::fromJson(json);
}

// The code as a black-on-white image with a quiet zone, as a scanner sees it.
QImage qrImage(const QrCode& code, int moduleSize = 8)
{
    // Four modules of white on each side, the margin the QR standard asks for. A code of 21
    // modules at 8 pixels each becomes an image of (21 + 8) * 8 = 232 pixels a side.
    const int quiet = 4;
    QImage image((code.size() + 2 * quiet) * moduleSize, (code.size() + 2 * quiet) * moduleSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code.size(); ++y)
        for (int x = 0; x < code.size(); ++x)
            if (code.dark(x, y))
                painter.fillRect((x + quiet) * moduleSize, (y + quiet) * moduleSize, moduleSize, moduleSize, Qt::black);
    return image;
}

}  // namespace

class TstAccessBadge : public QObject {
    Q_OBJECT

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }

    // Qt Test pairs these by name: the _data function fills the table, then the test of the same
    // name runs once for each row. Renaming one without the other breaks the pair.
    void payload_data();
    void payload();
    void qrDecodesToPayload();
    void publicLink_data();
    void publicLink();
    void timesForEveryDuration_data();
    void timesForEveryDuration();
    void reference_data();
    void reference();
    void heightFor_data();
    void heightFor();
    void fromBooking();

private:
    std::unique_ptr<TestEnvironment> env;
};

void TstAccessBadge::payload_data()
{
    QTest::addColumn<BadgeData>("data");
    // Compared byte for byte, key order included. A QJsonObject would write its keys sorted, so
    // this order, with the id first, has to be kept deliberately.
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("full") << badge()
                          << QByteArray(R"({"id":"att-1","name":"Ana Souza","position":"CTO","company":"Acme","date":"2025-03-14","time":"09:00"})");
    BadgeData noPosition = badge();
    // Two absent fields, two outcomes: the position stays in the payload as null, while the id
    // falls back to the booking's, so that the payload still identifies something.
    noPosition.position.reset();
    noPosition.attendeeId.reset();
    QTest::newRow("no position, no attendee id: null and the booking id")
        << noPosition
        << QByteArray(R"({"id":"65f0c1a2b3c4d5e6f7a8b9c0","name":"Ana Souza","position":null,"company":"Acme","date":"2025-03-14","time":"09:00"})");
    BadgeData quotes = badge();
    quotes.name = u"Zoë \"Z\" 東京\\"_s;
    QTest::newRow("quotes, backslash and non-Latin text are escaped")
        << quotes
        << QByteArray("{\"id\":\"att-1\",\"name\":\"Zo\xC3\xAB \\\"Z\\\" \xE6\x9D\xB1\xE4\xBA\xAC\\\\\",\"position\":\"CTO\","
                      "\"company\":\"Acme\",\"date\":\"2025-03-14\",\"time\":\"09:00\"}");
}

void TstAccessBadge::payload()
{
    QFETCH(BadgeData, data);
    QFETCH(QByteArray, json);
    QCOMPARE(data.qrPayload(), json);
    QJsonParseError error;
    QJsonDocument::fromJson(data.qrPayload(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
}

void TstAccessBadge::qrDecodesToPayload()
{
    const QString zbar = QStandardPaths::findExecutable(u"zbarimg"_s);
    // Without the reader the test is skipped and not failed, so a run on such a machine says
    // nothing about whether the code can be scanned.
    if (zbar.isEmpty()) QSKIP("zbarimg is not installed (scripts/install-deps)");
    BadgeData data = badge();
    data.name = u"Zoë Ångström-Müller 東京"_s;
    const QrCode code = QrCode::encode(data.qrPayload());
    QVERIFY(!code.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(u"qr.png"_s);
    QVERIFY(qrImage(code).save(path));
    QProcess reader;
    // Raw output drops the symbol type in front of the data, quiet mode drops the statistics, and
    // binary mode keeps the reader from converting the character set, which would change the
    // non-Latin name.
    reader.start(zbar, {u"--raw"_s, u"-q"_s, u"-Sbinary"_s, path});
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.exitCode(), 0);
    QByteArray decoded = reader.readAllStandardOutput();
    // The payload ends with a closing brace, so a newline at the end can only come from the
    // reader.
    if (decoded.endsWith('\n')) decoded.chop(1);
    QCOMPARE(decoded, data.qrPayload());
}

void TstAccessBadge::publicLink_data()
{
    QTest::addColumn<BadgeData>("data");
    // Only the end of the link is fixed here; of its start the test asks no more than an http or
    // https scheme, so the host may vary.
    QTest::addColumn<QString>("tail");
    QTest::newRow("short code") << badge() << u"/b/K7Q2"_s;
    BadgeData noCode = badge();
    // The same record loses one field after another, which walks down the order of preference:
    // short code, then attendee id, then booking id. Each row keeps its own copy from the moment
    // it was added.
    noCode.shortCode.reset();
    QTest::newRow("attendee id") << noCode << u"/attendee/att-1"_s;
    noCode.attendeeId.reset();
    QTest::newRow("booking id") << noCode << u"/attendee/65f0c1a2b3c4d5e6f7a8b9c0"_s;
    BadgeData hostile = badge();
    hostile.shortCode = u"../x?y"_s;
    // The slash becomes %2F and the question mark %3F, so the code can neither add a path segment
    // nor start a query.
    QTest::newRow("a code from outside stays one segment") << hostile << u"/b/..%2Fx%3Fy"_s;
}

void TstAccessBadge::publicLink()
{
    QFETCH(BadgeData, data);
    QFETCH(QString, tail);
    QVERIFY2(data.publicUrl().endsWith(tail), qPrintable(data.publicUrl()));
    QVERIFY(data.publicUrl().startsWith(u"https://"_s) || data.publicUrl().startsWith(u"http://"_s));
}

void TstAccessBadge::timesForEveryDuration_data()
{
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("caption");
    QTest::newRow("one hour") << u"ONE_HOUR"_s << u"09:00"_s << u"10:00"_s << u"1h"_s << u"Session"_s;
    QTest::newRow("two hours") << u"TWO_HOURS"_s << u"15:00"_s << u"17:00"_s << u"2h"_s << u"Session"_s;
    QTest::newRow("two hours in the morning") << u"TWO_HOURS"_s << u"09:00"_s << u"11:00"_s << u"2h"_s << u"Session"_s;
    QTest::newRow("three hours from 09:00") << u"THREE_HOURS"_s << u"09:00"_s << u"12:00"_s << u"3h"_s << u"Session"_s;
    QTest::newRow("three hours from 14:00") << u"THREE_HOURS"_s << u"14:00"_s << u"17:00"_s << u"3h"_s << u"Session"_s;
    QTest::newRow("four hours") << u"FOUR_HOURS"_s << u"13:00"_s << u"17:00"_s << u"4h"_s << u"Session"_s;
    QTest::newRow("five hours with minutes") << u"FIVE_HOURS"_s << u"08:30"_s << u"13:30"_s << u"5h"_s << u"Session"_s;
    // The caption changes between five and six hours: five still reads "Session", six and more
    // "Full Day".
    QTest::newRow("six hours") << u"SIX_HOURS"_s << u"09:00"_s << u"15:00"_s << u"6h"_s << u"Full Day"_s;
    QTest::newRow("seven hours") << u"SEVEN_HOURS"_s << u"09:00"_s << u"16:00"_s << u"7h"_s << u"Full Day"_s;
    QTest::newRow("eight hours") << u"EIGHT_HOURS"_s << u"09:00"_s << u"17:00"_s << u"8h"_s << u"Full Day"_s;
    // The end wraps round the clock: 22:30 plus three hours is 25:30, shown as 01:30 with no sign
    // of the next day.
    QTest::newRow("past midnight") << u"THREE_HOURS"_s << u"22:30"_s << u"01:30"_s << u"3h"_s << u"Session"_s;
    QTest::newRow("unknown duration reads as one hour") << u"TEN_HOURS"_s << u"09:00"_s << u"10:00"_s << u"1h"_s
                                                        << u"Session"_s;
    // Length and caption come from the duration alone, so they survive a start time that cannot be
    // read; only the end is empty.
    QTest::newRow("unreadable start: no end") << u"TWO_HOURS"_s << u"soon"_s << QString() << u"2h"_s << u"Session"_s;
}

void TstAccessBadge::timesForEveryDuration()
{
    QFETCH(QString, duration);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, length);
    QFETCH(QString, caption);
    BadgeData data = badge();
    data.duration = duration;
    data.startTime = start;
    QCOMPARE(data.endTime(), end);
    QCOMPARE(data.lengthText(), length);
    QCOMPARE(data.lengthCaption(), caption);
}

void TstAccessBadge::reference_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("reference");
    // The last eight characters in capitals after a hash sign. An id with fewer than eight is used
    // whole, and the row with exactly eight covers the border between the two.
    QTest::newRow("24 characters") << u"65f0c1a2b3c4d5e6f7a8b9c0"_s << u"#F7A8B9C0"_s;
    QTest::newRow("6 characters") << u"ab12cd"_s << u"#AB12CD"_s;
    QTest::newRow("8 characters") << u"abcdefgh"_s << u"#ABCDEFGH"_s;
}

void TstAccessBadge::reference()
{
    QFETCH(QString, id);
    QFETCH(QString, reference);
    BadgeData data = badge();
    data.bookingId = id;
    QCOMPARE(data.reference(), reference);
}

void TstAccessBadge::heightFor_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("height");
    // The rows fit 58 plus 1.155 times the width, with the width held between 0 and 400: 200 gives
    // 58 + 231 = 289, 400 gives 58 + 462 = 520, and 1000 gives the same 520.
    QTest::newRow("200") << 200.0 << 289;
    QTest::newRow("400") << 400.0 << 520;
    QTest::newRow("1000") << 1000.0 << 520;
    QTest::newRow("0") << 0.0 << 58;
    QTest::newRow("negative") << -5.0 << 58;
}

void TstAccessBadge::heightFor()
{
    QFETCH(double, width);
    QFETCH(int, height);
    QCOMPARE(BadgeGeometry::heightFor(width), height);
}

void TstAccessBadge::fromBooking()
{
    const Booking booking = bookingWith({{u"attendees"_s, QJsonArray{QJsonObject{{u"id"_s, u"a1"_s},
                                                                                {u"name"_s, u"Bo"_s},
                                                                                {u"email"_s, u"bo@x.io"_s},
                                                                                {u"role"_s, u"Decision Maker"_s}}}}});
    const Attendee attendee = booking.attendees->first();
    const BadgeData shown = BadgeData::forAttendee(attendee, booking);
    QCOMPARE(shown.company, u"Acme Co"_s);  // no organisation name: the company name
    // This attendee has a role but no position. forAttendee() passes over the role and shows the
    // general word, while forBatch() below shows the role.
    QCOMPARE(shown.shownPosition(), u"Visitor"_s);
    QVERIFY(!shown.hasScannableCode());
    // The booking starts at 14:00 and lasts TWO_HOURS, so the badge must have taken both from the
    // booking.
    QCOMPARE(shown.endTime(), u"16:00"_s);
    const BadgeData batch = BadgeData::forBatch(attendee, booking);
    QCOMPARE(batch.shownPosition(), u"Decision Maker"_s);  // the role stands in for the position
    QCOMPARE(batch.date, QDate(2025, 3, 14));
    // Both names are present in this booking, since the company name is one of the defaults, and
    // the organisation name wins.
    const Booking named = bookingWith({{u"organizationName"_s, u"Acme Holdings"_s}});
    QCOMPARE(BadgeData::forBatch(attendee, named).company, u"Acme Holdings"_s);
}

// No window is needed: the only drawing goes into a QImage in memory, so the tests can run without
// a display.
ORVO_TEST_GUILESS_MAIN(TstAccessBadge)
#include "tst_access_badge.moc"
