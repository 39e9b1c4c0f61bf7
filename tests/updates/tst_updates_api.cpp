// The version endpoints against the stand-in backend: what each call sends (verb, encoded path,
// query, body keys in order) and what the callers read back.

#include "endpoint_table.h"

#include "updates/updates_api.h"
#include "stand_in_data.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

class TstUpdatesApi : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wire_data();
    void wire();
    void versionIsPublic();

private:
    std::unique_ptr<EndpointFixture> f;
    QString adminId;
};

void TstUpdatesApi::init()
{
    f = std::make_unique<EndpointFixture>();
    adminId = signInAdminWithOddRecords(*f);
}

void TstUpdatesApi::cleanup() { f.reset(); }

void TstUpdatesApi::wire_data()
{
    addWireColumns();
    const QByteArray none;
    const QString noQuery;

    QTest::newRow("getCurrentVersion") << call([](ApiService& a) { return updates_api::getCurrentVersion(a); }) << QByteArray("GET")
                                       << QStringLiteral("/api/version/current") << noQuery << none << 200
                                       << QStringLiteral("minVersion");
}

void TstUpdatesApi::wire() { checkWire(*f); }

void TstUpdatesApi::versionIsPublic()
{
    // Asked without a session; a test may set what it says.
    QCoro::waitFor(f->api().setSessionCookie(std::nullopt));
    f->backend().data().version = QJsonObject{{QStringLiteral("version"), QStringLiteral("2.1.0")},
                                              {QStringLiteral("minVersion"), QStringLiteral("1.5.0")}};
    const Outcome outcome = f->run(call([](ApiService& a) { return updates_api::getCurrentVersion(a); }));
    QCOMPARE(outcome.reply.value(QStringLiteral("version")).toString(), QStringLiteral("2.1.0"));
}

ORVO_TEST_GUILESS_MAIN(TstUpdatesApi)
#include "tst_updates_api.moc"
