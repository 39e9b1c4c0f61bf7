// Start-up: plug-in registration by the host, the window, the intro decision, the waiting screen
// and the error hooks. Runs under the program's own application object.
#include "app_main.h"
#include "application.h"
#include "core/fire_and_forget.h"
#include "plugins/linux_open_url.h"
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
#include <QTemporaryFile>
#include <QtTest>
#include <QCoro/QCoroTimer>

#include <cstdio>
#include <unistd.h>

using namespace orvo;

namespace {

// What the process writes to its standard error while it lives (the hooks write there directly).
class StderrCapture {
public:
    StderrCapture()
    {
        file_.open();
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(file_.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }
    QString text()
    {
        std::fflush(stderr);
        file_.seek(0);
        return QString::fromLocal8Bit(file_.readAll());
    }

private:
    void restore()
    {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

}  // namespace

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

    // ---- error hooks ---------------------------------------------------------------------------

    void exceptionInASlotIsLoggedAndTheLoopGoesOn()
    {
        QVERIFY(qobject_cast<Application*>(QCoreApplication::instance()));
        StderrCapture capture;
        bool later = false;
        QObject context;
        QTimer::singleShot(0, &context, [] { throw std::runtime_error("slot failed"); });
        QTimer::singleShot(0, &context, [&later] { later = true; });
        QTRY_VERIFY(later);
        const QString log = capture.text();
        QVERIFY2(log.startsWith(QStringLiteral("[Uncaught] ")), qPrintable(log));
        QVERIFY2(log.section(QLatin1Char('\n'), 0, 0).contains(QStringLiteral("slot failed")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("#0 ")), qPrintable(log));  // the stack follows
    }

    void exceptionInADetachedTaskIsLogged()
    {
        StderrCapture capture;
        bool later = false;
        fireAndForget([]() -> QCoro::Task<void> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            throw std::runtime_error("late failure");
        }(), QStringLiteral("[Test] detached"));
        QTimer::singleShot(5, [&later] { later = true; });
        QTRY_VERIFY(capture.text().contains(QStringLiteral("late failure")));
        QTRY_VERIFY(later);
        const QString first = capture.text().section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(first.startsWith(QStringLiteral("[Uncaught] [Test] detached: ")), qPrintable(first));
    }

    void pluginFailuresReachThePlatformHook()
    {
        StartUp::installErrorHooks();
        StderrCapture capture;
        host::LinuxOpenUrl opener;
        // The test platform opens no address at all.
        QVERIFY(!opener.open(QUrl(QStringLiteral("https://example.invalid/report?token=secret"))));
        const QString log = capture.text();
        QVERIFY2(log.contains(QStringLiteral("[PlatformError] open_url: nothing could open a https address\n")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("secret")));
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

int main(int argc, char** argv)
{
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestStartUp test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startup.moc"
