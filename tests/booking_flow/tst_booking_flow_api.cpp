// The booking request endpoints against the stand-in backend: what each call sends (verb, encoded path,
// query, body keys in order) and what the callers read back.

#include "endpoint_table.h"

#include "booking_flow/booking_flow_api.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

// Drives the booking requests through an endpoint fixture and compares each one with a table row.
// init() builds a new fixture and signs an admin in before every row, and cleanup() destroys it,
// so rows do not share a fixture. The _data slots store calls as lambdas that run later: wire()
// leaves the comparison to checkWire(), while the cookie test fetches its call and passes it on
// with the admin id that init() kept.
class TstBookingFlowApi : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wire_data();
    void wire();
    void sendsTheCookieInMemoryOnly_data();
    void sendsTheCookieInMemoryOnly();

private:
    std::unique_ptr<EndpointFixture> f;
    QString adminId;
};

void TstBookingFlowApi::init()
{
    f = std::make_unique<EndpointFixture>();
    adminId = signInAdminWithOddRecords(*f);
}

void TstBookingFlowApi::cleanup() { f.reset(); }

void TstBookingFlowApi::wire_data()
{
    // The columns come from this helper, so each row below has to stream its values in the same
    // order: call, verb, path, query, body, status and a key name such as id.
    addWireColumns();
    const QByteArray none;
    const QString noQuery;
    // These bytes follow the order in which the createBooking row fills its JsonBody, from date to
    // kind. Filling that body in another order would break the match.
    const QByteArray newBooking(
        R"({"date":"2031-03-11","startTime":"14:00","duration":"TWO_HOURS","engagementType":"ORVO_VISIT","kind":"ENGAGEMENT"})");
    const QJsonObject answers{{QStringLiteral("problem"), 5}, {QStringLiteral("sponsorship"), 4},
                              {QStringLiteral("ambiguity"), 4}, {QStringLiteral("timing"), 3}, {QStringLiteral("openness"), 4}};
    // QJsonObject keeps its keys sorted, so the answers filled in as problem, sponsorship,
    // ambiguity are expected on the wire as ambiguity, openness, problem, sponsorship, timing.
    const QByteArray answersJson(R"({"ambiguity":4,"openness":4,"problem":5,"sponsorship":4,"timing":3})");

    QTest::newRow("createBooking") << call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("date"), QStringLiteral("2031-03-11")},
                            {QStringLiteral("startTime"), QStringLiteral("14:00")},
                            {QStringLiteral("duration"), QStringLiteral("TWO_HOURS")},
                            {QStringLiteral("engagementType"), QStringLiteral("ORVO_VISIT")},
                            {QStringLiteral("kind"), QStringLiteral("ENGAGEMENT")}};
        return booking_flow_api::createBooking(a, body);
    }) << QByteArray("POST") << QStringLiteral("/api/bookings") << noQuery << newBooking << 201 << QStringLiteral("id");
    QTest::newRow("getQuestionnaire") << call([](ApiService& a) { return booking_flow_api::getQuestionnaire(a); }) << QByteArray("GET")
                                      << QStringLiteral("/api/bookings/questionnaire") << noQuery << none << 200
                                      << QStringLiteral("questionnaire");
    QTest::newRow("getQuestionnaire, type") << call([](ApiService& a) { return booking_flow_api::getQuestionnaire(a, QStringLiteral("HACKATHON")); })
                                            << QByteArray("GET") << QStringLiteral("/api/bookings/questionnaire")
                                            << QStringLiteral("eventType=HACKATHON") << none << 200
                                            << QStringLiteral("questionnaire");
    // The answers are captured by value because the lambda runs in wire(), after this function's
    // locals are gone. A preview expects 200, where saving the assessment expects 201.
    QTest::newRow("previewFitAssessment") << call([answers](ApiService& a) { return booking_flow_api::previewFitAssessment(a, answers); })
                                          << QByteArray("POST") << QStringLiteral("/api/fit/preview") << noQuery
                                          << QByteArray(R"({"answers":)") + answersJson + "}" << 200
                                          << QStringLiteral("verdict");
    // The sorted answers sit between organizationName and vertical, which shows that the outer
    // body keeps its own order and is not sorted.
    QTest::newRow("saveFitAssessment") << call([answers](ApiService& a) {
        return booking_flow_api::saveFitAssessment(a, answers, QStringLiteral("Acme"), QStringLiteral("BFSI"));
    }) << QByteArray("POST") << QStringLiteral("/api/fit") << noQuery
       << QByteArray(R"({"organizationName":"Acme","answers":)") + answersJson + R"(,"vertical":"BFSI"})" << 201
       << QStringLiteral("id");
    // Without the third argument the vertical key is left out of the body; it is not sent as null.
    QTest::newRow("saveFitAssessment, no vertical") << call([answers](ApiService& a) {
        return booking_flow_api::saveFitAssessment(a, answers, QStringLiteral("Acme"));
    }) << QByteArray("POST") << QStringLiteral("/api/fit") << noQuery
       << QByteArray(R"({"organizationName":"Acme","answers":)") + answersJson + "}" << 201 << QStringLiteral("id");
}

void TstBookingFlowApi::wire() { checkWire(*f); }

void TstBookingFlowApi::sendsTheCookieInMemoryOnly_data()
{
    // The column name has to equal the variable name in QFETCH, which looks the value up by that
    // name.
    QTest::addColumn<EndpointCall>("method");
    QTest::newRow("createBooking") << call([](ApiService& a) {
        const JsonBody body{{QStringLiteral("date"), QStringLiteral("2031-03-11")}, {QStringLiteral("startTime"), QStringLiteral("09:00")}};
        return booking_flow_api::createBooking(a, body);
    });
}

void TstBookingFlowApi::sendsTheCookieInMemoryOnly()
{
    QFETCH(EndpointCall, method);
    checkSendsTheCookieInMemoryOnly(*f, adminId, method);
}

ORVO_TEST_GUILESS_MAIN(TstBookingFlowApi)
#include "tst_booking_flow_api.moc"
