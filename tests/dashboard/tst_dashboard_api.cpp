// The dashboard endpoints against the stand-in backend: what each call sends (verb, encoded path,
// query, body keys in order) and what the callers read back.

#include "endpoint_table.h"

#include "dashboard/dashboard_api.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

// Checks, one table row per endpoint call, what goes out on the wire and what comes back. Qt Test
// runs init() and cleanup() around each row, so each call gets its own fixture with an admin
// signed in and leaves nothing behind for the next. wire_data() fills the table and wire() hands
// the fixture to checkWire(), which works on the current row.
class TstDashboardApi : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wire_data();
    void wire();

private:
    std::unique_ptr<EndpointFixture> f;
    QString adminId;
};

void TstDashboardApi::init()
{
    f = std::make_unique<EndpointFixture>();
    adminId = signInAdminWithOddRecords(*f);
}

void TstDashboardApi::cleanup() { f.reset(); }

void TstDashboardApi::wire_data()
{
    // The columns are declared here, so the values streamed into each row below must keep their
    // number, order and types.
    addWireColumns();
    const QByteArray none;
    const QString noQuery;

    QTest::newRow("getFitMetrics") << call([](ApiService& a) { return dashboard_api::getFitMetrics(a, 30); }) << QByteArray("GET")
                                   << QStringLiteral("/api/fit/metrics") << QStringLiteral("days=30") << none << 200
                                   << QStringLiteral("byVerdict");
    QTest::newRow("getAreaMetrics") << call([](ApiService& a) { return dashboard_api::getAreaMetrics(a, 90); }) << QByteArray("GET")
                                    << QStringLiteral("/api/area-feedback/metrics/summary") << QStringLiteral("days=90")
                                    << none << 200 << QStringLiteral("areas");
    // No filter is passed, yet the query is expected to spell out both defaults, period=all and
    // kind=all.
    QTest::newRow("getDashboardStats") << call([](ApiService& a) { return dashboard_api::getDashboardStats(a); }) << QByteArray("GET")
                                       << QStringLiteral("/api/dashboard/stats") << QStringLiteral("period=all&kind=all")
                                       << none << 200 << QStringLiteral("statusBreakdown");
    // The same endpoint with both filters given: they replace the defaults, and period still comes
    // before kind.
    QTest::newRow("getDashboardStats, filtered") << call([](ApiService& a) {
        return dashboard_api::getDashboardStats(a, QStringLiteral("6months"), QStringLiteral("EVENT"));
    }) << QByteArray("GET") << QStringLiteral("/api/dashboard/stats") << QStringLiteral("period=6months&kind=EVENT") << none
       << 200 << QStringLiteral("monthlyTrend");
    QTest::newRow("getTicketMetrics") << call([](ApiService& a) { return dashboard_api::getTicketMetrics(a, 7); }) << QByteArray("GET")
                                      << QStringLiteral("/api/tickets/metrics") << QStringLiteral("days=7") << none << 200
                                      << QStringLiteral("porCategoria");
}

void TstDashboardApi::wire() { checkWire(*f); }

ORVO_TEST_GUILESS_MAIN(TstDashboardApi)
#include "tst_dashboard_api.moc"
