// The agenda endpoints against the stand-in backend: what each call sends (verb, encoded path,
// query, body keys in order) and what the callers read back.

#include "endpoint_table.h"

#include "booking_outputs/booking_outputs_api.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

// Runs every agenda call against a fixture backend and checks the request it produces and the
// reply, then checks that ids made of dots are refused. Each _data method builds a table of
// callables, and the shared helpers checkWire and checkDottedIdRefused run them one row at a time.
// Qt Test calls init before each row and cleanup after it, so a row starts from a newly made,
// signed-in fixture and cannot depend on what an earlier row changed.
class TstBookingOutputsApi : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wire_data();
    void wire();
    void dottedIdsAreNeverSent_data();
    void dottedIdsAreNeverSent();

private:
    // Set just between init and cleanup. The _data methods run before init, so they must not touch
    // it; that is why rows store functions taking an ApiService instead of making the call
    // themselves.
    std::unique_ptr<EndpointFixture> f;
    QString adminId;
};

void TstBookingOutputsApi::init()
{
    f = std::make_unique<EndpointFixture>();
    // Signing in needs the fixture, so it comes second, and it is repeated for each row because
    // the fixture is new each time.
    adminId = signInAdminWithOddRecords(*f);
}

void TstBookingOutputsApi::cleanup() { f.reset(); }

void TstBookingOutputsApi::wire_data()
{
    // The columns must exist before the first newRow, and the values streamed into a row must
    // follow their order and types: call, verb, path, query, body, status, then a key name.
    addWireColumns();
    const QByteArray none;
    const QString noQuery;
    const QString oddPath = kOddIdEncoded;

    QTest::newRow("getAgenda") << call([](ApiService& a) { return booking_outputs_api::getAgenda(a, kOddId); }) << QByteArray("GET")
                               << QStringLiteral("/api/agenda/%1").arg(oddPath) << noQuery << none << 200
                               << QStringLiteral("blocks");
    // Leaving out the room argument still sends the key, as an explicit null; the next row shows
    // the same body with a room.
    QTest::newRow("addAgendaBlock, no room") << call([](ApiService& a) {
        return booking_outputs_api::addAgendaBlock(a, kOddId, QStringLiteral("2031-03-10"), QStringLiteral("10:00"), QStringLiteral("11:00"),
                                QStringLiteral("Tour"));
    }) << QByteArray("POST") << QStringLiteral("/api/agenda/%1").arg(oddPath) << noQuery
       << QByteArray(R"({"date":"2031-03-10","startTime":"10:00","endTime":"11:00","title":"Tour","room":null})") << 201
       << QStringLiteral("summary");
    QTest::newRow("addAgendaBlock, room") << call([](ApiService& a) {
        return booking_outputs_api::addAgendaBlock(a, kOddId, QStringLiteral("2031-03-10"), QStringLiteral("10:00"), QStringLiteral("11:00"),
                                QStringLiteral("Tour"), QStringLiteral("AGILE_SPACE"));
    }) << QByteArray("POST") << QStringLiteral("/api/agenda/%1").arg(oddPath) << noQuery
       << QByteArray(R"({"date":"2031-03-10","startTime":"10:00","endTime":"11:00","title":"Tour","room":"AGILE_SPACE"})")
       << 201 << QStringLiteral("blocks");
    QTest::newRow("updateAgendaBlock") << call([](ApiService& a) {
        // The expected body has title before endTime, the order written here; a QJsonObject would
        // sort endTime first.
        const JsonBody body{{QStringLiteral("title"), QStringLiteral("Hello")}, {QStringLiteral("endTime"), QStringLiteral("09:45")}};
        // The same id serves as booking and block, so a single arg fills the path: QString::arg
        // replaces both %1 marks at once.
        return booking_outputs_api::updateAgendaBlock(a, kOddId, kOddId, body);
    }) << QByteArray("PATCH") << QStringLiteral("/api/agenda/%1/%1").arg(oddPath) << noQuery
       << QByteArray(R"({"title":"Hello","endTime":"09:45"})") << 200 << QStringLiteral("blocks");
    QTest::newRow("deleteAgendaBlock") << call([](ApiService& a) { return booking_outputs_api::deleteAgendaBlock(a, kOddId, kOddId); })
                                       << QByteArray("DELETE") << QStringLiteral("/api/agenda/%1/%1").arg(oddPath)
                                       << noQuery << none << 200 << QStringLiteral("blocks");
    // Without the flag the call sends replace as false, and the backend answers 409. The blocks
    // that cause it come from the fixture's own records, not from the add rows above.
    QTest::newRow("suggestAgenda, keep (refused: blocks exist)")
        << call([](ApiService& a) { return booking_outputs_api::suggestAgenda(a, kOddId); }) << QByteArray("POST")
        << QStringLiteral("/api/agenda/%1/suggest").arg(oddPath) << noQuery << QByteArray(R"({"replace":false})") << 409
        << QString();
    QTest::newRow("suggestAgenda, replace") << call([](ApiService& a) { return booking_outputs_api::suggestAgenda(a, kOddId, true); })
                                            << QByteArray("POST") << QStringLiteral("/api/agenda/%1/suggest").arg(oddPath)
                                            << noQuery << QByteArray(R"({"replace":true})") << 200
                                            << QStringLiteral("blocks");
    // The request carries an empty JSON object, unlike the GET and DELETE rows, which expect no
    // body.
    QTest::newRow("publishAgenda") << call([](ApiService& a) { return booking_outputs_api::publishAgenda(a, kOddId); }) << QByteArray("POST")
                                   << QStringLiteral("/api/agenda/%1/publish").arg(oddPath) << noQuery
                                   << QByteArray("{}") << 200 << QStringLiteral("published");
}

void TstBookingOutputsApi::wire() { checkWire(*f); }

void TstBookingOutputsApi::dottedIdsAreNeverSent_data()
{
    // Each function takes the id as a parameter, so the helper can try its own dotted ids on every
    // endpoint while the other arguments stay valid.
    addDottedIdRows({
        {"getAgenda", [](ApiService& a, const QString& id) { return booking_outputs_api::getAgenda(a, id); }},
        {"addAgendaBlock", [](ApiService& a, const QString& id) {
             return booking_outputs_api::addAgendaBlock(a, id, QStringLiteral("2031-03-10"), QStringLiteral("09:00"),
                                                        QStringLiteral("10:00"), QStringLiteral("Welcome"));
         }},
        {"updateAgendaBlock", [](ApiService& a, const QString& id) {
             // Here the dotted id goes in the block position, after a plain booking id. The delete
             // entry below puts it in the booking position, so both path segments are covered
             // between them.
             return booking_outputs_api::updateAgendaBlock(a, QStringLiteral("b1"), id,
                                                           JsonBody{{QStringLiteral("title"), QStringLiteral("x")}});
         }},
        {"deleteAgendaBlock", [](ApiService& a, const QString& id) {
             return booking_outputs_api::deleteAgendaBlock(a, id, QStringLiteral("k1"));
         }},
        {"suggestAgenda", [](ApiService& a, const QString& id) { return booking_outputs_api::suggestAgenda(a, id, true); }},
        {"publishAgenda", [](ApiService& a, const QString& id) { return booking_outputs_api::publishAgenda(a, id); }},
    });
}

void TstBookingOutputsApi::dottedIdsAreNeverSent() { checkDottedIdRefused(*f); }

ORVO_TEST_GUILESS_MAIN(TstBookingOutputsApi)
#include "tst_booking_outputs_api.moc"
