// The kiosk endpoints against the stand-in backend: what each call sends (verb, encoded path,
// query, body keys in order) and what the callers read back.

#include "endpoint_table.h"

#include "display_modes/display_modes_api.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

class TstDisplayModesApi : public QObject {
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

void TstDisplayModesApi::init()
{
    f = std::make_unique<EndpointFixture>();
    adminId = signInAdminWithOddRecords(*f);
}

void TstDisplayModesApi::cleanup() { f.reset(); }

void TstDisplayModesApi::wire_data()
{
    addWireColumns();
    const QByteArray none;
    const QString noQuery;

    QTest::newRow("getKioskAgenda") << call([](ApiService& a) { return display_modes_api::getKioskAgenda(a); }) << QByteArray("GET")
                                    << QStringLiteral("/api/kiosk/agenda") << noQuery << none << 200
                                    << QStringLiteral("roomBookings");
}

void TstDisplayModesApi::wire() { checkWire(*f); }

ORVO_TEST_GUILESS_MAIN(TstDisplayModesApi)
#include "tst_display_modes_api.moc"
