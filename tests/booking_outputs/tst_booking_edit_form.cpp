// The one-screen edit form's state: filling from a booking, the PATCH body it sends, and the field
// rules (the e-mail pattern compiled by Qt's regular expressions).

#include "booking_outputs/booking_edit_form.h"
#include "bookings/booking.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

using namespace orvo;
using namespace Qt::StringLiterals;

namespace {

// Builds bookings from small JSON fragments and checks what the edit form makes of them: the
// fields it fills, the body it would send, the limit on added attendees and the rules that accept
// or refuse input. Where a test starts from a booking, data goes from the fragment through
// Booking::fromJson and BookingEditForm::fromBooking to body() or a rule. Table-driven tests take
// their rows from the matching _data method, whose column names and types must agree with the
// QFETCH lines. The tests share no state, so each can run alone.
Booking booking(const char* extra)
{
    QJsonObject json{{u"id"_s, u"bk1"_s},
                     {u"date"_s, u"2025-03-14"_s},
                     {u"startTime"_s, u"14:00"_s},
                     {u"createdAt"_s, u"2025-01-01T00:00:00Z"_s},
                     {u"updatedAt"_s, u"2025-01-01T00:00:00Z"_s}};
    // Malformed text parses to a null document and so to an empty object: a typing error in a
    // fragment raises no error here and leaves just the defaults above.
    const QJsonObject more = QJsonDocument::fromJson(extra).object();
    // insert replaces the value of a key already present, so a fragment can override a default
    // such as date as well as add fields.
    for (auto it = more.begin(); it != more.end(); ++it) json.insert(it.key(), it.value());
    return Booking::fromJson(json);
}

}  // namespace

class TstBookingEditForm : public QObject {
    Q_OBJECT

private slots:
    void body_data();
    void body();
    void fillsFromBooking();
    void attendeeLimit();
    void answersComplete();
    void email_data();
    void email();
    void baseInformation_data();
    void baseInformation();
    void audienceLabels();
};

void TstBookingEditForm::body_data()
{
    QTest::addColumn<QByteArray>("bookingJson");
    QTest::addColumn<QByteArray>("expected");

    // What does not apply is left out rather than sent as null: the specified type because the
    // type is PROSPECT, the description because it is blank, q1 because a visit has no
    // questionnaire. The trimmed "Acme" also fills companyName and accountName, and
    // expectedAttendees is 1 with no attendees listed.
    QTest::newRow("visit: no questionnaire, no attendees")
        << QByteArray(R"({"engagementType":"ORVO_VISIT","requesterName":" Ana ","employeeId":"E1","vertical":"BFSI",
                          "organizationName":" Acme ","organizationType":"PROSPECT","organizationTypeOther":"left",
                          "organizationDescription":"  ","targetAudience":["EXECUTIVES"],"questionnaireAnswers":{"q1":"x"}})")
        << QByteArray(R"({"engagementType":"ORVO_VISIT","requesterName":"Ana","employeeId":"E1","vertical":"BFSI","organizationName":"Acme","organizationType":"PROSPECT","targetAudience":["EXECUTIVES"],"requiresAlignmentCall":false,"expectedAttendees":1,"companyName":"Acme","accountName":"Acme"})");
    // Trimming stops at the answers: " Guild " and " learn " lose their blanks while q1 keeps " a
    // ". The keys q9 and abc are dropped, and this type turns requiresAlignmentCall on.
    QTest::newRow("hackathon: exactly q1..q5, answers as typed")
        << QByteArray(R"({"engagementType":"HACKATHON","requesterName":"Ana","employeeId":"E1","vertical":"CMT",
                          "organizationName":"Acme","organizationType":"OTHER","organizationTypeOther":" Guild ",
                          "objectiveInterest":" learn ",
                          "questionnaireAnswers":{"q1":" a ","q2":"b","q3":"c","q4":"d","q5":"e","q9":"no","abc":"no"}})")
        << QByteArray(R"({"engagementType":"HACKATHON","requesterName":"Ana","employeeId":"E1","vertical":"CMT","organizationName":"Acme","organizationType":"OTHER","organizationTypeOther":"Guild","objectiveInterest":"learn","targetAudience":[],"questionnaireAnswers":{"q1":" a ","q2":"b","q3":"c","q4":"d","q5":"e"},"requiresAlignmentCall":true,"expectedAttendees":1,"companyName":"Acme","accountName":"Acme"})");
    // A booking without a type is sent as ORVO_VISIT, and companyName stands in for the absent
    // organizationName. Attendees lose their id, and a blank role or absent position becomes an
    // explicit null.
    QTest::newRow("no type, company name only, attendees with blank role")
        << QByteArray(R"({"companyName":"Beta","attendees":[{"id":"a1","name":" Bo ","email":" bo@x.io ","role":"  "},
                          {"id":"a2","name":"Cy","email":"cy@x.io","role":"Lead","position":"CTO"}]})")
        << QByteArray(R"({"engagementType":"ORVO_VISIT","requesterName":"","employeeId":"","vertical":"","organizationName":"Beta","organizationType":"","targetAudience":[],"requiresAlignmentCall":false,"attendees":[{"email":"bo@x.io","name":"Bo","position":null,"role":null},{"email":"cy@x.io","name":"Cy","position":"CTO","role":"Lead"}],"expectedAttendees":2,"companyName":"Beta","accountName":"Beta"})");
}

void TstBookingEditForm::body()
{
    QFETCH(QByteArray, bookingJson);
    QFETCH(QByteArray, expected);
    const BookingEditForm form = BookingEditForm::fromBooking(booking(bookingJson.constData()));
    // The comparison is on the serialized bytes, so key order and spacing count as much as the
    // values: reordering the keys in body() breaks every row.
    QCOMPARE(form.body().toJson(), expected);
}

void TstBookingEditForm::fillsFromBooking()
{
    BookingEditForm form = BookingEditForm::fromBooking(
        booking(R"({"engagementType":"INNOVATION_EXCHANGE","organizationType":"OTHER","organizationTypeOther":"Guild",
                    "questionnaireAnswers":{"q2":7,"q3":true}})"));
    QVERIFY(form.questionnaireRequired());
    // All five keys exist although the booking answered two, so the form has an entry to edit for
    // each question.
    QCOMPARE(form.answers.keys(), (QStringList{u"q1"_s, u"q2"_s, u"q3"_s, u"q4"_s, u"q5"_s}));
    // Answers are held as text, whatever JSON type the booking had: the number 7 becomes "7" and
    // the boolean becomes "true".
    QCOMPARE(form.answers.value(u"q2"_s), u"7"_s);
    QCOMPARE(form.answers.value(u"q3"_s), u"true"_s);
    QVERIFY(form.otherTypeShown());
    // Changing the type away from OTHER drops the specified type from the body.
    form.organizationType = u"PARTNER"_s;
    QVERIFY(!form.otherTypeShown());
    QVERIFY(!form.body().contains(u"organizationTypeOther"_s));
}

void TstBookingEditForm::attendeeLimit()
{
    BookingEditForm form;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(form.canAddAttendee());
        form.attendees.append(AttendeeFields());
    }
    // Three is the limit for adding. Removing one below brings the count to two and opens the
    // place again.
    QVERIFY(!form.canAddAttendee());
    form.attendees.removeAt(1);
    QVERIFY(form.canAddAttendee());
    // More than three from the booking are all kept.
    const BookingEditForm many = BookingEditForm::fromBooking(booking(
        R"({"attendees":[{"id":"1","name":"a","email":"a@x.io"},{"id":"2","name":"b","email":"b@x.io"},
                         {"id":"3","name":"c","email":"c@x.io"},{"id":"4","name":"d","email":"d@x.io"}]})"));
    // The limit governs adding, not loading: cutting the list to three here would drop a stored
    // attendee from the next body.
    QCOMPARE(many.attendees.size(), 4);
    QVERIFY(!many.canAddAttendee());
    QCOMPARE(many.body().value(u"expectedAttendees"_s).toInt(), 4);
}

void TstBookingEditForm::answersComplete()
{
    BookingEditForm form = BookingEditForm::fromBooking(booking(R"({"engagementType":"HACKATHON"})"));
    QVERIFY(!form.answersComplete());
    // Writing through the iterator fills the five entries that fromBooking created, without adding
    // keys.
    for (auto it = form.answers.begin(); it != form.answers.end(); ++it) it.value() = u"ok"_s;
    QVERIFY(form.answersComplete());
    // Blanks do not count as an answer, even though body() sends answers untrimmed.
    form.answers[u"q4"_s] = u"   "_s;
    QVERIFY(!form.answersComplete());
}

void TstBookingEditForm::email_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << u"ana@orvo.com"_s << true;
    QTest::newRow("dots and hyphens") << u"ana.maria-s@mail.orvo-labs.com.br"_s << true;
    QTest::newRow("underscore") << u"a_b@x_y.io"_s << true;
    QTest::newRow("no @") << u"ana.orvo.com"_s << false;
    QTest::newRow("no dot after @") << u"ana@orvo"_s << false;
    // The last label needs at least two characters, so "c" fails where "io" in the row above
    // passes.
    QTest::newRow("one-letter last label") << u"ana@orvo.c"_s << false;
    QTest::newRow("plus sign") << u"ana+x@orvo.com"_s << false;
    // The rule does not trim, whereas body() trims an attendee's e-mail before sending it.
    QTest::newRow("blank around (checked as typed)") << u" ana@orvo.com"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TstBookingEditForm::email()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(EditFormRules::isValidEmail(text), valid);
    // The pattern as first written does not compile in Qt: "[\w-\.]" is a range PCRE refuses.
    QVERIFY(!QRegularExpression(uR"(^[\w-\.]+@([\w-]+\.)+[\w-]{2,}$)"_s).isValid());
}

void TstBookingEditForm::baseInformation_data()
{
    QTest::addColumn<QByteArray>("bookingJson");
    // Holds the positions in the attendee list whose fields are to be validated; an empty list
    // leaves attendees out of the verdict.
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<bool>("valid");
    // The base fields are all valid and the sole attendee has the e-mail "bad", so the two rows
    // using this text differ just in whether index 0 is checked.
    const QByteArray complete = R"({"requesterName":"Ana","employeeId":"E1","vertical":"BFSI","organizationName":"Acme",
                                    "organizationType":"PROSPECT","attendees":[{"id":"1","name":"Bo","email":"bad"}]})";
    QTest::newRow("complete, folded bad attendee unchecked") << complete << QList<int>{} << true;
    QTest::newRow("open bad attendee checked") << complete << QList<int>{0} << false;
    // organizationTypeOther is absent, which is accepted for PROSPECT but not for OTHER.
    QTest::newRow("type OTHER needs its words")
        << QByteArray(R"({"requesterName":"Ana","employeeId":"E1","vertical":"BFSI","organizationName":"Acme","organizationType":"OTHER"})")
        << QList<int>{} << false;
    QTest::newRow("missing vertical") << QByteArray(R"({"requesterName":"Ana","employeeId":"E1","organizationName":"Acme","organizationType":"PROSPECT"})")
                                      << QList<int>{} << false;
    // Two blanks count as missing, so a required field is not satisfied by its length alone.
    QTest::newRow("blank name") << QByteArray(R"({"requesterName":"  ","employeeId":"E1","vertical":"BFSI","organizationName":"Acme","organizationType":"PROSPECT"})")
                                << QList<int>{} << false;
}

void TstBookingEditForm::baseInformation()
{
    QFETCH(QByteArray, bookingJson);
    QFETCH(QList<int>, checked);
    QFETCH(bool, valid);
    const BookingEditForm form = BookingEditForm::fromBooking(booking(bookingJson.constData()));
    QCOMPARE(EditFormRules::baseInformationValid(form, checked), valid);
}

void TstBookingEditForm::audienceLabels()
{
    // The label is derived from the code: underscores become spaces and each word keeps one
    // capital.
    QCOMPARE(EditFormRules::audienceLabel(u"MIDDLE_MANAGEMENT"_s), u"Middle Management"_s);
    QCOMPARE(EditFormRules::audienceLabel(u"OTHER"_s), u"Other"_s);
    // These counts pin the lists of choices, so adding or removing an entry means updating the
    // number here too.
    QCOMPARE(EditFormRules::audienceCodes().size(), 8);
    QCOMPARE(EditFormRules::verticals().size(), 11);
}

ORVO_TEST_GUILESS_MAIN(TstBookingEditForm)
#include "tst_booking_edit_form.moc"
