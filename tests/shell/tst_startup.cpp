// Start-up: plug-in registration by the host, the window, the intro decision and the waiting screen.
#include "app_main.h"
#include "core/api_config.h"
#include "main_window.h"
#include "my_app.h"
#include "platform/plugin_registry.h"
#include "platform/window_manager.h"
#include "plugin_registration.h"
#include "plugins/linux_window_manager.h"
#include "session/app_version.h"
#include "stand_in_backend.h"
#include "test_environment.h"
#include "ui/spinner.h"

#include <QApplication>
#include <QtTest>

using namespace orvo;

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    void hostRegistersEveryPluginInItsOrder()
    {
        auto& registry = platform::PluginRegistry::instance();
        registry.clear();
        host::MainWindow window;
        host::registerPlugins(&window);
        QCOMPARE(registry.registrationOrder().size(), 25);
        QCOMPARE(registry.registrationOrder(), platform::PluginRegistry::fixedOrder());
        for (const QString& name : platform::PluginRegistry::fixedOrder()) QVERIFY2(registry.find(name), qPrintable(name));
        QCOMPARE(registry.get<platform::WindowManager>()->view(), window.view());
        registry.clear();
    }

    void closingFollowsPreventClose()
    {
        host::MainWindow window;
        host::LinuxWindowManager manager(&window);
        window.show();
        QSignalSpy requested(&manager, &platform::WindowManager::closeRequested);
        manager.setPreventClose(true);
        QVERIFY(!window.close());
        QCOMPARE(requested.count(), 1);
        QVERIFY(window.isVisible());
        manager.destroy();  // closes for good even while closing is prevented
        QVERIFY(!window.isVisible());
        manager.setPreventClose(false);
        window.show();
        QVERIFY(window.close());
    }

    void introDecision_data()
    {
        QTest::addColumn<bool>("oncePerVersion");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("failReads");
        QTest::addColumn<bool>("failWrites");
        QTest::addColumn<bool>("plays");
        QTest::addColumn<QVariant>("storedAfter");
        QTest::newRow("first start") << true << QVariant() << false << false << true << QVariant("1.0.0+7");
        QTest::newRow("same version") << true << QVariant("1.0.0+7") << false << false << false << QVariant("1.0.0+7");
        QTest::newRow("new version") << true << QVariant("0.9.0+3") << false << false << true << QVariant("1.0.0+7");
        QTest::newRow("rule off") << false << QVariant("1.0.0+7") << false << false << true << QVariant("1.0.0+7");
        QTest::newRow("read fails") << true << QVariant("1.0.0+7") << true << false << true << QVariant("1.0.0+7");
        QTest::newRow("write fails") << true << QVariant() << false << true << true << QVariant();
    }

    void introDecision()
    {
        QFETCH(bool, oncePerVersion);
        QFETCH(QVariant, stored);
        QFETCH(bool, failReads);
        QFETCH(bool, failWrites);
        QFETCH(bool, plays);
        QFETCH(QVariant, storedAfter);
        test::TestEnvironment env;
        if (stored.isValid()) env.prefs->values.insert(AppVersion::kIntroPreference, stored);
        env.prefs->failReads = failReads;
        env.prefs->failWrites = failWrites;
        QCOMPARE(AppVersion::installedVersion(), QStringLiteral("1.0.0+7"));
        QCOMPARE(AppVersion::shouldPlayIntro(oncePerVersion, AppVersion::installedVersion()), plays);
        QCOMPARE(env.prefs->values.value(AppVersion::kIntroPreference), storedAfter);
    }

    void unreadableVersionPlaysOnce()
    {
        test::TestEnvironment env;
        env.package->fail = true;
        QCOMPARE(AppVersion::installedVersion(), QStringLiteral("desconhecida"));
        QVERIFY(AppVersion::shouldPlayIntro(true, AppVersion::installedVersion()));
        QVERIFY(!AppVersion::shouldPlayIntro(true, AppVersion::installedVersion()));
    }

    void startUpOpensTheWindow_data()
    {
        QTest::addColumn<bool>("introDue");
        QTest::newRow("intro due: plain black") << true;
        QTest::newRow("intro seen: spinner") << false;
    }

    void startUpOpensTheWindow()
    {
        QFETCH(bool, introDue);
        test::TestEnvironment env;
        if (!introDue) env.prefs->values.insert(AppVersion::kIntroPreference, QStringLiteral("1.0.0+7"));
        standin::StandInBackend backend;
        QVERIFY(backend.listen());
        ApiConfig::setBaseUrlForTesting(backend.origin().toString());
        // Hold the session check back so the waiting screen can be seen.
        backend.setOverride("GET", QStringLiteral("/api/auth/me"), {.delayMs = 400});

        host::MainWindow window;
        window.showMaximized();
        platform::PluginRegistry::instance().add(std::make_shared<host::LinuxWindowManager>(&window));
        appMain();

        QTRY_VERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), QStringLiteral("Orvo Desk"));
        QVERIFY(!window.isMaximized());
        QCOMPARE(window.size(), QSize(1280, 820));
        QCOMPARE(window.minimumSize(), QSize(880, 620));
        QTRY_VERIFY(window.view()->findChild<MyApp*>());
        auto* root = window.view()->findChild<MyApp*>();
        QVERIFY(root->isWaiting());
        auto* spinner = root->waitingScreen()->findChild<Spinner*>();
        QCOMPARE(spinner != nullptr, !introDue);
        if (spinner) {
            QCOMPARE(spinner->size(), QSize(26, 26));
            QCOMPARE(spinner->strokeWidth(), 2.0);
            QCOMPARE(spinner->color(), QColor(0xF0, 0x5E, 0x1B));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!root->isWaiting(), 5000);
        QCOMPARE(env.prefs->values.value(AppVersion::kIntroPreference).toString(), QStringLiteral("1.0.0+7"));
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
