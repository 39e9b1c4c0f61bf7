// Booking, its visitors and fit score, and a day's availability: decoding rules, fallbacks,
// failures and the request form.
#include "model_json.h"
#include "bookings/booking.h"
#include "calendar/day_availability.h"
#include "core/json_fields.h"
#include "core/api_errors.h"
#include "core/wire_format.h"

#include <QJsonArray>
#include <QTest>
#include <ctime>

using namespace orvo;
using modeltest::object;
using modeltest::patched;

namespace {

// The smallest booking the tests decode. The tables below change it one patch at a time, so the
// outcome of a row can be put down to its patch.
const QByteArray kMinimal = R"({"id":"b1","date":"2025-03-10","startTime":"09:00",
    "createdAt":"2025-03-01T12:00:00Z","updatedAt":"2025-03-02T08:30:00Z"})";

QJsonObject minimal() { return object(kMinimal); }

template <typename T>
QString text(const std::optional<T>& value)
{
    if (!value) return QStringLiteral("<none>");
    return enumName(*value);
}

// Overload resolution prefers this plain function to the template when both fit, so a list of
// texts never reaches enumName.
QString text(const std::optional<QStringList>& value) { return value ? value->join(u',') : QStringLiteral("<none>"); }

// One field of a decoded booking as text, for tables of cases.
QString field(const Booking& b, const QString& name)
{
    if (name == "status") return enumName(b.status);
    if (name == "duration") return enumName(b.duration);
    if (name == "engagementType") return text(b.engagementType);
    if (name == "vertical") return text(b.vertical);
    if (name == "organizationType") return text(b.organizationType);
    if (name == "eventType") return text(b.eventType);
    if (name == "dealStatus") return text(b.dealStatus);
    if (name == "targetAudience") {
        if (!b.targetAudience) return QStringLiteral("<none>");
        QStringList names;
        for (TargetAudience a : *b.targetAudience) names << enumName(a);
        return names.join(u',');
    }
    if (name == "demoSelections") return text(b.demoSelections);
    if (name == "techDomains") return text(b.techDomains);
    if (name == "attachments") return text(b.attachments);
    if (name == "eventDates") {
        QStringList dates;
        // isoInstant ends a UTC time with Z and leaves a local one without it, so the text also
        // shows which kind of time was decoded.
        for (const QDateTime& d : b.eventDates) dates << isoInstant(d);
        return dates.join(u',');
    }
    if (name == "areaBrief") return b.areaBrief ? QString::fromUtf8(QJsonDocument(*b.areaBrief).toJson(QJsonDocument::Compact)) : "<none>";
    if (name == "fit") {
        if (!b.fit) return QStringLiteral("<none>");
        // The four parts are score, verdict, permission to proceed and creation time, as in
        // "17/READY/true/2025-03-01T10:00:00.000Z".
        return QStringLiteral("%1/%2/%3/%4").arg(b.fit->totalScore).arg(b.fit->verdict).arg(b.fit->canProceed ? "true" : "false")
            .arg(b.fit->createdAt ? isoInstant(*b.fit->createdAt) : QStringLiteral("<none>"));
    }
    if (name == "attendees") {
        if (!b.attendees) return QStringLiteral("<none>");
        QStringList people;
        for (const Attendee& a : *b.attendees) people << a.id + u'/' + a.name + u'/' + a.role.value_or("-");
        return people.join(u',');
    }
    if (name == "kind") return b.kind + (b.isEvent() ? "/event" : "/engagement");
    if (name == "counts")
        return QStringLiteral("%1/%2/%3/%4").arg(b.totalDays).arg(b.bufferBefore).arg(b.bufferAfter).arg(b.expectedAttendees);
    // A name not handled above is a mistake in a table, not a result, so the run ends here. qFatal
    // does not return, which is why no value follows it.
    qFatal("unknown field %s", qPrintable(name));
}

}  // namespace

// The tests follow a booking from JSON through fromJson to the object and back out through toJson,
// then do the same decoding for a day's availability. Most rows merge a small patch into a
// complete reply, where the text "<absent>" stands for leaving the member out. Decoding either
// gives a value, falls back to a default or throws FormatException, and the tables fix which of
// these applies to each member.
class TestBooking : public QObject {
    Q_OBJECT

private slots:
    void minimalBookingTakesTheDefaults()
    {
        const Booking b = Booking::fromJson(minimal());
        QCOMPARE(b.id, "b1");
        QCOMPARE(b.kind, "ENGAGEMENT");
        QVERIFY(!b.isEvent());
        QCOMPARE(b.duration, VisitDuration::ONE_HOUR);
        QCOMPARE(b.status, BookingStatus::CREATED);
        QCOMPARE(b.totalDays, 1);
        QCOMPARE(b.bufferBefore, 0);
        QCOMPARE(b.bufferAfter, 0);
        QCOMPARE(b.expectedAttendees, 1);
        QCOMPARE(b.attachHeadApproval, false);
        // Null and empty strings compare equal in Qt, so this does not tell which of the two the
        // decoder left.
        QCOMPARE(b.accountName, QString());
        QCOMPARE(b.companyName, QString());
        QVERIFY(b.eventDates.isEmpty());
        QCOMPARE(b.createdAt, QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC));
        // Every optional member is without value.
        Booking empty;
        empty.id = b.id;
        empty.date = b.date;
        empty.startTime = b.startTime;
        empty.createdAt = b.createdAt;
        empty.updatedAt = b.updatedAt;
        // The comparison goes through Booking's own equality, so a member that takes part in it
        // and decodes to something other than its initial value fails here without a check of its
        // own.
        QCOMPARE(b, empty);
    }

    void decodesMembers_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");

        QTest::newRow("known status") << QByteArray(R"({"status":"NEED_RESCHEDULE"})") << "status" << "NEED_RESCHEDULE";
        // A status that is unknown, in the wrong case or not a text becomes CREATED, so a new
        // status on the backend does not make the booking unreadable.
        QTest::newRow("unknown status") << QByteArray(R"({"status":"ARCHIVED"})") << "status" << "CREATED";
        QTest::newRow("status in lower case") << QByteArray(R"({"status":"approved"})") << "status" << "CREATED";
        QTest::newRow("status not a text") << QByteArray(R"({"status":4})") << "status" << "CREATED";
        QTest::newRow("known duration") << QByteArray(R"({"duration":"EIGHT_HOURS"})") << "duration" << "EIGHT_HOURS";
        QTest::newRow("unknown duration") << QByteArray(R"({"duration":"NINE_HOURS"})") << "duration" << "ONE_HOUR";
        QTest::newRow("engagement type") << QByteArray(R"({"engagementType":"HACKATHON"})") << "engagementType" << "HACKATHON";
        // A text that is not recognised takes a fallback, while null means no value. A number is
        // refused altogether, as the table of malformed bookings has it.
        QTest::newRow("unknown engagement type") << QByteArray(R"({"engagementType":"WORKSHOP"})") << "engagementType"
                                                 << "ORVO_VISIT";
        QTest::newRow("null engagement type") << QByteArray(R"({"engagementType":null})") << "engagementType" << "<none>";
        QTest::newRow("vertical") << QByteArray(R"({"vertical":"CMT"})") << "vertical" << "CMT";
        // Vertical is more lenient than the engagement type: a number falls back to OTHERS instead
        // of being refused.
        QTest::newRow("number as vertical") << QByteArray(R"({"vertical":7})") << "vertical" << "OTHERS";
        QTest::newRow("unknown organisation type") << QByteArray(R"({"organizationType":"NGO"})") << "organizationType" << "OTHER";
        QTest::newRow("null organisation type") << QByteArray(R"({"organizationType":null})") << "organizationType" << "<none>";
        QTest::newRow("unknown event type") << QByteArray(R"({"eventType":"GALA"})") << "eventType" << "ZUV";
        QTest::newRow("event type") << QByteArray(R"({"eventType":"PARTNER"})") << "eventType" << "PARTNER";
        QTest::newRow("deal status") << QByteArray(R"({"dealStatus":"WON"})") << "dealStatus" << "WON";
        QTest::newRow("unknown deal status") << QByteArray(R"({"dealStatus":"LOST"})") << "dealStatus" << "QARN";
        // Each unreadable element becomes OTHER and none is dropped, so three entries in give
        // three out.
        QTest::newRow("audience with unknown name") << QByteArray(R"({"targetAudience":["EXECUTIVES","VIPS",3]})")
                                                    << "targetAudience" << "EXECUTIVES,OTHER,OTHER";
        QTest::newRow("empty audience") << QByteArray(R"({"targetAudience":[]})") << "targetAudience" << "";
        QTest::newRow("no audience") << QByteArray("{}") << "targetAudience" << "<none>";
        // A day alone is read as local midnight and has no Z, while the full instant stays in UTC.
        // Both kinds may stand in one list.
        QTest::newRow("event dates of both kinds") << QByteArray(R"({"eventDates":["2025-03-10","2025-03-11T00:00:00Z"]})")
                                                   << "eventDates" << "2025-03-10T00:00:00.000,2025-03-11T00:00:00.000Z";
        // A value that is not a list gives no dates. An unreadable element inside a list is
        // stricter and refuses the whole booking.
        QTest::newRow("event dates as a text") << QByteArray(R"({"eventDates":"2025-03-10"})") << "eventDates" << "";
        QTest::newRow("null event dates") << QByteArray(R"({"eventDates":null})") << "eventDates" << "";
        // A text in place of this list gives no value, whereas the same mistake in the demo
        // selections is refused.
        QTest::newRow("technology domains as a text") << QByteArray(R"({"techDomains":"AI"})") << "techDomains" << "<none>";
        // Elements that are not texts are kept in their text form, so 5 and true become "5" and
        // "true".
        QTest::newRow("technology domains text forms") << QByteArray(R"({"techDomains":["AI",5,true]})") << "techDomains"
                                                       << "AI,5,true";
        QTest::newRow("demo selections") << QByteArray(R"({"demoSelections":["robots",2]})") << "demoSelections" << "robots,2";
        QTest::newRow("attachments text forms") << QByteArray(R"({"attachments":["/files/a.pdf",5]})") << "attachments"
                                                << "/files/a.pdf,5";
        QTest::newRow("null attachments") << QByteArray(R"({"attachments":null})") << "attachments" << "<none>";
        QTest::newRow("area brief object") << QByteArray(R"({"areaBrief":{"BUSINESS":{"goal":"x"}}})") << "areaBrief"
                                           << R"({"BUSINESS":{"goal":"x"}})";
        QTest::newRow("area brief not an object") << QByteArray(R"({"areaBrief":"x"})") << "areaBrief" << "<none>";
        QTest::newRow("no fit in empty list") << QByteArray(R"({"fitAssessments":[]})") << "fit" << "<none>";
        QTest::newRow("fit not a list") << QByteArray(R"({"fitAssessments":"x"})") << "fit" << "<none>";
        // The first assessment alone is decoded and the second is ignored. The score loses its
        // fraction, 17.9 giving 17.
        QTest::newRow("first of two fits") << QByteArray(R"({"fitAssessments":[
            {"id":"f1","totalScore":17.9,"verdict":"READY","canProceed":true,"createdAt":"2025-03-01T10:00:00Z"},
            {"id":"f2","totalScore":3}]})") << "fit" << "17/READY/true/2025-03-01T10:00:00.000Z";
        QTest::newRow("fit defaults") << QByteArray(R"({"fitAssessments":[{"id":"f"}]})") << "fit" << "0/NOT_READY/false/<none>";
        // The fraction is cut towards zero, giving -17 where rounding down would give -18.
        QTest::newRow("negative score truncated") << QByteArray(R"({"fitAssessments":[{"id":"f","totalScore":-17.9}]})")
                                                  << "fit" << "-17/NOT_READY/false/<none>";
        // 1e300 does not fit an int, and C++ leaves such a conversion undefined, so the decoder
        // has to limit the value to 2147483647 itself.
        QTest::newRow("huge score saturates") << QByteArray(R"({"fitAssessments":[{"id":"f","totalScore":1e300}]})") << "fit"
                                              << "2147483647/NOT_READY/false/<none>";
        // A bad creation time in an assessment just leaves the time out. The booking's own dates
        // are strict and refuse the booking.
        QTest::newRow("unreadable fit date") << QByteArray(R"({"fitAssessments":[{"id":"f","createdAt":"soon"}]})") << "fit"
                                             << "0/NOT_READY/false/<none>";
        QTest::newRow("fit date as number") << QByteArray(R"({"fitAssessments":[{"id":"f","createdAt":5}]})") << "fit"
                                            << "0/NOT_READY/false/<none>";
        QTest::newRow("attendees") << QByteArray(R"({"attendees":[{"id":"a1","name":"Ana","email":"a@x","role":"CTO"},
            {"id":"a2","name":"Bo","email":"b@x","shortCode":"K7"}]})") << "attendees" << "a1/Ana/CTO,a2/Bo/-";
        QTest::newRow("event kind") << QByteArray(R"({"kind":"EVENT"})") << "kind" << "EVENT/event";
        QTest::newRow("null kind") << QByteArray(R"({"kind":null})") << "kind" << "ENGAGEMENT/engagement";
        QTest::newRow("counts") << QByteArray(R"({"totalDays":3,"bufferBefore":1,"bufferAfter":2,"expectedAttendees":40})")
                                << "counts" << "3/1/2/40";
        // Null counts as a missing member: days and attendees go back to 1, and the buffers, which
        // the patch does not name, stay at 0.
        QTest::newRow("null counts") << QByteArray(R"({"totalDays":null,"expectedAttendees":null})") << "counts" << "1/0/0/1";
    }

    void decodesMembers()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        // The fetched variable field hides the helper of the same name, so the helper is called
        // through the global scope.
        QCOMPARE(::field(Booking::fromJson(patched(minimal(), patch)), field), expected);
    }

    void rejectsMalformedBookings_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::newRow("no id") << QByteArray(R"({"id":"<absent>"})");
        QTest::newRow("id a number") << QByteArray(R"({"id":5})");
        QTest::newRow("no date") << QByteArray(R"({"date":"<absent>"})");
        QTest::newRow("date not ISO") << QByteArray(R"({"date":"10/03/2025"})");
        QTest::newRow("no start time") << QByteArray(R"({"startTime":"<absent>"})");
        QTest::newRow("no creation time") << QByteArray(R"({"createdAt":"<absent>"})");
        QTest::newRow("null update time") << QByteArray(R"({"updatedAt":null})");
        // These dates may be missing, but one that is present must be readable; 2025-13-01 has the
        // form of a date with a month that does not exist. The row name carries the key, so a
        // failure tells which date was accepted.
        for (const char* key : {"endDate", "prepStartDate", "budgetSubmittedAt", "lastInnovationDay", "approvedAt",
                                "rejectedAt", "previousDate", "cancelledAt"})
            QTest::addRow("unreadable %s", key) << QByteArray("{\"") + key + "\":\"2025-13-01\"}";
        QTest::newRow("date a number") << QByteArray(R"({"endDate":20250310})");
        QTest::newRow("unreadable event date") << QByteArray(R"({"eventDates":["2025-03-10",5]})");
        QTest::newRow("engagement type a number") << QByteArray(R"({"engagementType":3})");
        QTest::newRow("demo selections a text") << QByteArray(R"({"demoSelections":"robots"})");
        QTest::newRow("audience a text") << QByteArray(R"({"targetAudience":"EXECUTIVES"})");
        QTest::newRow("attachments a text") << QByteArray(R"({"attachments":"a.pdf"})");
        QTest::newRow("attendees an object") << QByteArray(R"({"attendees":{"id":"a"}})");
        // One bad attendee refuses the whole booking; it is not dropped from the list.
        QTest::newRow("attendee not an object") << QByteArray(R"({"attendees":[5]})");
        QTest::newRow("attendee without e-mail") << QByteArray(R"({"attendees":[{"id":"a","name":"Ana"}]})");
        QTest::newRow("attendee role a number") << QByteArray(R"({"attendees":[{"id":"a","name":"A","email":"e","role":1}]})");
        // The decoder does not skip ahead to the second entry, valid as it is, when the first is
        // unusable.
        QTest::newRow("first fit not an object") << QByteArray(R"({"fitAssessments":[5,{"id":"f"}]})");
        QTest::newRow("first fit without id") << QByteArray(R"({"fitAssessments":[{"totalScore":3}]})");
        QTest::newRow("fit score a text") << QByteArray(R"({"fitAssessments":[{"id":"f","totalScore":"3"}]})");
        QTest::newRow("optional text a number") << QByteArray(R"({"requesterName":5})");
        QTest::newRow("kind a number") << QByteArray(R"({"kind":1})");
        // Counts are stricter than the fit score. 1.5 is refused where a score would be cut, and
        // 1e12, two rows below, is refused where a score would be limited to the largest int.
        QTest::newRow("integer with fraction") << QByteArray(R"({"totalDays":1.5})");
        QTest::newRow("integer as text") << QByteArray(R"({"expectedAttendees":"3"})");
        QTest::newRow("integer beyond range") << QByteArray(R"({"expectedAttendees":1e12})");
        QTest::newRow("flag a text") << QByteArray(R"({"attachHeadApproval":"yes"})");
        QTest::newRow("flag a number") << QByteArray(R"({"requiresAlignmentCall":1})");
        QTest::newRow("answers a list") << QByteArray(R"({"questionnaireAnswers":[]})");
        // These ids do not appear in the request form, yet a wrong type in them still refuses the
        // booking.
        QTest::newRow("unkept id a number") << QByteArray(R"({"approvedById":5})");
        QTest::newRow("unkept id a flag") << QByteArray(R"({"rescheduledToId":true})");
    }

    void rejectsMalformedBookings()
    {
        QFETCH(QByteArray, patch);
        // The check passes for FormatException and fails for another exception or for none, so a
        // malformed booking may not slip through with defaults.
        QVERIFY_THROWS_EXCEPTION(FormatException, Booking::fromJson(patched(minimal(), patch)));
    }

    // Large objects are read in one walk over their (sorted) keys; every known key must be found
    // whatever unknown keys sit around it.
    void membersFindEveryKnownKey_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("only known keys") << QByteArray(R"({"date":1,"dateTo":2,"id":3,"kind":4})");
        QTest::newRow("none of them") << QByteArray(R"({"zzz":1,"Date":2})");
        // The unknown keys are close neighbours of the known ones: "dat" sorts just before "date",
        // and "date " and "dateT" fall between "date" and "dateTo". A walk that matched prefixes,
        // or stopped at the first key it did not know, would fail here.
        QTest::newRow("unknown keys around") << QByteArray(R"({"Date":0,"_count":1,"dat":2,"date":3,"date ":4,"dateT":5,
            "dateTo":6,"dateTz":7,"i":8,"id":9,"id2":10,"kind":11,"zeta":12})");
        // The key with the accented letter sorts after "date" and before "kind", and the last one
        // sorts after plain Latin letters. The walk must compare such keys in the same order as
        // the object keeps them.
        QTest::newRow("non-ASCII keys") << QByteArray("{\"d\xc3\xa4te\":1,\"date\":2,\"\xe6\x97\xa5\":3,\"kind\":4}");
        QTest::newRow("last key only") << QByteArray(R"({"kind":null})");
        QTest::newRow("empty") << QByteArray("{}");
    }

    void membersFindEveryKnownKey()
    {
        QFETCH(QByteArray, json);
        static constexpr std::array<QLatin1StringView, 4> keys{QLatin1StringView("date"), QLatin1StringView("dateTo"),
                                                               QLatin1StringView("id"), QLatin1StringView("kind")};
        // The single walk works only if the wanted keys are sorted like the object's own. Checking
        // it at compile time needs a constexpr array, and a key added in the wrong place stops the
        // build.
        static_assert(json::isSorted(keys));
        const QJsonObject o = object(json);
        const json::Members members(o, keys);
        // A plain lookup supplies the expected value. For a missing key that is undefined, which
        // differs from a null stored in the object, so the two cases are kept apart.
        for (std::size_t i = 0; i < keys.size(); ++i) QCOMPARE(members[i], o.value(keys[i]));
    }

    void enumerationsKeepTheirOrderAndTextForm()
    {
        QCOMPARE(enumTextForm(BookingStatus::APPROVED), "BookingStatus.APPROVED");
        // The text form does not follow the C++ name of the type: Vertical is written with the
        // prefix ZUVVertical. Renaming the type must not change this text.
        QCOMPARE(enumTextForm(Vertical::HI_TECH), "ZUVVertical.HI_TECH");
        QCOMPARE(enumValues<VisitDuration>().size(), 8);
        QCOMPARE(hoursOf(VisitDuration::ONE_HOUR), 1);
        QCOMPARE(hoursOf(VisitDuration::EIGHT_HOURS), 8);
        // The numeric value is pinned, so an audience inserted before OTHER is noticed here.
        QCOMPARE(int(TargetAudience::OTHER), 7);
        QList<bool> open;
        for (BookingStatus s : enumValues<BookingStatus>()) open << isOpen(s);
        // The list follows the order of declaration: the first four states are open and the last
        // three are not. A new or moved state changes the list and has to be given its place here.
        QCOMPARE(open, (QList<bool>{true, true, true, true, false, false, false}));
    }

    void writesTheRequestFormInOrder()
    {
        const QJsonObject full = patched(minimal(), R"({
            "endDate":"2025-03-12T00:00:00Z","endTime":"17:00","duration":"FOUR_HOURS","status":"APPROVED",
            "totalDays":3,"bufferBefore":1,"bufferAfter":1,"prepStartDate":"2025-03-07","engagementType":"HACKATHON",
            "requesterName":"R","employeeId":"E1","vertical":"BFSI","organizationName":"Org","organizationType":"PARTNER",
            "organizationTypeOther":"x","organizationDescription":"d","objectiveInterest":"o",
            "targetAudience":["EXECUTIVES","STUDENTS"],"demoSelections":["d1"],"techDomains":["AI"],
            "questionnaireAnswers":{"q1":"yes"},"requiresAlignmentCall":true,"accountName":"A","companyName":"C",
            "companySector":"s","companyVertical":"v","companySize":"z","contactName":"n","contactEmail":"e",
            "contactPhone":"p","contactPosition":"cp","venue":"V","expectedAttendees":30,"overallTheme":"t",
            "lastInnovationDay":"2024-11-05T00:00:00Z","eventType":"ZUV","partnerName":"P","dealStatus":"WON",
            "attachHeadApproval":true,"attachments":["/f/a.pdf"],"interestArea":"i","businessGoal":"g",
            "additionalNotes":"n","attendees":[{"id":"a","name":"Ana","email":"a@x","role":"CTO","position":"Lead"}],
            "fitAssessments":[{"id":"f","totalScore":9}],"cancellationReason":"c","areaBrief":{}})");
        // The patch also sets endTime, status, techDomains, cancellationReason, fitAssessments and
        // areaBrief. The keys expected below lack them, so decoding a member does not mean that it
        // is sent.
        const JsonBody body = Booking::fromJson(full).toJson();
        const QStringList expectedKeys{
            "date", "endDate", "startTime", "duration", "totalDays", "bufferBefore", "bufferAfter", "prepStartDate",
            "engagementType", "requesterName", "employeeId", "vertical", "organizationName", "organizationType",
            "organizationTypeOther", "organizationDescription", "objectiveInterest", "targetAudience", "demoSelections",
            "questionnaireAnswers", "requiresAlignmentCall", "accountName", "companyName", "companySector",
            "companyVertical", "companySize", "contactName", "contactEmail", "contactPhone", "contactPosition", "venue",
            "expectedAttendees", "overallTheme", "lastInnovationDay", "eventType", "partnerName", "dealStatus",
            "attachHeadApproval", "attachments", "interestArea", "businessGoal", "additionalNotes", "attendees"};
        // JsonBody keeps the order in which keys were added, which a QJsonObject would lose by
        // sorting them. The comparison covers the order as well as the set of keys.
        QCOMPARE(body.keys(), expectedKeys);
        QCOMPARE(body.value("date").toString(), "2025-03-10");
        // The end date came in as an instant at UTC midnight and goes out as a day alone.
        QCOMPARE(body.value("endDate").toString(), "2025-03-12");
        QCOMPARE(body.value("prepStartDate").toString(), "2025-03-07");
        QCOMPARE(body.value("lastInnovationDay").toString(), "2024-11-05");
        QCOMPARE(body.value("duration").toString(), "FOUR_HOURS");
        QCOMPARE(body.value("targetAudience").toArray(), (QJsonArray{"EXECUTIVES", "STUDENTS"}));
        // The attendee's id was decoded but is not written.
        QCOMPARE(body.value("attendees").toArray().first().toObject(),
                 object(R"({"name":"Ana","email":"a@x","role":"CTO","position":"Lead"})"));

        const JsonBody bare = Booking::fromJson(minimal()).toJson();
        // Members with a default are written even when the booking never had them, so both names
        // go out as empty strings. Optional members without a value are left out entirely, not
        // sent as null.
        QCOMPARE(bare.keys(), (QStringList{"date", "startTime", "duration", "totalDays", "bufferBefore", "bufferAfter",
                                           "accountName", "companyName", "expectedAttendees", "attachHeadApproval"}));
        QCOMPARE(bare.value("accountName").toString(), QString());
    }

    // This test runs three hours behind UTC (see main): a UTC midnight is the previous evening
    // locally, so a conversion anywhere would move the day.
    void localAndUtcDaysWriteTheSameDate_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("spec");
        QTest::newRow("day alone: local midnight") << "2025-03-10" << int(Qt::LocalTime);
        // In this zone UTC midnight on 10 March is 21:00 on 9 March, so a conversion to local time
        // before writing would send the 9th.
        QTest::newRow("UTC midnight") << "2025-03-10T00:00:00Z" << int(Qt::UTC);
        QTest::newRow("UTC midnight with milliseconds") << "2025-03-10T00:00:00.000Z" << int(Qt::UTC);
        // The opposite case: 23:30 local is 02:30 UTC on 11 March, so a conversion to UTC would
        // send the 11th.
        QTest::newRow("local late evening") << "2025-03-10T23:30:00" << int(Qt::LocalTime);
    }

    void localAndUtcDaysWriteTheSameDate()
    {
        QFETCH(QString, date);
        QFETCH(int, spec);
        QJsonObject json = minimal();
        json.insert("date", date);
        const Booking b = Booking::fromJson(json);
        // The kind of time must survive decoding, because the day written is the one the value
        // holds in its own kind. It is compared as an int, since the column was declared so.
        QCOMPARE(int(b.date.timeSpec()), spec);
        QCOMPARE(b.toJson().value("date").toString(), "2025-03-10");
    }

    void writesAttendees()
    {
        const Attendee bare = Attendee::fromJson(object(R"({"id":"a","name":"Ana","email":"a@x","shortCode":"K7"})"));
        // The id and the short code are read but not written, and a missing role or position adds
        // no key.
        QCOMPARE(bare.toJson().keys(), (QStringList{"name", "email"}));
        QCOMPARE(bare.shortCode, "K7");
        const Attendee full = Attendee::fromJson(object(R"({"id":"a","name":"Ana","email":"a@x","position":"P","role":"R"})"));
        // The role is written before the position although the input has them the other way round,
        // so the order is that of the writer.
        QCOMPARE(full.toJson().keys(), (QStringList{"name", "email", "role", "position"}));
    }

    // ---- a day's availability ---------------------------------------------------------------

    void decodesDayAvailability_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<int>("slotCount");
        QTest::addColumn<QString>("periods");  // period/available/blockedBy, or <none>

        // An empty patch leaves the reply as it is, which makes this the reference for the other
        // rows.
        QTest::newRow("full reply") << QByteArray() << 2 << "MORNING/0/b1,AFTERNOON/1/-";
        // Missing or null slots give an empty list, while missing periods, two rows below, give no
        // value at all.
        QTest::newRow("no slots") << QByteArray(R"({"availableTimeSlots":"<absent>"})") << 0 << "MORNING/0/b1,AFTERNOON/1/-";
        QTest::newRow("null slots") << QByteArray(R"({"availableTimeSlots":null})") << 0 << "MORNING/0/b1,AFTERNOON/1/-";
        QTest::newRow("no periods") << QByteArray(R"({"allPeriods":"<absent>"})") << 2 << "<none>";
        // The checked periods do not show in the expected text; the row proves that a reply
        // without them still decodes and leaves the other members alone.
        QTest::newRow("no checked periods") << QByteArray(R"({"availablePeriods":"<absent>"})") << 2
                                            << "MORNING/0/b1,AFTERNOON/1/-";
        QTest::newRow("no bookings yet") << QByteArray(R"({"existingBookings":[]})") << 2 << "MORNING/0/b1,AFTERNOON/1/-";
    }

    void decodesDayAvailability()
    {
        QFETCH(QByteArray, patch);
        QFETCH(int, slotCount);
        QFETCH(QString, periods);
        const DayAvailability day = DayAvailability::fromJson(patched(availabilityReply(), patch));
        QCOMPARE(day.availableTimeSlots.size(), slotCount);
        QStringList shown;
        if (day.allPeriods) {
            for (const AvailablePeriod& p : *day.allPeriods)
                shown << QStringLiteral("%1/%2/%3").arg(p.period).arg(int(p.available)).arg(p.blockedBy.value_or("-"));
        }
        QCOMPARE(day.allPeriods ? shown.join(u',') : QStringLiteral("<none>"), periods);
    }

    void rejectsMalformedDayAvailability_data()
    {
        QTest::addColumn<QByteArray>("patch");
        // The list of bookings may be empty but not missing or null. An unreadable reply must not
        // pass for a day without bookings.
        QTest::newRow("no bookings list") << QByteArray(R"({"existingBookings":"<absent>"})");
        QTest::newRow("null bookings list") << QByteArray(R"({"existingBookings":null})");
        // The nested bookings follow the booking rules, so one without its creation time refuses
        // the whole day.
        QTest::newRow("booking without creation time") << QByteArray(R"({"existingBookings":[
            {"id":"b","date":"2025-03-10","startTime":"09:00","updatedAt":"2025-03-01T00:00:00Z"}]})");
        QTest::newRow("no date") << QByteArray(R"({"date":"<absent>"})");
        QTest::newRow("full flag a text") << QByteArray(R"({"isFull":"no"})");
        QTest::newRow("checked period without label") << QByteArray(R"({"availablePeriods":[
            {"period":"MORNING","startTime":"09:00","available":true}]})");
        QTest::newRow("periods an object") << QByteArray(R"({"allPeriods":{}})");
        QTest::newRow("period without flag") << QByteArray(R"({"allPeriods":[{"period":"M","label":"M","startTime":"09:00"}]})");
        // The check reaches down into the list of periods that a choice would block: a date
        // without its period is refused.
        QTest::newRow("blocked period without its period") << QByteArray(R"({"allPeriods":[
            {"period":"M","label":"M","startTime":"09:00","available":true,"willBlock":[{"date":"2025-03-10"}]}]})");
        QTest::newRow("slot not an object") << QByteArray(R"({"availableTimeSlots":["09:00"]})");
        // A slot length must be a whole number; 1.5 is refused and not cut to 1.
        QTest::newRow("slot length with fraction") << QByteArray(R"({"availableTimeSlots":[{"time":"09:00","maxDuration":1.5}]})");
    }

    void rejectsMalformedDayAvailability()
    {
        QFETCH(QByteArray, patch);
        QVERIFY_THROWS_EXCEPTION(FormatException, DayAvailability::fromJson(patched(availabilityReply(), patch)));
    }

private:
    // A complete reply that the rows patch. It stands outside the private slots, because Qt Test
    // would otherwise run it as a test.
    static QJsonObject availabilityReply()
    {
        return object(R"({"date":"2025-03-10","isFull":false,
            "availableTimeSlots":[{"time":"13:00","maxDuration":4},{"time":"14:00","maxDuration":3}],
            "availablePeriods":[{"period":"AFTERNOON","label":"Afternoon","startTime":"13:00","available":true}],
            "allPeriods":[
              {"period":"MORNING","label":"Morning","startTime":"09:00","available":false,"blockedBy":"b1"},
              {"period":"AFTERNOON","label":"Afternoon","startTime":"13:00","available":true,
               "willBlock":[{"date":"2025-03-11","period":"MORNING"}]}],
            "existingBookings":[{"id":"b1","date":"2025-03-10T00:00:00.000Z","startTime":"09:00","duration":"FOUR_HOURS",
              "status":"APPROVED","createdAt":"2025-03-01T00:00:00Z","updatedAt":"2025-03-01T00:00:00Z"}]})");
    }
};

int main(int argc, char** argv)
{
    // The zone has to be set before a local time is worked out, and tzset() makes the C library
    // read it again. That is why this test has a main of its own.
    qputenv("TZ", "America/Sao_Paulo");  // three hours behind UTC, no daylight saving
    tzset();
    QCoreApplication app(argc, argv);
    TestBooking test;
    // qExec returns the number of failed tests, so the process ends with 0 just when they have all
    // passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_booking.moc"
