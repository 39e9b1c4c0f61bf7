// The review endpoints against the stand-in backend: what each call sends (verb, encoded path,
// query, body keys in order) and what the callers read back.

#include "endpoint_table.h"

#include "approvals/approvals_api.h"
#include "booking_outputs/booking_outputs_api.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

// Drives the approval, area and budget client calls from two data tables. Each row stores a
// deferred call, so building a table sends nothing. One table states the exact request and the
// expected answer for an odd booking id. The other feeds ids into one path position at a time and
// expects the call to be refused. QTest runs init() and cleanup() around each row, so what one row
// changes in the backend does not reach the next. The helpers that run a row and judge it get only
// the fixture; the row's values come from the QTest table.
class TstApprovalsApi : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // QTest pairs a test with its table by name: wire() gets its rows from wire_data(). Renaming
    // one slot without the other leaves the test without its columns.
    void wire_data();
    void wire();
    void dottedIdsAreNeverSent_data();
    void dottedIdsAreNeverSent();

private:
    // Owned here and non-null only between init() and cleanup(). The _data slots run outside that
    // span and must not touch it.
    std::unique_ptr<EndpointFixture> f;
    QString adminId;
};

// Runs before each row, not once per class. The delete, submit and reopen rows can therefore
// change the booking's budget without the order of the rows mattering.
void TstApprovalsApi::init()
{
    f = std::make_unique<EndpointFixture>();
    // Signing in goes through the fixture, so it must follow its creation.
    adminId = signInAdminWithOddRecords(*f);
}

// Destroys the fixture before the next init(). Without it, the assignment there would build the
// new fixture while the old one was still alive. QTest calls this after a failed row too.
void TstApprovalsApi::cleanup() { f.reset(); }

// Each row streams seven values in column order: call, verb, path, query, body, status, and a key
// expected in the reply (an empty string where the row expects a 403). QTest matches them by
// position and exact type, which is why literals are wrapped in QByteArray or QStringLiteral.
void TstApprovalsApi::wire_data()
{
    addWireColumns();
    // For calls that send no body. That differs from "{}", which the POST calls without fields do
    // send.
    const QByteArray none;
    const QString noQuery;
    // Put into the paths with a single arg() call, which fills every %1 at once. Don't chain a
    // second arg(): it would scan the inserted id as well, and a percent escape followed by a
    // digit would be taken for a place marker.
    const QString oddPath = kOddIdEncoded;

    QTest::newRow("approveBooking") << call([](ApiService& a) { return approvals_api::approveBooking(a, kOddId); }) << QByteArray("POST")
                                    << QStringLiteral("/api/bookings/%1/approve").arg(oddPath) << noQuery
                                    << QByteArray("{}") << 200 << QStringLiteral("booking");
    QTest::newRow("requestReschedule, message")
        << call([](ApiService& a) { return approvals_api::requestReschedule(a, kOddId, QStringLiteral("Friday, please")); })
        << QByteArray("POST") << QStringLiteral("/api/bookings/%1/request-reschedule").arg(oddPath) << noQuery
        << QByteArray(R"({"message":"Friday, please"})") << 200 << QStringLiteral("booking");
    // With the message argument left out, the key is left out too, and the body is an empty
    // object.
    QTest::newRow("requestReschedule, none") << call([](ApiService& a) { return approvals_api::requestReschedule(a, kOddId); })
                                             << QByteArray("POST")
                                             << QStringLiteral("/api/bookings/%1/request-reschedule").arg(oddPath)
                                             << noQuery << QByteArray("{}") << 200 << QStringLiteral("booking");
    // A message that is passed but empty is still sent, unlike one left out: QString() gives
    // {"message":""}, not {}.
    QTest::newRow("requestEdit") << call([](ApiService& a) { return approvals_api::requestEdit(a, kOddId, QString()); }) << QByteArray("POST")
                                 << QStringLiteral("/api/bookings/%1/request-edit").arg(oddPath) << noQuery
                                 << QByteArray(R"({"message":""})") << 200 << QStringLiteral("booking");
    // Takes no id, so it has no row in the dotted id table.
    QTest::newRow("getMyAreaQueue") << call([](ApiService& a) { return approvals_api::getMyAreaQueue(a); }) << QByteArray("GET")
                                    << QStringLiteral("/api/areas") << noQuery << none << 200 << QStringLiteral("resumo");
    // This call yields an array while the table's calls yield an object, so the list is wrapped
    // under "data", the key the row then looks for. The return type is spelled out because a
    // coroutine lambda cannot deduce it. The lambda captures nothing, so no captured state has to
    // outlive a suspension.
    QTest::newRow("getAreaApprovals") << EndpointCall([](ApiService& a) -> QCoro::Task<QJsonObject> {
        const QJsonArray list = co_await booking_outputs_api::getAreaApprovals(a, kOddId);
        QJsonObject out;
        out.insert(QStringLiteral("data"), list);
        co_return out;
    }) << QByteArray("GET") << QStringLiteral("/api/areas/%1").arg(oddPath) << noQuery << none << 200
       << QStringLiteral("data");
    // Items, fields and notes travel inside "checklist" as "itens", "campos" and "notas", while
    // the status stays at the top level and comes first.
    QTest::newRow("updateAreaApproval, sign off") << call([](ApiService& a) {
        return approvals_api::updateAreaApproval(a, kOddId, QStringLiteral("MARKETING"), QJsonObject{{QStringLiteral("venue"), true}},
                                    QJsonObject{{QStringLiteral("qarn"), QStringLiteral("X-1")}}, QStringLiteral("ok"),
                                    QStringLiteral("READY"));
    }) << QByteArray("PUT") << QStringLiteral("/api/areas/%1/MARKETING").arg(oddPath) << noQuery
       << QByteArray(R"({"status":"READY","checklist":{"itens":{"venue":true},"campos":{"qarn":"X-1"},"notas":"ok"}})")
       << 200 << QStringLiteral("status");
    // Without a status argument the "status" key disappears, so progress is saved without deciding
    // anything. The empty items, fields and notes are still written out.
    QTest::newRow("updateAreaApproval, progress") << call([](ApiService& a) {
        return approvals_api::updateAreaApproval(a, kOddId, QStringLiteral("TECH_DESIGN"), QJsonObject(), QJsonObject(), QString());
    }) << QByteArray("PUT") << QStringLiteral("/api/areas/%1/TECH_DESIGN").arg(oddPath) << noQuery
       << QByteArray(R"({"checklist":{"itens":{},"campos":{},"notas":""}})") << 200 << QStringLiteral("checklist");
    QTest::newRow("getAreaJourney") << call([](ApiService& a) { return approvals_api::getAreaJourney(a, kOddId); }) << QByteArray("GET")
                                    << QStringLiteral("/api/areas/%1/journey").arg(oddPath) << noQuery << none << 200
                                    << QStringLiteral("porArea");
    QTest::newRow("getAreaFeedback") << call([](ApiService& a) { return approvals_api::getAreaFeedback(a, kOddId); }) << QByteArray("GET")
                                     << QStringLiteral("/api/area-feedback/%1").arg(oddPath) << noQuery << none << 200
                                     << QStringLiteral("areas");
    // The 403 is the expected answer for a booking not yet approved; the body is compared all the
    // same. "  great \n" must go out as "great".
    QTest::newRow("rateArea, comment trimmed (not yet approved)")
        << call([](ApiService& a) { return approvals_api::rateArea(a, kOddId, QStringLiteral("BUSINESS"), 5, QStringLiteral("  great \n")); })
        << QByteArray("PUT") << QStringLiteral("/api/area-feedback/%1/BUSINESS").arg(oddPath) << noQuery
        << QByteArray(R"({"rating":5,"comment":"great"})") << 403 << QString();
    // Three spaces trim to nothing, and then the key is dropped instead of being sent empty.
    QTest::newRow("rateArea, blank comment left out")
        << call([](ApiService& a) { return approvals_api::rateArea(a, kOddId, QStringLiteral("BUSINESS"), 4, QStringLiteral("   ")); })
        << QByteArray("PUT") << QStringLiteral("/api/area-feedback/%1/BUSINESS").arg(oddPath) << noQuery
        << QByteArray(R"({"rating":4})") << 403 << QString();
    QTest::newRow("getBudget") << call([](ApiService& a) { return approvals_api::getBudget(a, kOddId); }) << QByteArray("GET")
                               << QStringLiteral("/api/budget/%1").arg(oddPath) << noQuery << none << 200
                               << QStringLiteral("summary");
    QTest::newRow("addBudgetItem, all keys") << call([](ApiService& a) {
        return approvals_api::addBudgetItem(a, kOddId, QStringLiteral("MARKETING"), QStringLiteral("Coffee break"), 3, true,
                               QStringLiteral("Cafe Co"), qint64(2500));
    }) << QByteArray("POST") << QStringLiteral("/api/budget/%1").arg(oddPath) << noQuery
       << QByteArray(R"({"requestedBy":"MARKETING","description":"Coffee break","quantity":3,"needsPartner":true,"partnerName":"Cafe Co","unitCents":2500})")
       << 200 << QStringLiteral("items");
    // An empty partner name and a missing price both drop their keys, leaving four of the six.
    // quoteBudgetItem differs: it sends an empty partnerName.
    QTest::newRow("addBudgetItem, no partner, no price") << call([](ApiService& a) {
        return approvals_api::addBudgetItem(a, kOddId, QStringLiteral("TECH_DESIGN"), QStringLiteral("VR kit"), 1, false, QString());
    }) << QByteArray("POST") << QStringLiteral("/api/budget/%1").arg(oddPath) << noQuery
       << QByteArray(R"({"requestedBy":"TECH_DESIGN","description":"VR kit","quantity":1,"needsPartner":false})") << 200
       << QStringLiteral("items");
    // Booking and item share the same odd id, so one arg() fills both segments, and both have to
    // be encoded.
    QTest::newRow("deleteBudgetItem") << call([](ApiService& a) { return approvals_api::deleteBudgetItem(a, kOddId, kOddId); })
                                      << QByteArray("DELETE") << QStringLiteral("/api/budget/%1/%1").arg(oddPath)
                                      << noQuery << none << 200 << QStringLiteral("items");
    // The bool becomes a status word: false sends REJECTED, true sends APPROVED.
    QTest::newRow("decideBudgetItem, reject") << call([](ApiService& a) { return approvals_api::decideBudgetItem(a, kOddId, kOddId, false); })
                                              << QByteArray("PATCH")
                                              << QStringLiteral("/api/budget/%1/%1/decide").arg(oddPath) << noQuery
                                              << QByteArray(R"({"status":"REJECTED"})") << 200 << QStringLiteral("items");
    QTest::newRow("decideBudgetItem, approve") << call([](ApiService& a) { return approvals_api::decideBudgetItem(a, kOddId, kOddId, true); })
                                               << QByteArray("PATCH")
                                               << QStringLiteral("/api/budget/%1/%1/decide").arg(oddPath) << noQuery
                                               << QByteArray(R"({"status":"APPROVED"})") << 200 << QStringLiteral("items");
    QTest::newRow("quoteBudgetItem") << call([](ApiService& a) {
        return approvals_api::quoteBudgetItem(a, kOddId, kOddId, 12500, QStringLiteral("BRL"), QString());
    }) << QByteArray("PATCH") << QStringLiteral("/api/budget/%1/%1/quote").arg(oddPath) << noQuery
       << QByteArray(R"({"unitCents":12500,"currency":"BRL","partnerName":""})") << 200 << QStringLiteral("items");
    QTest::newRow("submitBudget") << call([](ApiService& a) { return approvals_api::submitBudget(a, kOddId, QStringLiteral("BFSI-2026-014")); })
                                  << QByteArray("POST") << QStringLiteral("/api/budget/%1/submit").arg(oddPath) << noQuery
                                  << QByteArray(R"({"qarnAccount":"BFSI-2026-014"})") << 200
                                  << QStringLiteral("submittedAt");
    QTest::newRow("reopenBudget") << call([](ApiService& a) { return approvals_api::reopenBudget(a, kOddId); }) << QByteArray("POST")
                                  << QStringLiteral("/api/budget/%1/reopen").arg(oddPath) << noQuery
                                  << QByteArray("{}") << 200 << QStringLiteral("canSubmit");
}

void TstApprovalsApi::wire() { checkWire(*f); }

// Each entry names a call and puts the id under test into one path position; the other arguments
// are plain values, so a refusal can only come from that id.
void TstApprovalsApi::dottedIdsAreNeverSent_data()
{
    addDottedIdRows({
        // A manager's decision.
        {"approveBooking", [](ApiService& a, const QString& id) { return approvals_api::approveBooking(a, id); }},
        {"requestReschedule", [](ApiService& a, const QString& id) { return approvals_api::requestReschedule(a, id); }},
        {"requestEdit", [](ApiService& a, const QString& id) { return approvals_api::requestEdit(a, id); }},
        // Sign-offs and ratings.
        {"getAreaApprovals", [](ApiService& a, const QString& id) { return underData(booking_outputs_api::getAreaApprovals(a, id)); }},
        {"updateAreaApproval", [](ApiService& a, const QString& id) {
             return approvals_api::updateAreaApproval(a, id, QStringLiteral("MARKETING"), {}, {}, QString());
         }},
        {"updateAreaApproval, area", [](ApiService& a, const QString& area) {
             // The area is a path segment as well, so it is held to the same rule as the booking
             // id.
             return approvals_api::updateAreaApproval(a, QStringLiteral("b1"), area, {}, {}, QString());
         }},
        {"getAreaJourney", [](ApiService& a, const QString& id) { return approvals_api::getAreaJourney(a, id); }},
        {"getAreaFeedback", [](ApiService& a, const QString& id) { return approvals_api::getAreaFeedback(a, id); }},
        {"rateArea", [](ApiService& a, const QString& id) { return approvals_api::rateArea(a, id, QStringLiteral("MARKETING"), 5); }},
        {"rateArea, area", [](ApiService& a, const QString& area) { return approvals_api::rateArea(a, QStringLiteral("b1"), area, 5); }},
        // The budget.
        {"getBudget", [](ApiService& a, const QString& id) { return approvals_api::getBudget(a, id); }},
        {"addBudgetItem", [](ApiService& a, const QString& id) {
             return approvals_api::addBudgetItem(a, id, QStringLiteral("MARKETING"), QStringLiteral("Coffee"), 1, false, QString());
         }},
        {"deleteBudgetItem, booking", [](ApiService& a, const QString& id) {
             // Shows what is at stake: with ".." as the booking, /api/budget/../users would
             // collapse to /api/users, and the DELETE would reach another resource.
             return approvals_api::deleteBudgetItem(a, id, QStringLiteral("users"));
         }},
        {"deleteBudgetItem, item", [](ApiService& a, const QString& id) {
             // Here ".." would turn /api/budget/b1/.. into /api/budget/, dropping the booking from
             // the address.
             return approvals_api::deleteBudgetItem(a, QStringLiteral("b1"), id);
         }},
        {"decideBudgetItem", [](ApiService& a, const QString& id) {
             // The id sits in the middle of the path: /api/budget/b1/../decide would become
             // /api/budget/decide.
             return approvals_api::decideBudgetItem(a, QStringLiteral("b1"), id, true);
         }},
        {"quoteBudgetItem", [](ApiService& a, const QString& id) {
             return approvals_api::quoteBudgetItem(a, id, QStringLiteral("i1"), 100, QStringLiteral("BRL"), QString());
         }},
        {"submitBudget", [](ApiService& a, const QString& id) { return approvals_api::submitBudget(a, id, QStringLiteral("ACC-1")); }},
        {"reopenBudget", [](ApiService& a, const QString& id) { return approvals_api::reopenBudget(a, id); }},
    });
}

void TstApprovalsApi::dottedIdsAreNeverSent() { checkDottedIdRefused(*f); }

// Q_OBJECT is used in a .cpp file, so the generated .moc has to be included after the class.
ORVO_TEST_GUILESS_MAIN(TstApprovalsApi)
#include "tst_approvals_api.moc"
