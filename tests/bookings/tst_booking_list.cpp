// Booking lists read straight from the reply's bytes (json::Reader, readBookingList) against the
// way they were read before: QJsonDocument, then Booking::fromJson per element. Both must give the
// same bookings, the same unreadable elements with the same errors, and the same failures, for the
// stand-in's large accounts and for hostile replies.
#include "demo_catalogue/demo_catalogue.h"
#include "demo_data.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"
#include "bookings/booking_list.h"
#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/json_fields.h"
#include "core/json_reader.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace orvo;
using namespace Qt::StringLiterals;

namespace {

// What the lists' readers made of a reply before: the reply mapped as ApiService maps a success,
// then each element of "bookings" through Booking::fromJson.
struct Outcome {
    // True until parsing fails, so an empty body, which never reaches the parser, counts as
    // readable JSON that has no list.
    bool json = true;
    bool hasList = false;
    QList<Booking> bookings;
    QList<qsizetype> unreadable;  // positions
    // These run parallel to `unreadable`: entry i of all three describes the same element. An
    // element without a text id still adds an empty id, which keeps the positions aligned.
    QStringList ids, errors;
};

// The reference side of the comparisons. It must stay independent of json::Reader and
// readBookingList, since what it returns is taken as right.
Outcome throughDocument(const QByteArray& body)
{
    Outcome out;
    QJsonObject reply;
    // An empty body leaves `reply` an empty object, so the outcome is json true, hasList false and
    // nothing read. A body of blanks is not empty and does go to the parser.
    if (!body.isEmpty()) {
        const std::optional<QJsonValue> parsed = ApiService::parseJson(body);
        if (!parsed) {
            out.json = false;
            return out;
        }
        // A top-level value that is no object is wrapped under "data". A bare list of bookings
        // therefore gives a reply without "bookings": no list and no bookings, but no parse
        // failure either.
        reply = parsed->isObject() ? parsed->toObject() : QJsonObject{{u"data"_s, *parsed}};
    }
    // A missing member, null or an object all give isArray() false, and toArray() then returns an
    // empty array, so the loop below does not run.
    const QJsonValue list = reply.value(u"bookings"_s);
    out.hasList = list.isArray();
    qsizetype index = 0;
    for (const QJsonValue& item : list.toArray()) {
        try {
            // toObject() turns a number, text, null or list into an empty object, so such elements
            // are not skipped: they reach fromJson and get the error it gives for {}.
            out.bookings.append(Booking::fromJson(item.toObject()));
        } catch (const std::exception&) {
            out.unreadable.append(index);
            // A number id, as in {"id":17}, comes out as an empty text here, because toString()
            // does not convert numbers.
            out.ids.append(item.toObject().value(u"id"_s).toString());
            // current_exception() holds the exception only while this handler runs, so the text
            // has to be taken here.
            out.errors.append(errorText(std::current_exception()));
        }
        // Counts the failed elements as well as the read ones, so a recorded index is the position
        // in the reply's array, not in `bookings`.
        ++index;
    }
    return out;
}

// Brings the result into the same shape as throughDocument's, so that compare can treat both
// alike. slowReads is left out because the reading through the document has no such count; the
// tests check it separately.
Outcome outcomeOf(const BookingListRead& read)
{
    Outcome out;
    out.json = read.json;
    out.hasList = read.hasList;
    out.bookings = read.bookings;
    for (const BookingListRead::Unreadable& u : read.unreadable) {
        out.unreadable.append(u.index);
        out.ids.append(u.id);
        out.errors.append(errorText(u.error));
    }
    return out;
}

// By default a failing QCOMPARE or QVERIFY2 returns from this function only. The test is marked as
// failed, but its caller goes on with the next line.
void compare(const Outcome& actual, const Outcome& expected)
{
    QCOMPARE(actual.json, expected.json);
    QCOMPARE(actual.hasList, expected.hasList);
    // The sizes have to match before the loop, which uses one index for both lists.
    QCOMPARE(actual.bookings.size(), expected.bookings.size());
    for (qsizetype i = 0; i < actual.bookings.size(); ++i)
        QVERIFY2(actual.bookings[i] == expected.bookings[i], qPrintable(u"booking %1 (%2) differs"_s.arg(i).arg(expected.bookings[i].id)));
    QCOMPARE(actual.unreadable, expected.unreadable);
    QCOMPARE(actual.ids, expected.ids);
    QCOMPARE(actual.errors, expected.errors);
}

// What a lean reading keeps of each booking (the calendar's or the approvals queue's), the rest
// left as a new booking has it.
Outcome keptView(Outcome outcome, BookingFields fields)
{
    // `outcome` is this function's own copy, so its bookings can be replaced in place without
    // touching the caller's.
    for (Booking& full : outcome.bookings) {
        // Starts from a default Booking, so whatever is not copied below is equal on both sides of
        // a comparison. A field newly kept by a lean reading is compared with the full one only
        // once it is copied here as well.
        Booking kept;
        kept.id = full.id;
        kept.date = full.date;
        kept.startTime = full.startTime;
        kept.status = full.status;
        kept.companyName = full.companyName;
        // The else branch stands for the queue, the other entry of kLeanReadings. A third reading
        // needs a branch of its own, or its bookings would be cut to the queue's fields.
        if (fields == BookingFields::calendar) {
            kept.duration = full.duration;
            kept.engagementType = full.engagementType;
            kept.kind = full.kind;
            kept.interestArea = full.interestArea;
            kept.expectedAttendees = full.expectedAttendees;
        } else {
            kept.reviewReason = full.reviewReason;
            kept.organizationName = full.organizationName;
            kept.updatedAt = full.updatedAt;
        }
        full = std::move(kept);
    }
    return outcome;
}

// Both list tests loop over this array, so a reading added here is run against every list row and
// the large account.
constexpr BookingFields kLeanReadings[] = {BookingFields::calendar, BookingFields::queue};

// A reading that hands its bookings over one by one, collected as they come (a restart drops what
// came before, as the sink's rule says), with the reading's own result: it must be the reading
// that keeps the list, booking for booking.
Outcome handedOver(const QByteArray& body, BookingFields fields, qsizetype* slowReads)
{
    // The sink's callbacks hold this list by reference, so it is declared before the sink and
    // outlives it.
    QList<Booking> taken;
    // Without the clear in `restart`, a reading that hands over two bookings and then starts over
    // would leave those two in the list twice, and the size check in compare would fail.
    const BookingSink sink{.take = [&taken](Booking&& b) { taken.append(std::move(b)); },
                           .restart = [&taken] { taken.clear(); }};
    const BookingListRead read = readBookingList(body, fields, sink);
    Outcome out = outcomeOf(read);
    // Appends instead of assigning: a booking both kept in the result and handed over would then
    // be there twice and fail the size check.
    out.bookings.append(taken);  // none is kept in the list as well
    *slowReads = read.slowReads;
    return out;
}

// The failure (or none) of a call, as text.
template <typename F>
QString failureOf(F call)
{
    try {
        call();
    } catch (...) {
        // Catches every type of exception, so two calls can be compared by their error text alone,
        // whatever type each of them throws.
        return errorText(std::current_exception());
    }
    return u"<none>"_s;
}

// A booking as the backend sends it, member by member (compact text), patched per row.
using Members = QList<std::pair<QByteArray, QByteArray>>;

// The values are raw JSON text: a text carries its own quotes, while 3, null and true stand bare.
// That lets a row put in any value, even malformed text. A list of pairs keeps the order of the
// members, which a hash would not.
Members fullBooking()
{
    return {
        {"id", R"("cm7k2x9bq000001")"},
        {"date", R"("2025-03-10T00:00:00.000Z")"},
        {"endDate", R"("2025-03-12T00:00:00.000Z")"},
        {"startTime", R"("09:00")"},
        {"endTime", R"("17:00")"},
        {"duration", R"("FOUR_HOURS")"},
        {"status", R"("UNDER_REVIEW")"},
        {"reviewReason", R"("NEW")"},
        {"kind", R"("ENGAGEMENT")"},
        {"eventName", "null"},
        {"totalDays", "3"},
        {"bufferBefore", "1"},
        {"bufferAfter", "1"},
        {"prepStartDate", "null"},
        {"eventDates", R"(["2025-03-10T00:00:00.000Z","2025-03-11T00:00:00.000Z"])"},
        {"engagementType", R"("INNOVATION_EXCHANGE")"},
        {"requesterName", R"("Ana Lima")"},
        {"employeeId", R"("E123456")"},
        {"vertical", R"("BFSI")"},
        {"organizationName", R"("Acme Bank")"},
        {"organizationType", R"("PARTNER")"},
        {"organizationTypeOther", "null"},
        {"organizationDescription", R"("Acme Bank is a leading company in its market.")"},
        {"objectiveInterest", R"("Explore automation.")"},
        {"targetAudience", R"(["EXECUTIVES","TECHNICAL_TEAM"])"},
        {"demoSelections", R"(["robotics","digital-twin"])"},
        {"techDomains", R"(["AI","CLOUD"])"},
        {"areaBrief", R"({"BUSINESS":{"goal":"Pipeline"}})"},
        {"qarnAccount", "null"},
        {"budgetSubmittedAt", "null"},
        {"fitAssessments", R"([{"id":"fit1","totalScore":21,"verdict":"READY","canProceed":true,"createdAt":"2025-02-01T10:11:12.123Z"}])"},
        {"questionnaireAnswers", R"({"q1":"yes","q2":3})"},
        {"requiresAlignmentCall", "true"},
        {"accountName", R"("Acme Bank")"},
        {"companyName", R"("Acme Bank")"},
        {"companySector", R"("Finance")"},
        {"companyVertical", "null"},
        {"companySize", R"("1000+")"},
        {"contactName", R"("Bruno Costa")"},
        {"contactEmail", R"("contact1@example.com")"},
        {"contactPhone", R"("+55 11 5555-0100")"},
        {"contactPosition", R"("Director")"},
        {"venue", "null"},
        {"expectedAttendees", "12"},
        {"overallTheme", "null"},
        {"lastInnovationDay", "null"},
        {"eventType", "null"},
        {"partnerName", "null"},
        {"dealStatus", R"("QARN")"},
        {"attachHeadApproval", "false"},
        {"attachments", "[]"},
        {"approvedAt", "null"},
        {"approvedById", "null"},
        {"rejectionReason", "null"},
        {"cancelledById", "null"},
        {"interestArea", R"("Automation")"},
        {"attendees", R"([{"id":"a1","shortCode":"K12","name":"Carla Souza","email":"v1@example.com","role":"CTO","position":null}])"},
        {"createdById", R"("cmusr7")"},
        {"createdAt", R"("2025-02-01T08:00:00.000Z")"},
        {"updatedAt", R"("2025-02-20T17:45:00.500+02:00")"},
    };
}

QByteArray textOf(const Members& members)
{
    QByteArray out = "{";
    for (const auto& [key, value] : members) {
        // The text starts as "{", so a size above 1 means that a member has been written and a
        // comma is due. No members at all gives "{}".
        if (out.size() > 1) out += ',';
        out += '"' + key + "\":" + value;
    }
    return out + '}';
}

// The full booking with `key` set to `value` (added at the end when absent; removed when null).
QByteArray patched(const QByteArray& key, const std::optional<QByteArray>& value)
{
    Members members = fullBooking();
    const auto at = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == key; });
    if (!value) {
        // Erasing end() is undefined, so removing a key that the booking does not have leaves it
        // as it was.
        if (at != members.end()) members.erase(at);
    } else if (at != members.end()) {
        at->second = *value;
    } else {
        // Used for names that fullBooking lacks, such as "future" and "businessGoal", which become
        // the last member of the object.
        members.append({key, *value});
    }
    return textOf(members);
}

// Elements are joined as they stand, so they need not be objects or even valid JSON: listOf({"5",
// "null"}) gives {"bookings":[5,null]}.
QByteArray listOf(const QList<QByteArray>& elements) { return "{\"bookings\":[" + elements.join(',') + "]}"; }

// Numbers as doubles (what QJsonValue::toDouble gives, and what the decoders read): QJsonDocument
// keeps whole numbers as 64-bit integers, which compare unequal to the same double.
QJsonValue asDoubles(const QJsonValue& v)
{
    // isDouble() is true for whole numbers held as integers too, so this rewrites them all.
    // 1234567890123456789 becomes 1234567890123456768, the nearest double, whichever side it came
    // from.
    if (v.isDouble()) return v.toDouble();
    if (v.isArray()) {
        QJsonArray out;
        for (const QJsonValue& e : v.toArray()) out.append(asDoubles(e));
        return out;
    }
    if (v.isObject()) {
        QJsonObject out;
        const QJsonObject o = v.toObject();
        // Rebuilds the object with its values converted, as a whole number may sit at any depth.
        for (auto it = o.begin(); it != o.end(); ++it) out.insert(it.key(), asDoubles(it.value()));
        return out;
    }
    return v;
}

// nested(3) is [[[]]]: `depth` counts the innermost, empty array too.
QByteArray nested(int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); }

}  // namespace

class TstBookingList : public QObject {
    Q_OBJECT

private slots:
    void readerReadsAsTheDocument_data();
    void readerReadsAsTheDocument();
    void listsReadAsBefore_data();
    void listsReadAsBefore();
    void aLargeAccountReadsAsBefore();

private:
    // Kept out of the slots section, because Qt Test runs the private slots as tests.
    void addListRow(const char* name, const QByteArray& body, bool fast);
};

// Each text: the reader's value and QJsonDocument's are equal, or the reader refuses it (where
// QJsonDocument refuses it too, or is more lenient: then the list reader falls back to it).
void TstBookingList::readerReadsAsTheDocument_data()
{
    // The order of the columns is the order of the values streamed into each row, and their names
    // and types must match the QFETCH lines of the test.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expect");  // "same", "both refuse", "reader refuses"
    const QString same = u"same"_s, both = u"both refuse"_s, stricter = u"reader refuses"_s;
    QTest::newRow("object") << QByteArray(R"( {"a":1,"b":[true,false,null],"c":{"d":"e"}} )") << same;
    QTest::newRow("empty containers") << QByteArray(R"({"a":{},"b":[],"":""})") << same;
    QTest::newRow("escapes") << QByteArray(R"(["\"\\\/\b\f\n\r\t","A\u00e9\u4E2D"])") << same;
    QTest::newRow("surrogate pair") << QByteArray(R"(["\ud83d\ude00 smile"])") << same;
    // Halves of a pair without their partner, the last text holding two in the wrong order. Both
    // sides must keep them as single UTF-16 units rather than refuse or replace them.
    QTest::newRow("lone surrogates kept") << QByteArray(R"(["\ud800","\udc00x","\ude00\ud83d"])") << same;
    QTest::newRow("raw UTF-8") << QByteArray("[\"S\xC3\xA3o Paulo \xE4\xB8\xAD \xF0\x9F\x98\x80\"]") << same;
    QTest::newRow("noncharacter") << QByteArray("[\"\xEF\xBF\xBE\xEF\xBF\xBF\"]") << same;
    QTest::newRow("control characters as they stand") << QByteArray("[\"a\x01\x1f\tb\"]") << same;
    QTest::newRow("numbers") << QByteArray("[0,-0,-0.0,1.5,-2.25e3,1E2,123456789012345,1234567890123456789,12345678901234567890,1e308,4.9e-300]")
                             << same;
    // The last value wins on both sides: "a" is 2, and the inner "c" is the list [3].
    QTest::newRow("duplicate names") << QByteArray(R"({"a":1,"a":2,"b":{"c":1,"c":[3]}})") << same;
    QTest::newRow("escaped names") << QByteArray(R"({"\u0061":1,"a\"b":2})") << same;
    // Exactly at the limit, and still read. The last row, one level deeper, must be refused, so
    // the two rows together fix where the limit lies.
    QTest::newRow("deep but allowed") << nested(json::Reader::kMaxDepth) << same;

    QTest::newRow("empty") << QByteArray() << both;
    QTest::newRow("blank") << QByteArray(" \n") << both;
    QTest::newRow("truncated object") << QByteArray(R"({"a":)") << both;
    QTest::newRow("truncated string") << QByteArray(R"({"a":"abc)") << both;
    QTest::newRow("truncated escape") << QByteArray(R"(["\u12)") << both;
    QTest::newRow("trailing comma") << QByteArray(R"({"a":1,})") << both;
    QTest::newRow("missing comma") << QByteArray("[1 2]") << both;
    QTest::newRow("garbage after") << QByteArray("{} x") << both;
    QTest::newRow("bad literal") << QByteArray("[nul]") << both;
    QTest::newRow("bad hex") << QByteArray(R"(["\u12G4"])") << both;
    QTest::newRow("overlong UTF-8") << QByteArray("[\"\xC0\x80\"]") << both;
    // ED A0 80 would encode U+D800. A surrogate is kept when written as an escape but refused as
    // raw UTF-8.
    QTest::newRow("UTF-8 surrogate") << QByteArray("[\"\xED\xA0\x80\"]") << both;
    // These bytes would encode U+110000, the first value past the end of Unicode.
    QTest::newRow("beyond U+10FFFF") << QByteArray("[\"\xF4\x90\x80\x80\"]") << both;
    QTest::newRow("stray continuation") << QByteArray("[\"\x80\"]") << both;
    // E4 announces three bytes, but the closing quote comes where the third should be.
    QTest::newRow("cut sequence") << QByteArray("[\"\xE4\xB8\"]") << both;
    QTest::newRow("too deep for both") << nested(3000) << both;
    QTest::newRow("lone minus") << QByteArray("[-]") << both;

    QTest::newRow("unknown escape") << QByteArray(R"(["\a"])") << stricter;
    QTest::newRow("fraction without digits") << QByteArray("[1.]") << stricter;
    QTest::newRow("leading zeros") << QByteArray("[01]") << both;
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[1]") << stricter;
    QTest::newRow("deeper than the reader takes") << nested(json::Reader::kMaxDepth + 1) << stricter;
}

void TstBookingList::readerReadsAsTheDocument()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expect);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    // The document's verdict is taken from the parse error, so that a refused text is told apart
    // from an empty container.
    const bool documentReads = error.error == QJsonParseError::NoError;
    QJsonValue value;
    bool readerReads = true;
    try {
        json::Reader reader(text);
        value = reader.readValue();
        // Reading one value does not settle what follows it. For "{} x" the refusal must have come
        // by the time finish() returns.
        reader.finish();
    } catch (const json::Reader::Error& e) {
        readerReads = false;
        // The offset may equal the size, as a truncated text can fail at its very end. For the
        // empty text only 0 passes.
        QVERIFY(e.offset() >= 0 && e.offset() <= text.size());
    }
    if (expect == u"same") {
        QVERIFY(documentReads);
        QVERIFY(readerReads);
        // Handles only an object or a list at the top level, which is what the "same" rows hold. A
        // bare value there would be compared with an empty array.
        QCOMPARE(asDoubles(value), asDoubles(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array())));
    } else {
        QVERIFY(!readerReads);
        // Exact in both directions: "both refuse" needs the document to fail, "reader refuses"
        // needs it to succeed. A QJsonDocument that became stricter or more lenient on one of
        // these texts would show up here.
        QCOMPARE(documentReads, expect == u"reader refuses");
    }
}

void TstBookingList::addListRow(const char* name, const QByteArray& body, bool fast)
{
    QTest::newRow(name) << body << fast;
}

// Each reply: readBookingList gives what the reading through QJsonDocument gave, element by
// element; `fast`: every booking was read by the reader itself (none fell back to fromJson).
void TstBookingList::listsReadAsBefore_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("fast");
    const QByteArray full = textOf(fullBooking());
    // Just the members a booking cannot do without: the patches that remove one of them or make it
    // null expect a fallback, while null or missing optional ones, such as `duration`, do not.
    const QByteArray minimal =
        R"({"id":"m1","date":"2025-03-10","startTime":"09:00","createdAt":"2025-03-01T12:00:00Z","updatedAt":"2025-03-02T08:30:00Z"})";

    addListRow("full and minimal", listOf({full, minimal, full}), true);
    addListRow("blanks everywhere", "\n { \"bookings\" : [ " + minimal + " , " + full + " ] , \"total\" : 2 } \n", true);
    addListRow("empty list", R"({"bookings":[]})", true);
    addListRow("other members around the list", R"({"page":{"n":1,"of":[1,2]},"bookings":[)" + minimal + R"(],"x":"\u00e9"})", true);

    // Members of odd types, sizes and texts.
    struct Patch {
        const char* name;
        QByteArray key;
        // nullopt removes the member, while the text "null" keeps it with a JSON null. The rows
        // "duration null" and "duration missing" differ in just this.
        std::optional<QByteArray> value;
        // The only expectation a row states. What the booking or the error looks like comes from
        // throughDocument, so a new row needs no expected value.
        bool fast;
    };
    // Neighbouring rows mark where the reader stops deciding alone. For `totalDays`, 2147483647
    // and 2.0e0 are read directly, while 2147483648 and 1.5 fall back. A fit's `totalScore` has
    // wider bounds: 1e300 and -7.9 are both read directly.
    const QList<Patch> patches{
        {"missing id", "id", std::nullopt, false},
        {"number id", "id", "17", false},
        {"missing date", "date", std::nullopt, false},
        {"date not a date", "date", R"("10/03/2025")", false},
        {"date a number", "date", "20250310", false},
        {"date out of the calendar", "date", R"("2025-02-30")", false},
        {"date with an offset", "date", R"("2025-03-10T23:30:00-03:30")", true},
        {"date local", "date", R"("2025-03-10 08:00")", true},
        {"date escaped", "date", R"("2025\u002d03-10")", true},
        {"missing start", "startTime", std::nullopt, false},
        {"missing created", "createdAt", std::nullopt, false},
        {"updated null", "updatedAt", "null", false},
        {"end date null", "endDate", "null", true},
        {"end date a list", "endDate", "[]", false},
        {"end time a number", "endTime", "5", false},
        {"total days a fraction", "totalDays", "1.5", false},
        {"total days huge", "totalDays", "10000000000", false},
        {"total days beyond a double", "totalDays", "1e400", false},
        {"total days a text", "totalDays", R"("3")", false},
        {"total days minus zero", "totalDays", "-0", true},
        {"total days as a decimal", "totalDays", "2.0e0", true},
        {"total days at int's limit", "totalDays", "2147483647", true},
        {"total days past int's limit", "totalDays", "2147483648", false},
        {"buffer null", "bufferBefore", "null", true},
        {"attendees expected negative", "expectedAttendees", "-5", true},
        {"status unknown", "status", R"("ARCHIVED")", true},
        {"status a number", "status", "5", true},
        {"status escaped", "status", R"("APPR\u004FVED")", true},
        {"duration null", "duration", "null", true},
        {"duration missing", "duration", std::nullopt, true},
        {"review reason null", "reviewReason", "null", true},
        {"review reason a number", "reviewReason", "5", false},
        {"company null", "companyName", "null", true},
        {"company a list", "companyName", R"(["Acme"])", false},
        {"organization a number", "organizationName", "5", false},
        {"start time escaped", "startTime", R"("09\u003a00")", true},
        {"kind null", "kind", "null", true},
        {"kind a number", "kind", "5", false},
        {"engagement type a number", "engagementType", "5", false},
        {"engagement type unknown", "engagementType", R"("GALA")", true},
        {"vertical a number", "vertical", "5", true},
        {"vertical a list", "vertical", R"(["BFSI"])", true},
        {"organization type unknown", "organizationType", R"("ALIEN")", true},
        {"audience a text", "targetAudience", R"("EXECUTIVES")", false},
        {"audience of odd names", "targetAudience", R"([1,"EXECUTIVES",null,"NOBODY"])", true},
        {"demos of numbers", "demoSelections", R"(["a",1,true,null,2.5])", false},
        {"demos an object", "demoSelections", R"({"a":1})", false},
        {"domains a text", "techDomains", R"("AI")", true},
        {"domains of numbers", "techDomains", "[1]", false},
        {"brief a list", "areaBrief", "[1,2]", true},
        {"brief deep", "areaBrief", R"({"a":{"b":{"c":[1,{"d":null}]}}})", true},
        {"fits empty", "fitAssessments", "[]", true},
        {"fits of a number", "fitAssessments", "[5]", false},
        {"fits a text", "fitAssessments", R"("x")", true},
        {"fit without id", "fitAssessments", R"([{"totalScore":3}])", false},
        {"fit with a number id", "fitAssessments", R"([{"id":1}])", false},
        {"fit score huge", "fitAssessments", R"([{"id":"f","totalScore":1e300}])", true},
        {"fit score negative huge", "fitAssessments", R"([{"id":"f","totalScore":-1e300}])", true},
        {"fit score a fraction", "fitAssessments", R"([{"id":"f","totalScore":-7.9}])", true},
        {"fit score a text", "fitAssessments", R"([{"id":"f","totalScore":"7"}])", false},
        {"fit date bad", "fitAssessments", R"([{"id":"f","createdAt":"yesterday"}])", true},
        {"fit date a number", "fitAssessments", R"([{"id":"f","createdAt":5}])", false},
        {"fit second odd", "fitAssessments", R"([{"id":"f"},5,"x"])", true},
        {"fit named twice", "fitAssessments", R"([{"id":"f","verdict":"A","verdict":"B"}])", false},
        {"answers a list", "questionnaireAnswers", "[]", false},
        {"answers null", "questionnaireAnswers", "null", true},
        {"alignment a text", "requiresAlignmentCall", R"("yes")", false},
        {"account null", "accountName", "null", true},
        {"attachments of numbers", "attachments", "[1]", false},
        {"attendees an object", "attendees", "{}", false},
        {"attendee a number", "attendees", "[5]", false},
        {"attendee without email", "attendees", R"([{"id":"a","name":"n"}])", false},
        {"attendee with odd members", "attendees", R"([{"id":"a","name":"n","email":"e","x":[{}],"role":null}])", true},
        {"approver a number", "approvedById", "5", false},
        {"texts with escapes", "requesterName", R"("Caf\u00e9 \ud83d\ude00 \"quoted\"\n\t\\")", true},
        {"text with a lone surrogate", "requesterName", R"("\udc00 alone")", true},
        {"raw UTF-8 text", "organizationName", "\"S\xC3\xA3o Paulo \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x8E\x89\"", true},
        {"empty text", "contactName", R"("")", true},
        {"huge text", "businessGoal", '"' + QByteArray(200000, 'x') + '"', true},
        {"unknown member, deep", "future", nested(40), true},
        // What only QJsonDocument decides: the whole reply is read through it.
        {"unknown member, beyond a double", "future", "1e999", false},
        {"unknown member, deeper than the reader takes", "future", nested(300), false},
        {"unknown member, an unknown escape", "future", R"("\q")", false},
    };
    // The patched booking stands between two minimal ones, so a row also shows that reading
    // resumes correctly after it. If it is unreadable, its recorded position must be 1.
    for (const Patch& p : patches) addListRow(p.name, listOf({minimal, patched(p.key, p.value), minimal}), p.fast);

    // Names given twice or with escapes: QJsonDocument keeps the last, fromJson decides.
    addListRow("id named twice", listOf({full.chopped(1) + R"(,"id":"second"})"}), false);
    // chopped(1) takes off the closing brace, and the added text closes the object again. With the
    // 3 already in the full booking, `totalDays` appears three times, and the last one, 2, counts.
    addListRow("total days twice, first odd", listOf({full.chopped(1) + R"(,"totalDays":"x","totalDays":2})"}), false);
    addListRow("escaped name", listOf({R"({"\u0069d":"esc","date":"2025-03-10","startTime":"09:00","createdAt":"2025-03-01T12:00:00Z","updatedAt":"2025-03-02T08:30:00Z"})"}), false);
    // Stays fast, unlike a repeated `id`: "zz" is no member of a booking, so which of its values
    // wins does not matter.
    addListRow("unknown name twice", listOf({full.chopped(1) + R"(,"zz":1,"zz":[2]})"}), true);

    // Elements that are no objects.
    addListRow("elements no objects", listOf({"5", minimal, "null", R"("x")", "[]", full}), true);
    // The list itself.
    addListRow("no list", R"({"total":0})", true);
    addListRow("list null", R"({"bookings":null})", true);
    addListRow("list an object", R"({"bookings":{"0":{}}})", true);
    // The last list wins, so the booking in the first one must not appear in the result.
    addListRow("list twice", R"({"bookings":[)" + minimal + R"(],"bookings":[]})", false);
    addListRow("bare list", "[" + minimal + "]", false);
    addListRow("bare text", R"("bookings")", false);
    // Fast, because an empty body counts as a reply without a list, while the blank body below is
    // expected not to be.
    addListRow("empty body", "", true);

    // Text that is no JSON, or only QJsonDocument's.
    addListRow("blank body", "  ", false);
    // The text ends in "}]}", so dropping three characters cuts the last booking's brace, the
    // list's bracket and the reply's brace.
    addListRow("truncated", listOf({full, minimal}).chopped(3), false);
    addListRow("truncated inside a booking", listOf({full}).left(400), false);
    // C3 needs a continuation byte after it, and 28 is a plain opening parenthesis.
    addListRow("invalid UTF-8 in a booking", listOf({patched("requesterName", "\"Ana \xC3\x28\"")}), false);
    addListRow("invalid UTF-8 in an unknown member", listOf({patched("future", "\"\xF5\x80\x80\x80\"")}), false);
    addListRow("overlong UTF-8", listOf({patched("requesterName", "\"\xE0\x80\xAF\"")}), false);
    // The patch with 300 levels is too deep for the reader alone; 2000 is too deep for
    // QJsonDocument as well, so here the whole reply fails.
    addListRow("too deep for both", listOf({patched("future", nested(2000))}), false);
    addListRow("garbage after", listOf({minimal}) + "}", false);
    addListRow("missing comma", R"({"bookings":[)" + minimal + minimal + "]}", false);
    addListRow("byte order mark", "\xEF\xBB\xBF" + listOf({minimal}), false);
}

void TstBookingList::listsReadAsBefore()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, fast);
    const BookingListRead read = readBookingList(body);
    compare(outcomeOf(read), throughDocument(body));
    // A row that is not fast passes in three ways: some booking fell back, the text was no JSON,
    // or no element was read at all. The bare list needs the third, being valid JSON without any
    // "bookings".
    if (fast) QCOMPARE(read.slowReads, 0);
    else QVERIFY(read.slowReads > 0 || !read.json || read.bookings.size() + read.unreadable.size() == 0);

    // The strict readers fail as before: the approvals queue (a missing list reads as empty,
    // each element through fromJson) and the calendar and agenda (json::requiredList and
    // json::objectList).
    const std::optional<QJsonValue> parsed = body.isEmpty() ? std::optional<QJsonValue>(QJsonObject()) : ApiService::parseJson(body);
    // For a reply that did not parse, the empty object is only a placeholder: `before` throws
    // before `decode` can look at it.
    const QJsonObject reply = !parsed ? QJsonObject() : parsed->isObject() ? parsed->toObject() : QJsonObject{{u"data"_s, *parsed}};
    // Replays an old reader: an unparsable reply fails first, then `decode` runs, and its first
    // exception becomes the text to compare.
    const auto before = [&](auto decode) {
        return failureOf([&] {
            if (!parsed) ApiService::throwInvalidResponse();
            decode();
        });
    };
    // takeAll runs on a copy here and below, so `read` is still whole for the later checks. The
    // old loop stops at the first element that fails, so takeAll has to report that element's
    // error and no later one.
    QCOMPARE(failureOf([&] { BookingListRead(read).takeAll(BookingListRead::Rule::listOptional); }), before([&] {
                 for (const QJsonValue v : reply.value(u"bookings"_s).toArray()) Booking::fromJson(v.toObject());
             }));
    QCOMPARE(failureOf([&] { BookingListRead(read).takeAll(BookingListRead::Rule::listRequired); }), before([&] {
                 json::objectList<Booking>(json::requiredList(reply, "bookings"_L1), "bookings"_L1, &Booking::fromJson);
             }));
    // complete() has to say in advance whether takeAll under the same rule would succeed, so it
    // must be true exactly when no failure comes back.
    QCOMPARE(read.complete(BookingListRead::Rule::listRequired),
             failureOf([&] { BookingListRead(read).takeAll(BookingListRead::Rule::listRequired); }) == u"<none>"_s);

    // The lean readings (the calendar's, the approvals queue's): the same bookings read and fail,
    // with the same errors and the same list failure, and each keeps what its reader uses exactly
    // as the whole reading has it.
    for (const BookingFields fields : kLeanReadings) {
        const BookingListRead lean = readBookingList(body, fields);
        // Both sides go through keptView, since the reference reads whole bookings and the lean
        // reading does not fill the rest.
        compare(keptView(outcomeOf(lean), fields), keptView(throughDocument(body), fields));
        // A lean reading must fall back as often as the full one, even for a member it does not
        // keep: a `totalDays` of 1.5 costs the queue's reading a slow read too.
        QCOMPARE(lean.slowReads, read.slowReads);
        QCOMPARE(failureOf([&] { BookingListRead(lean).takeAll(BookingListRead::Rule::listRequired); }),
                 failureOf([&] { BookingListRead(read).takeAll(BookingListRead::Rule::listRequired); }));
        // Handed over one by one (the queue's way), also where the reading starts over part of the
        // way through: the same bookings, once each, in the same order.
        qsizetype slowReads = -1;
        // Needs no keptView, as both sides come from the same lean fields. The count starts at -1,
        // which no reading can return, so one left unset would fail the check below.
        compare(handedOver(body, fields, &slowReads), outcomeOf(lean));
        QCOMPARE(slowReads, lean.slowReads);
    }
}

// The stand-in's large account: 10,000 bookings of every status, kind and type, all read by the
// reader itself, each exactly as fromJson reads it.
void TstBookingList::aLargeAccountReadsAsBefore()
{
    standin::StandInBackend backend;
    // A fixed day instead of the current one, so the generated bookings do not depend on when the
    // test runs.
    const QDate today(2026, 5, 13);
    standin::generateDemoData(backend, standin::clientDemoCatalogue(), 3, today);
    standin::generateManyBookings(backend, standin::clientDemoCatalogue(), 10000, 3, today);
    QJsonArray list;
    for (const QJsonObject& booking : backend.data().bookings.all()) list.append(booking);
    // Guards against a comparison that passes because little was generated. The count may be
    // higher than 10,000, as the demo data is put into the same backend first.
    QVERIFY(list.size() >= 10000);
    // The indented form puts line breaks and blanks between the tokens, which the reader must skip
    // without falling back.
    for (const auto format : {QJsonDocument::Compact, QJsonDocument::Indented}) {
        const QByteArray body = QJsonDocument(QJsonObject{{u"bookings"_s, list}}).toJson(format);
        const BookingListRead read = readBookingList(body);
        QCOMPARE(read.slowReads, 0);
        // As many bookings as elements, so none of them was unreadable.
        QCOMPARE(read.bookings.size(), list.size());
        compare(outcomeOf(read), throughDocument(body));
        for (const BookingFields fields : kLeanReadings) {
            const BookingListRead lean = readBookingList(body, fields);
            QCOMPARE(lean.slowReads, 0);
            // The full reading was compared with the document just above, so it serves as the
            // reference here and the large body need not be parsed through QJsonDocument again for
            // each lean reading.
            compare(keptView(outcomeOf(lean), fields), keptView(outcomeOf(read), fields));
            qsizetype slowReads = -1;
            compare(handedOver(body, fields, &slowReads), outcomeOf(lean));
        }
    }
}

// The Q_OBJECT class is defined in a .cpp file, so moc's output has to be included after it, as
// the next line does; without it the class's meta-object would be missing at link time.
ORVO_TEST_GUILESS_MAIN(TstBookingList)
#include "tst_booking_list.moc"
