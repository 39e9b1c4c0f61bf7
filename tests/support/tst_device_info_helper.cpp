// What a support ticket tells about the application and the machine: the keys in their order,
// the machine's part replaced by its error when it cannot be read, and a failure of the package.
#include "await.h"
#include "core_fakes.h"
#include "platform/plugin_registry.h"
#include "support/device_info_helper.h"
#include "test_environment.h"
#include "test_main.h"

#include <QTest>

using namespace orvo;

// Each data row gets its own environment and puts one fake device into the plugin registry; the
// row's two flags decide both how that device answers and which keys the result must hold. Every
// row ends by making the package fail, a state that goes away with the environment in cleanup().
class TestDeviceInfoHelper : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<test::TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void deviceInfo_data()
    {
        QTest::addColumn<bool>("machineFails");
        QTest::addColumn<bool>("knowsModel");
        QTest::newRow("machine read") << false << true;
        QTest::newRow("model unknown") << false << false;
        QTest::newRow("machine unreadable") << true << true;
    }

    void deviceInfo()
    {
        QFETCH(bool, machineFails);
        QFETCH(bool, knowsModel);
        auto device = std::make_shared<test::FakeDeviceInfo>();
        device->fail = machineFails;
        device->knowsModel = knowsModel;
        platform::PluginRegistry::instance().add(device);
        const QVariantMap info = test::await(DeviceInfoHelper::getDeviceInfo());
        const QStringList head{QStringLiteral("appName"), QStringLiteral("appVersion"), QStringLiteral("buildNumber"),
                               QStringLiteral("platform")};
        // The machine's keys stand or fall as a block: eight keys in all when it is read, seven
        // when only the model is unknown, five when `error` alone follows the head.
        QStringList tail = machineFails ? QStringList{QStringLiteral("error")}
                                        : QStringList{QStringLiteral("model"), QStringLiteral("hostName"),
                                                      QStringLiteral("osRelease"), QStringLiteral("kernelVersion")};
        if (!knowsModel) tail.removeOne(QStringLiteral("model"));  // left out, not sent empty
        // A QVariantMap is sorted by key and cannot carry the order of the ticket, so keyOrder()
        // supplies it.
        QCOMPARE(DeviceInfoHelper::keyOrder(info), head + tail);
        QCOMPARE(info.value(QStringLiteral("platform")).toString(), QStringLiteral("LINUX"));
        QCOMPARE(info.value(QStringLiteral("appVersion")).toString(), QStringLiteral("1.0.0"));
        if (machineFails) QVERIFY(info.value(QStringLiteral("error")).toString().contains(QLatin1String("uname failed")));

        // Unlike the machine's failure, this one yields no map and comes out of await() as an
        // exception. It comes last because the flag stays set for the rest of the row.
        env->package->fail = true;
        QVERIFY_THROWS_EXCEPTION(std::exception, test::await(DeviceInfoHelper::getDeviceInfo()));
    }
};

ORVO_TEST_GUILESS_MAIN(TestDeviceInfoHelper)
#include "tst_device_info_helper.moc"
