// What the details drawer shows for a booking, as plain data: the values' wording (times, enum
// names, initials, review reasons, the share text), which sections and rows appear for which
// booking and viewer, the load numbering that lets only the newest reply through, live updates
// and deletions; and the reason dialog's rule.
#include "model_json.h"

#include "bookings/booking_details_format.h"
#include "bookings/booking_details_state.h"
#include "bookings/booking_details_view.h"
#include "bookings/fit_verdict.h"
#include "bookings/image_gallery.h"
#include "bookings/reason_rules.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace orvo;
using namespace modeltest;
using namespace Qt::StringLiterals;

namespace {
// The plain booking that the cases patch. Many expectations lean on its values: a 09:00 start,
// three hours, no endTime, a status still in review, and no optional members such as attendees or
// an engagement type.
const QByteArray kBase = R"({"id":"65f1c0ffee00112233445566","date":"2025-03-14","startTime":"09:00",)"
                         R"("duration":"THREE_HOURS","status":"UNDER_REVIEW","companyName":"Acme","createdById":"u1",)"
                         R"("createdAt":"2025-03-01T10:15:00Z","updatedAt":"2025-03-02T11:00:00Z"})";

// Lays the patch over kBase before parsing, so a case names only the members it changes. Without a
// patch the result is kBase itself.
Booking booking(const QByteArray& patch = {}) { return Booking::fromJson(patched(object(kBase), patch)); }

// Every optional member set (pieces of one line each: moc loses its way in raw text over lines).
const QByteArray kEverything =
    R"({"status":"APPROVED","eventName":"  Launch  ","engagementType":"HACKATHON",)"
    R"("targetAudience":["EXECUTIVES","MIDDLE_MANAGEMENT"],"techDomains":["ai","quantum-foo"],)"
    R"("qarnAccount":"Q-1","fitAssessments":[{"id":"f","totalScore":21,"verdict":"READY","canProceed":true}],)"
    R"("questionnaireAnswers":{},"eventDates":["2025-03-14","2025-03-15"],"previousDate":"2025-03-10",)"
    R"("previousStartTime":"10:00","dealStatus":"WON","attachments":["https://x/a.pdf"],)"
    R"("attendees":[{"id":"a1","name":"Ana Souza","email":"a@x"}],"expectedAttendees":10,"additionalNotes":"Bring IDs",)"
    R"("approvedAt":"2025-03-03T08:00:00Z"})";

using F = BookingDetailsFormat;
using V = BookingDetailsView;
// The venue's details come in as an argument rather than from the booking, so a test can change
// one of them and watch the access section follow.
const VenueAccess kVenue{u"Orvo-Guest"_s, u"from-the-build"_s, u"Street 1"_s, u"+55 11"_s};

// The titles of the sections shown, in order.
QStringList titles(const QList<DetailsPart>& parts)
{
    // Blocks of other kinds, such as the status, the cards and the action bar, are skipped; their
    // place is checked through first(), last() or at(1) instead.
    QStringList out;
    for (const DetailsPart& p : parts)
        if (p.block == DetailsBlock::section) out << p.title;
    return out;
}
// Returns a pointer into the caller's list, or null when no section has that title. It is good
// only while that list lives unchanged, so it must be looked up again after parts is assigned
// anew.
const DetailsPart* sectionNamed(const QList<DetailsPart>& parts, const QString& title)
{
    for (const DetailsPart& p : parts)
        if (p.block == DetailsBlock::section && p.title == title) return &p;
    return nullptr;
}
// Takes the null that sectionNamed may return and gives an empty list, so a missing section shows
// as a failed comparison instead of a crash.
QStringList labels(const DetailsPart* part)
{
    QStringList out;
    if (part)
        for (const InfoRow& r : part->rows) out << r.label;
    return out;
}
QString valueOf(const DetailsPart* part, const QString& label)
{
    if (part)
        for (const InfoRow& r : part->rows)
            if (r.label == label) return r.value;
    return u"<none>"_s;
}
bool hasBlock(const QList<DetailsPart>& parts, DetailsBlock block)
{
    return std::any_of(parts.begin(), parts.end(), [&](const DetailsPart& p) { return p.block == block; });
}
}  // namespace

class TestBookingDetails : public QObject {
    Q_OBJECT
private slots:
    void wording()
    {
        // Underscores become spaces and each word keeps only its first capital, so an abbreviation
        // is treated like any other word: BFSI turns into Bfsi.
        QCOMPARE(F::formatEnum(u"INNOVATION_EXCHANGE"_s), u"Innovation Exchange"_s);
        QCOMPARE(F::formatEnum(u"BFSI"_s), u"Bfsi"_s);
        QCOMPARE(F::formatEnum(u"LIFE_SCIENCES_HEALTHCARE"_s), u"Life Sciences Healthcare"_s);
        QCOMPARE(F::addHours(u"10:30"_s, 2), u"12:30"_s);
        // Hours wrap at midnight: 23 + 2 = 25 becomes 01:00, with no sign that the day has
        // changed.
        QCOMPARE(F::addHours(u"23:00"_s, 2), u"01:00"_s);
        // Unreadable text counts as 09:00, so one hour later is 10:00.
        QCOMPARE(F::addHours(u"xx"_s, 1), u"10:00"_s);
        QCOMPARE(F::durationHours(u"EIGHT_HOURS"_s), 8);
        // An unknown code and a missing duration both count as two hours.
        QCOMPARE(F::durationHours(u"FORTNIGHT"_s), 2);
        QCOMPARE(F::durationHours(std::nullopt), 2);
        // Only the first and last words count, and runs of blanks or tabs part them: Ana, Maria,
        // Souza gives AS. A single word gives one letter, and blank text a question mark.
        QCOMPARE(F::initials(u"  Ana   Maria\tSouza "_s), u"AS"_s);
        QCOMPARE(F::initials(u"ana"_s), u"A"_s);
        QCOMPARE(F::initials(u" \t "_s), u"?"_s);
    }

    // The text and the minutes follow different rules. The text repeats the stored times even when
    // they make no sense, while the minutes use them only if they form a sensible span and
    // otherwise fall back to the duration.
    void scheduleAndMinutes_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minutes");
        // From 08:00 to 19:00 is 11 hours, so 660 minutes, and the text names the day instead of
        // the times.
        QTest::newRow("all day") << QByteArray(R"({"startTime":"08:00","endTime":"19:00"})") << u"All day"_s << 660;
        // Without an endTime the end is the start plus the duration: 09:00 and three hours give
        // 12:00 and 180 minutes.
        QTest::newRow("duration") << QByteArray() << u"09:00 – 12:00"_s << 180;
        QTest::newRow("eight hours") << QByteArray(R"({"duration":"EIGHT_HOURS"})") << u"09:00 – 17:00"_s << 480;
        // The difference would be -60 minutes, so the three hours of the duration are used; the
        // text still shows the end as stored.
        QTest::newRow("end before start") << QByteArray(R"({"endTime":"08:00"})") << u"09:00 – 08:00"_s << 180;
        QTest::newRow("unreadable end") << QByteArray(R"({"endTime":"noon"})") << u"09:00 – noon"_s << 180;
        // Hours outside the day are not counted with: the end is worked out from 09:00.
        QTest::newRow("negative start") << QByteArray(R"({"startTime":"-5:00"})") << u"-5:00 – 12:00"_s << 180;
        // This hour still fits an int, so adding three to it would overflow. It must be rejected
        // before any arithmetic, and 09:00 plus three hours gives the 12:00 shown.
        QTest::newRow("start at the top of int") << QByteArray(R"({"startTime":"2147483647:00"})") << u"2147483647:00 – 12:00"_s << 180;
        // Only the hour is replaced by 9; the readable minutes stay, which is why the end is 12:30
        // and not 12:00.
        QTest::newRow("start beyond int") << QByteArray(R"({"startTime":"99999999999:30"})") << u"99999999999:30 – 12:30"_s << 180;
        // The hour parses, but turning it into minutes would overflow an int, so the end is
        // dropped and the duration counts.
        QTest::newRow("end at the top of int") << QByteArray(R"({"endTime":"2147483647:59"})") << u"09:00 – 2147483647:59"_s << 180;
        // Counting 75 minutes as they stand would put the start at 675 and the end at 720, a span
        // of 45. The start is refused instead and the duration gives 180.
        QTest::newRow("minute past the hour") << QByteArray(R"({"startTime":"10:75","endTime":"12:00"})") << u"10:75 – 12:00"_s << 180;
    }
    void scheduleAndMinutes()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, text);
        QFETCH(int, minutes);
        const Booking b = booking(patch);
        QCOMPARE(F::scheduleText(b), text);
        QCOMPARE(F::bookingMinutes(b), minutes);
    }

    void reviewReason_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("text");
        QTest::newRow("new") << QByteArray(R"({"reviewReason":"NEW"})") << u"New request"_s;
        QTest::newRow("edit response") << QByteArray(R"({"reviewReason":"EDIT_RESPONSE"})") << u"Information was edited"_s;
        // The reason is not tied to UNDER_REVIEW: it also shows while the booking waits for an
        // edit.
        QTest::newRow("date") << QByteArray(R"({"reviewReason":"DATE_CHANGED","status":"NEED_EDIT"})") << u"The date changed"_s;
        // A code without wording of its own gives no row at all, rather than showing the raw code.
        QTest::newRow("unknown") << QByteArray(R"({"reviewReason":"SOMETHING"})") << u"<none>"_s;
        // The code is a known one, but an approved booking is no longer in review, so the row is
        // left out.
        QTest::newRow("closed") << QByteArray(R"({"reviewReason":"NEW","status":"APPROVED"})") << u"<none>"_s;
    }
    void reviewReason()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, text);
        const auto parts = V::parts(booking(patch), {UserRole::USER, true}, kVenue);
        QCOMPARE(valueOf(sectionNamed(parts, u"Visit Details"_s), u"In review because"_s), text);
    }

    void sectionsFollowTheBooking()
    {
        // A plain booking: the always-there sections, in order, and no optional ones.
        auto parts = V::parts(booking(), {UserRole::USER, true}, kVenue);
        QCOMPARE(titles(parts), (QStringList{u"Requester Information"_s, u"Organization Information"_s,
                                             u"Engagement Details"_s, u"Visit Details"_s}));
        // The status block opens the list and the action bar closes it. Neither is a section, so
        // the titles above cannot show their place.
        QCOMPARE(parts.first().block, DetailsBlock::status);
        QCOMPARE(parts.last().block, DetailsBlock::actions);
        QVERIFY(hasBlock(parts, DetailsBlock::areaParts));
        // Access details are held back while the booking is still under review; the approved
        // booking further down does get them.
        QVERIFY(!hasBlock(parts, DetailsBlock::accessParts));
        const DetailsPart* engagement = sectionNamed(parts, u"Engagement Details"_s);
        // Members the booking lacks still get a row, with a fallback text in place of an empty
        // value.
        QCOMPARE(valueOf(engagement, u"Engagement Type"_s), u"Not Specified"_s);
        QCOMPARE(valueOf(engagement, u"Engagement"_s), u"Orvo Visit"_s);
        QCOMPARE(valueOf(sectionNamed(parts, u"Visit Details"_s), u"Attendees"_s), u"1 people"_s);

        // Everything present, approved, seen by an admin.
        parts = V::parts(booking(kEverything),
                         {UserRole::ADMIN, false}, kVenue);
        // The titles of the two list sections carry their counts. Access Information appears
        // because the booking is approved, and Metadata because the viewer is an admin.
        QCOMPARE(titles(parts), (QStringList{u"Requester Information"_s, u"Event"_s, u"Organization Information"_s,
                                             u"Engagement Details"_s, u"Orvo Fit Assessment"_s, u"Technology focus"_s,
                                             u"Budget"_s, u"Questionnaire Answers"_s, u"Visit Details"_s,
                                             u"Event & Deal Information"_s, u"Attachments (1)"_s, u"Attendees (1)"_s,
                                             u"Additional Notes"_s, u"Access Information"_s, u"Metadata"_s}));
        QVERIFY(hasBlock(parts, DetailsBlock::accessParts));
        // The stored name has blanks on both sides, which are trimmed for display.
        QCOMPARE(valueOf(sectionNamed(parts, u"Event"_s), u"Name"_s), u"Launch"_s);
        const DetailsPart* visit = sectionNamed(parts, u"Visit Details"_s);
        // A hackathon takes whole days: no duration; approved: no review reason.
        QCOMPARE(labels(visit), (QStringList{u"Date"_s, u"All days"_s, u"Previous Date"_s, u"Time"_s, u"Previous Time"_s,
                                             u"Engagement"_s, u"Attendees"_s}));
        QCOMPARE(valueOf(visit, u"All days"_s), u"Mar 14 · Mar 15"_s);
        // Row 2 is Previous Date, after Date and All days in the labels checked above. It is
        // struck through because that date no longer holds.
        QVERIFY(visit->rows.at(2).strikethrough);
        // One attendee is listed and ten are expected, so the value shows both numbers.
        QCOMPARE(valueOf(visit, u"Attendees"_s), u"1 of 10"_s);
        QCOMPARE(valueOf(sectionNamed(parts, u"Budget"_s), u"Proposal"_s), u"Not sent yet"_s);
        const DetailsPart* deal = sectionNamed(parts, u"Event & Deal Information"_s);
        QCOMPARE(labels(deal), (QStringList{u"Deal Status"_s, u"Attach Head Approval"_s}));
        QCOMPARE(valueOf(deal, u"Attach Head Approval"_s), u"Not Required"_s);
        const DetailsPart* access = sectionNamed(parts, u"Access Information"_s);
        QCOMPARE(valueOf(access, u"WiFi Password"_s), u"from-the-build"_s);
        VenueAccess noPassword = kVenue;
        // Without a password the row disappears instead of showing an empty value. The same call
        // also shows that an owner with the plain user role sees the section once the booking is
        // approved.
        noPassword.wifiPassword.clear();
        // The list returned by parts() is a temporary, so the section pointer may be used only
        // within this one expression; labels() copies the texts out before the list is destroyed.
        QCOMPARE(labels(sectionNamed(V::parts(booking(kEverything), {UserRole::USER, true}, noPassword), u"Access Information"_s)),
                 (QStringList{u"WiFi Network"_s, u"Location"_s, u"Check-in"_s, u"Reception"_s}));
        // Only the first eight characters of the 24-character id are shown.
        QCOMPARE(valueOf(sectionNamed(parts, u"Metadata"_s), u"ID"_s), u"65f1c0ff"_s);
        QCOMPARE(valueOf(sectionNamed(parts, u"Metadata"_s), u"Created"_s), u"Mar 1, 2025 - 10:15"_s);

        // An event says so; a manager sees no metadata.
        parts = V::parts(booking(R"({"kind":"EVENT","eventType":"ZUV"})"), {UserRole::MANAGER, false}, kVenue);
        QCOMPARE(valueOf(sectionNamed(parts, u"Visit Details"_s), u"Type"_s), u"Event at Orvo"_s);
        // The booking still has its THREE_HOURS, but an event shows no Duration row.
        QCOMPARE(valueOf(sectionNamed(parts, u"Visit Details"_s), u"Duration"_s), u"<none>"_s);
        QCOMPARE(valueOf(sectionNamed(parts, u"Event & Deal Information"_s), u"Event Type"_s), u"Internal"_s);
        QVERIFY(!sectionNamed(parts, u"Metadata"_s));
    }

    // The three columns run in parallel: the key at a given place must produce the text and the
    // icon at that same place.
    void technologyChips_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("icons");
        QTest::newRow("known keys, in the booking's order")
            << QStringList{u"xr"_s, u"physical_ai"_s} << QStringList{u"XR — AR, VR and MR"_s, u"Physical AI"_s}
            << QStringList{u"view_in_ar"_s, u"precision_manufacturing"_s};
        // A key outside the catalogue shows as it is with the generic chip icon; keys match exactly.
        QTest::newRow("unknown and wrongly cased keys")
            << QStringList{u"quantum-foo"_s, u"XR"_s, u"cloud"_s} << QStringList{u"quantum-foo"_s, u"XR"_s, u"Cloud & platforms"_s}
            << QStringList{u"memory"_s, u"memory"_s, u"cloud_queue"_s};
    }
    void technologyChips()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, icons);
        // The patch is built as JSON from the column rather than written out, because the keys
        // differ from row to row.
        QJsonObject patch{{u"techDomains"_s, QJsonArray::fromStringList(keys)}};
        const auto parts = V::parts(Booking::fromJson(patched(object(kBase), QJsonDocument(patch).toJson())),
                                    {UserRole::USER, true}, kVenue);
        const DetailsPart* tech = sectionNamed(parts, u"Technology focus"_s);
        // Stops the test when the section is missing, since the lines below dereference the
        // pointer.
        QVERIFY(tech);
        // The chips share a single row, with their texts in items and their icons in icons; they
        // are not one row each.
        QCOMPARE(tech->rows.size(), 1);
        QCOMPARE(tech->rows.first().panel, RowPanel::technology);
        QCOMPARE(tech->rows.first().items, texts);
        QCOMPARE(tech->rows.first().icons, icons);
    }

    void fitPanel_data()
    {
        QTest::addColumn<QByteArray>("fit");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QColor>("scoreColor");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QColor>("verdictColor");
        QTest::addColumn<QString>("assessedOn");
        // Green and grey are the two colours of the score badge. Grey is also the verdict's colour
        // when its code is unknown.
        const QColor green(0x16, 0xA3, 0x4A), grey(0x9C, 0xA3, 0xAF);
        // The verdict's colour is read from the table itself, so the case survives a change of
        // shade. The result of find is dereferenced at once, so the code must exist there.
        QTest::newRow("race, cleared, dated")
            << QByteArray(R"({"id":"f","totalScore":19,"verdict":"RACE","canProceed":true,"createdAt":"2025-02-20T09:00:00Z"})")
            << u"19 / 25"_s << green << u"Time to race"_s << u"Innovation Exchange"_s << FitVerdict::find(u"RACE"_s)->color
            << u"Assessed on Feb 20, 2025"_s;
        // The badge turns grey while the verdict keeps a red of its own, so the two colours are
        // decided apart. Without a createdAt the date text stays empty.
        QTest::newRow("not ready")
            << QByteArray(R"({"id":"f","totalScore":6,"verdict":"NOT_READY","canProceed":false})") << u"6 / 25"_s << grey
            << u"Stay in the pits"_s << u"Not ready for Orvo yet"_s << QColor(0xEF, 0x44, 0x44) << QString();
        // canProceed decides the badge's colour, whatever the score or the verdict.
        QTest::newRow("high score that may not proceed")
            << QByteArray(R"({"id":"f","totalScore":24,"verdict":"CHAMPIONSHIP","canProceed":false})") << u"24 / 25"_s << grey
            << FitVerdict::find(u"CHAMPIONSHIP"_s)->headline() << FitVerdict::find(u"CHAMPIONSHIP"_s)->path()
            << FitVerdict::find(u"CHAMPIONSHIP"_s)->color << QString();
        // A code the table does not know is its own headline, without a path.
        QTest::newRow("unknown verdict") << QByteArray(R"({"id":"f","totalScore":21,"verdict":"READY","canProceed":true})")
                                         << u"21 / 25"_s << green << u"READY"_s << QString() << grey << QString();
        // Codes match by exact case, so "race" is not RACE and ends up like an unknown code, shown
        // as it was stored.
        QTest::newRow("verdict in lower case") << QByteArray(R"({"id":"f","totalScore":12,"verdict":"race","canProceed":true})")
                                               << u"12 / 25"_s << green << u"race"_s << QString() << grey << QString();
    }
    void fitPanel()
    {
        QFETCH(QByteArray, fit);
        const FitPanel panel = V::fitPanel(FitScore::fromJson(object(fit)));
        // QTEST compares with the named column of the current row directly, so these columns need
        // no QFETCH.
        QTEST(panel.score, "score");
        QTEST(panel.scoreColor, "scoreColor");
        QTEST(panel.headline, "headline");
        QTEST(panel.path, "path");
        QTEST(panel.verdictColor, "verdictColor");
        QTEST(panel.assessedOn, "assessedOn");
        // Holds for the unknown verdicts too: they get no path, but still need an icon.
        QVERIFY(!panel.verdictIcon.isEmpty());
    }

    void imageGallery_data()
    {
        QTest::addColumn<QStringList>("attachments");
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<int>("index");
        // The third file counts as a picture although its extension is in capitals and a query
        // follows it. Only the pdf is left out.
        const QStringList mixed{u"https://x/a.png"_s, u"https://x/b.pdf"_s, u"https://x/c.PNG?sig=1"_s, u"https://x/d.jpeg"_s};
        // The index counts pictures, not attachments: the tapped file is third among the
        // attachments but second among the pictures, hence 1.
        QTest::newRow("second of three pictures")
            << mixed << u"https://x/c.PNG?sig=1"_s
            << QStringList{u"https://x/a.png"_s, u"https://x/c.PNG?sig=1"_s, u"https://x/d.jpeg"_s} << 1;
        // A tapped file that is not among the pictures opens the gallery at its first one.
        QTest::newRow("tapped file is no picture") << mixed << u"https://x/b.pdf"_s
                                                   << QStringList{u"https://x/a.png"_s, u"https://x/c.PNG?sig=1"_s, u"https://x/d.jpeg"_s} << 0;
        QTest::newRow("no pictures") << QStringList{u"https://x/b.pdf"_s} << u"https://x/b.pdf"_s << QStringList{} << 0;
    }
    void imageGallery()
    {
        QFETCH(QStringList, attachments);
        QFETCH(QString, tapped);
        ImageGallery gallery = ImageGallery::of(attachments, tapped);
        QTEST(gallery.images(), "images");
        QTEST(gallery.index(), "index");
        // An empty gallery must refuse to move and have no position text. The test returns here
        // because the checks below expect pictures.
        if (gallery.isEmpty()) {
            QVERIFY(!gallery.next() && !gallery.previous());
            QCOMPARE(gallery.position(), QString());
            return;
        }
        // Moving stops at both ends.
        while (gallery.previous()) {}
        QCOMPARE(gallery.index(), 0);
        QVERIFY(!gallery.canGoBack());
        QCOMPARE(gallery.fileName(), u"a.png"_s);
        while (gallery.next()) {}
        QCOMPARE(gallery.index(), int(gallery.images().size()) - 1);
        QVERIFY(!gallery.canGoForward());
        // Both data rows that get this far yield the same three pictures, so the names and the
        // count are fixed; a row with other pictures would need them as columns.
        QCOMPARE(gallery.position(), u"3 / 3"_s);
        QCOMPARE(gallery.fileName(), u"d.jpeg"_s);
        // The valid places are 0 to 2, and a jump beyond them is refused.
        QVERIFY(!gallery.goTo(7));
    }

    void cardsAndBanners()
    {
        auto parts = V::parts(booking(R"({"status":"NEED_EDIT"})"), {UserRole::USER, true}, kVenue);
        // A card sits directly after the status block, so its place is always checked at index 1.
        QCOMPARE(parts.at(1).block, DetailsBlock::changeRequest);
        // The booking carries no message of its own, so a standard sentence fills the card; the
        // reschedule case below shows a given message taking its place.
        QCOMPARE(parts.at(1).text, u"Please review and make the necessary changes to this booking."_s);
        parts = V::parts(booking(R"({"status":"NEED_RESCHEDULE","rescheduleRequestMessage":"Room closed"})"),
                         {UserRole::USER, true}, kVenue);
        QCOMPARE(parts.at(1).block, DetailsBlock::rescheduleRequest);
        QCOMPARE(parts.at(1).text, u"Room closed"_s);
        parts = V::parts(booking(R"({"status":"CANCELLED","cancellationReason":"Client left","cancelledAt":"2025-03-05T14:30:00Z"})"),
                         {UserRole::USER, true}, kVenue);
        QCOMPARE(parts.at(1).block, DetailsBlock::cancellation);
        QCOMPARE(parts.at(1).note, u"Cancelled on Mar 5, 2025 - 14:30"_s);
        // No reason, no card.
        parts = V::parts(booking(R"({"status":"NOT_APPROVED"})"), {UserRole::USER, true}, kVenue);
        QVERIFY(!hasBlock(parts, DetailsBlock::rejection));
    }

    void shareText()
    {
        const Booking b = booking(R"({"engagementType":"HACKATHON","duration":"EIGHT_HOURS","status":"NEED_EDIT"})");
        const QString text = F::shareText(b, u"https://desk.example"_s);
        // The engagement type stands as its raw code in the heading, while the status further down
        // has its underscore turned into a space.
        QVERIFY(text.startsWith(u"📅 Orvo Desk - Booking Details\n\nHACKATHON\nAcme\n\n📍 Date: Friday, March 14, 2025\n"_s));
        QVERIFY(text.contains(u"⏱️ Duration: 8 hour(s)\n👥 Attendees: 0\n\nStatus: NEED EDIT\n\n"_s));
        // The link needs the full id, unlike the shortened one in the Metadata section.
        QVERIFY(text.contains(u"View full details: https://desk.example/#/app/booking/65f1c0ffee00112233445566\n\n"_s));
        // Without an engagement type the heading falls back to Visit.
        QVERIFY(F::shareText(booking(), {}).contains(u"\n\nVisit\nAcme\n"_s));
        // A start hour outside the day is no time.
        QVERIFY(F::shareText(booking(R"({"startTime":"-3:00"})"), {}).contains(u"🕐 Time: —\n"_s));
        QVERIFY(F::shareText(booking(R"({"startTime":"07:05"})"), {}).contains(u"🕐 Time: 07:05\n"_s));
    }

    void loadsKeepOnlyTheNewestReply()
    {
        BookingDetailsState state(u"65f1c0ffee00112233445566"_s);
        QCOMPARE(state.view(), BookingDetailsState::View::spinner);
        // Each beginLoad hands out a new number and makes the earlier ones stale. The reply must
        // bring its number back, so the order of arrival does not matter.
        const int first = state.beginLoad();
        const int second = state.beginLoad();
        // The newer reply arrives first; the older one is dropped when it comes.
        QVERIFY(state.finishLoad(second, patched(object(kBase), R"({"companyName":"Newer"})")));
        // A stale reply returns false and leaves the newer booking untouched.
        QVERIFY(!state.finishLoad(first, patched(object(kBase), R"({"companyName":"Older"})")));
        QCOMPARE(state.booking()->companyName, u"Newer"_s);
        QCOMPARE(state.view(), BookingDetailsState::View::booking);

        // A refresh keeps the booking on screen; its failure shows the error state.
        const int third = state.beginLoad();
        QCOMPARE(state.view(), BookingDetailsState::View::booking);
        QVERIFY(state.failLoad(third, u"Server down"_s));
        QCOMPARE(state.view(), BookingDetailsState::View::error);
        // A reply that is not a booking is a failure too.
        const int fourth = state.beginLoad();
        // The id is a number, so no booking can be read from this reply. The call still returns
        // true: the result says that the reply was the current one, not that it was good.
        QVERIFY(state.finishLoad(fourth, QJsonObject{{u"id"_s, 5}}));
        QCOMPARE(state.view(), BookingDetailsState::View::error);
        // An error does not last: the next good reply brings the booking back.
        QVERIFY(state.finishLoad(state.beginLoad(), object(kBase)));
        QCOMPARE(state.view(), BookingDetailsState::View::booking);
    }

    void liveUpdatesAndDeletion()
    {
        BookingDetailsState state(u"65f1c0ffee00112233445566"_s);
        // Until a booking has loaded, even a matching id does not close the drawer.
        QVERIFY(!state.closesOnDeletion(u"65f1c0ffee00112233445566"_s));  // before the first load
        QVERIFY(state.finishLoad(state.beginLoad(), object(kBase)));
        // An update for another booking is ignored, even though it could be read.
        QVERIFY(!state.applyLiveUpdate(patched(object(kBase), R"({"id":"other","status":"APPROVED"})")));
        // The id matches but the other members are missing. The booking on screen stays as it was,
        // whereas an unreadable reply to a load leads to the error view.
        QVERIFY(!state.applyLiveUpdate(QJsonObject{{u"id"_s, u"65f1c0ffee00112233445566"_s}}));  // unreadable
        QCOMPARE(state.booking()->status, BookingStatus::UNDER_REVIEW);
        QVERIFY(state.applyLiveUpdate(patched(object(kBase), R"({"status":"APPROVED"})")));
        QCOMPARE(state.booking()->status, BookingStatus::APPROVED);
        // The parsed booking and its JSON must change together, or code reading one would disagree
        // with code reading the other.
        QCOMPARE(state.bookingJson().value(u"status"_s).toString(), u"APPROVED"_s);
        QVERIFY(!state.closesOnDeletion(u"other"_s));
        QVERIFY(state.closesOnDeletion(u"65f1c0ffee00112233445566"_s));
    }

    void reasonRule_data()
    {
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("guidance");
        QTest::addColumn<bool>("red");
        QTest::addColumn<QString>("counter");
        // An untouched field is invalid when a reason is required, yet its hint is not red; red
        // starts once something has been typed.
        QTest::newRow("required, empty") << true << QString() << false << u"At least 10 characters"_s << false << u"0/1000"_s;
        QTest::newRow("optional, empty") << false << QString() << true << u"Optional"_s << false << u"0/1000"_s;
        // Ten blanks would reach the minimum if counted raw. The text is trimmed first, so the
        // counter stays at 0 and the hint is the one for an empty field.
        QTest::newRow("blanks only") << true << u"          "_s << false << u"At least 10 characters"_s << false << u"0/1000"_s;
        // Optional means that the field may stay empty, not that a short text will do: three
        // characters leave 10 - 3 = 7 to type.
        QTest::newRow("three") << false << u"abc"_s << false << u"7 more characters needed"_s << true << u"3/1000"_s;
        // One missing character takes the singular wording.
        QTest::newRow("nine") << true << u"abcdefghi"_s << false << u"1 more character needed"_s << true << u"9/1000"_s;
        // Fourteen characters are typed, but the four blanks around them do not count, so exactly
        // ten remain and that is enough.
        QTest::newRow("ten trimmed") << true << u"  abcdefghij  "_s << true << QString() << false << u"10/1000"_s;
        // 1003 characters against the limit of 1000 leave 3 too many. The text is reported as too
        // long, not cut.
        QTest::newRow("over") << true << QString(1003, u'x') << false << u"3 character(s) over the limit"_s << true << u"1003/1000"_s;
    }
    void reasonRule()
    {
        QFETCH(bool, required);
        QFETCH(QString, typed);
        // The limit of 1000 is passed in and shows up in the counter, while the minimum of ten is
        // not given here and belongs to the rules themselves.
        const ReasonRules rules{1000, required};
        QTEST(rules.isValid(typed), "valid");
        QTEST(rules.guidance(typed).text, "guidance");
        QTEST(rules.guidance(typed).error, "red");
        QTEST(rules.counter(typed), "counter");
    }
};

// The moc output follows for the same reason as in any test whose Q_OBJECT class lives in a .cpp:
// it needs the full class definition above it.
ORVO_TEST_GUILESS_MAIN(TestBookingDetails)
#include "tst_booking_details.moc"
