// Start-up: plug-in registration by the host, the window, the intro decision, the waiting screen
// and the error hooks. Runs under the program's own application object.
#include "app_main.h"
#include "await.h"
#include "application.h"
#include "core/bundled_fonts.h"
#include "core/fire_and_forget.h"
#include "core/l10n/locale_provider.h"
#include "core/motion.h"
#include "core/timeline_marks.h"
#include "display_modes/logo_film.h"
#include "display_modes/ui/cinematic_intro.h"
#include "fake_native_notifications.h"
#include "plugins/linux_open_url.h"
#include "core/api_config.h"
#include "main_window.h"
#include "my_app.h"
#include "ui/notice_room.h"
#include "notifications/local_notification_service.h"
#include "notifications/unified_notification_service.h"
#include "platform/audio_recording.h"
#include "platform/open_file.h"
#include "platform/plugin_registry.h"
#include "platform/window_manager.h"
#include "platform/worker_pool.h"
#include "pooled_threads.h"
#include "plugin_registration.h"
#include "plugins/linux_window_manager.h"
#include "session/app_version.h"
#include "session/auth_provider.h"
#include "shell/registry.h"
#include "shell/start_location.h"
#include "shell/ui/router.h"
#include "stand_in_backend.h"
#include "test_environment.h"
#include "ui/panel_route.h"
#include "ui/spinner.h"
#include "ui/toast_card.h"
#include "ui/toast_notification.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QProcess>
#include <QPromise>
#include <QCoro/QCoroFuture>
#include <QTextLayout>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QSignalSpy>
#include <QGuiApplication>
#include <QScreen>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QCoro/QCoroTimer>
#include <atomic>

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

// Whether a library whose file name holds `name` is loaded in this process.
bool mapped(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

class DeferredOpenFile : public platform::OpenFile {
public:
    QCoro::Task<std::optional<QString>> open(QString) override { co_return std::nullopt; }
};

// Looks `name` up off the window's thread; `found` holds the answer once it came.
QCoro::Task<void> lookUpOffThread(QString name, std::optional<platform::Plugin*>* found)
{
    platform::Plugin* plugin = co_await platform::PluginRegistry::instance().findOffThread(name);
    *found = plugin;
}

QCoro::Task<void> waitFor(QFuture<void> done) { co_await done; }

// The marks of a start ("first frame's follow-up", "tray", …), as the timeline gives them.
QStringList& startMarks()
{
    static QStringList marks;
    return marks;
}

// A real start of the client in `window` against `backend`, which holds one account whose
// session is stored beforehand when `stored`; the start's marks are kept in startMarks().
void startAgainst(standin::StandInBackend& backend, test::TestEnvironment& env, bool stored,
                  host::MainWindow& window, MyApp*& root)
{
    QVERIFY(backend.listen());
    ApiConfig::setBaseUrlForTesting(backend.origin().toString());
    const QString id = backend.addUser({.email = QStringLiteral("first.last"), .name = QStringLiteral("First Last"),
                                        .password = QStringLiteral("pw"), .role = QStringLiteral("USER")}).value("id").toString();
    if (stored) env.secure->items.insert(QStringLiteral("session_cookie"), QStringLiteral("auth_session=") + backend.sessionFor(id));
    startMarks().clear();
    timeline::setSink([](const char* kind, const QString& detail) {
        if (qstrcmp(kind, "Start") == 0) startMarks().append(detail);
    });
    platform::PluginRegistry::instance().add(std::make_shared<host::LinuxWindowManager>(&window));
    appMain();
    QTRY_VERIFY(window.view()->findChild<MyApp*>());
    root = window.view()->findChild<MyApp*>();
}

}  // namespace

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    // The application and the host's registration make no thread of the pools: they start, whole,
    // with the first work asked of the workers' pool, before it runs. (This runs first, before
    // anything has asked for a worker.)
    void poolsStartWholeAtTheirFirstWork()
    {
        {
            auto& registry = platform::PluginRegistry::instance();
            registry.clear();
            host::MainWindow window;
            host::registerPlugins(&window);
            registry.clear();
        }
        QCOMPARE(test::pooledThreads(), 0);
        QThreadPool& workers = platform::workerPool();
        const int whole = workers.maxThreadCount() + QThreadPool::globalInstance()->maxThreadCount();
        // (A new thread takes its name once it runs.)
        QTRY_COMPARE(test::pooledThreads(), whole);
        std::atomic<bool> ran = false;
        workers.start([&ran] { ran = true; });
        QTRY_VERIFY(ran);
        QCOMPARE(test::pooledThreads(), whole);
    }

    // The workers are kept for the whole run and end with the application, not after it: a worker
    // that laid text out holds per-thread font caches, which Qt no longer frees once it has gone.
    void workersEndWithTheApplication()
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--lay-out-on-a-worker-and-quit")});
        QVERIFY(child.waitForFinished(30'000));
        const QByteArray errors = child.readAllStandardError();
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(!errors.contains("QThreadStorage"), errors.constData());
    }

    // Registering loads none of the media libraries nor the printing one (App prints through its
    // own module): the plug-ins that need them come from the media module, loaded when one of them
    // is first looked up. Neither are the QR code and GIF libraries, opened by the one feature each serves. (This runs first: once loaded,
    // the libraries stay for the rest of the run.)
    void hostRegistersEveryPluginInItsOrder()
    {
        auto& registry = platform::PluginRegistry::instance();
        registry.clear();
        host::MainWindow window;
        host::registerPlugins(&window);
        for (const char* library : {"libQt6Multimedia", "libQt6Pdf", "libQt6PrintSupport", "orvo_host_media", "libqrencode", "libgif"})
            QVERIFY2(!mapped(library), library);
        QVERIFY(test::await(registry.findOffThread(QString::fromLatin1(platform::AudioRecording::kName))));
        QVERIFY(registry.get<platform::AudioRecording>());
        QVERIFY(mapped("libQt6Multimedia"));
        QCOMPARE(registry.registrationOrder().size(), 26);
        QCOMPARE(registry.registrationOrder(), platform::PluginRegistry::fixedOrder());
        for (const QString& name : platform::PluginRegistry::fixedOrder()) QVERIFY2(registry.find(name), qPrintable(name));
        QCOMPARE(registry.get<platform::WindowManager>()->view(), window.view());
        registry.clear();
    }

    // A deferred plug-in holds its place in the order and is made at its first lookup, once; a
    // maker that gives nothing is reported once and leaves the name without a plug-in.
    void deferredPluginsAreMadeOnFirstLookup()
    {
        auto& registry = platform::PluginRegistry::instance();
        registry.clear();
        QStringList errors;
        registry.setErrorHook([&errors](const QString& error) {
            errors.append(error);
            return true;
        });
        const auto restoreHook = qScopeGuard([&registry] {
            registry.setErrorHook(nullptr);
            registry.clear();
        });
        int made = 0;
        const QString name = QString::fromLatin1(platform::OpenFile::kName);
        registry.addDeferred(name, [&made] {
            ++made;
            return std::make_shared<DeferredOpenFile>();
        });
        registry.addDeferred(QStringLiteral("device_info"), [] { return std::shared_ptr<platform::Plugin>(); });
        QCOMPARE(registry.registrationOrder(), QStringList({name, QStringLiteral("device_info")}));
        QCOMPARE(made, 0);
        platform::OpenFile* first = registry.get<platform::OpenFile>();
        QVERIFY(first);
        QCOMPARE(registry.get<platform::OpenFile>(), first);
        QCOMPARE(made, 1);
        QVERIFY(!registry.find(QStringLiteral("device_info")));
        QVERIFY(!registry.find(QStringLiteral("device_info")));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(QStringLiteral("device_info: ")), qPrintable(errors.first()));
        QCOMPARE(registry.registrationOrder(), QStringList({name, QStringLiteral("device_info")}));
    }

    // A deferred plug-in registered with a loader (its module's libraries, loaded off the window's
    // thread) is made once the loader is done, and once; asked for again, or registered without a
    // loader, it is answered at once.
    void deferredPluginsLoadBeforeTheyAreMade()
    {
        auto& registry = platform::PluginRegistry::instance();
        registry.clear();
        const auto restore = qScopeGuard([&registry] { registry.clear(); });
        int made = 0;
        QPromise<void> loading;
        loading.start();
        const QString name = QString::fromLatin1(platform::OpenFile::kName);
        const platform::PluginRegistry::Maker make = [&made] {
            ++made;
            return std::make_shared<DeferredOpenFile>();
        };
        const platform::PluginRegistry::Loader load = [&loading] { return waitFor(loading.future()); };
        registry.addDeferred(name, make, load);
        std::optional<platform::Plugin*> found;
        fireAndForget(lookUpOffThread(name, &found), QStringLiteral("lookup"));
        QCoreApplication::processEvents();
        QVERIFY(!found);
        QCOMPARE(made, 0);
        loading.finish();
        QTRY_VERIFY(found);
        QCOMPARE(made, 1);
        QVERIFY(*found && *found == registry.find(name));
        std::optional<platform::Plugin*> again;
        fireAndForget(lookUpOffThread(name, &again), QStringLiteral("lookup"));
        QCOMPARE(again, found);
        QCOMPARE(made, 1);
        // Without a loader the maker runs at once, as find() runs it.
        registry.addDeferred(name, make);
        std::optional<platform::Plugin*> direct;
        fireAndForget(lookUpOffThread(name, &direct), QStringLiteral("lookup"));
        QVERIFY(direct && *direct);
        QCOMPARE(made, 2);
    }

    // A window asked larger than the display takes the display's free area and stands inside it;
    // one that fits keeps its size.
    void windowFitsTheDisplay_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("fits") << QSize(1280, 820) << QSize(1280, 820);
        QTest::newRow("too tall") << QSize(1280, 2000) << QSize(1280, 1080);
        QTest::newRow("too large") << QSize(4000, 3000) << QSize(1920, 1080);
    }

    void windowFitsTheDisplay()
    {
        QFETCH(QSize, asked);
        QFETCH(QSize, expected);
        QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->availableGeometry(), QRect(0, 0, 1920, 1080));
        host::MainWindow window;
        host::LinuxWindowManager manager(&window);
        manager.setSize(asked);
        manager.center();
        QCOMPARE(window.size(), expected);
        QVERIFY(screen->availableGeometry().contains(window.geometry()));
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

    // A Latin face is registered from the program's resources only where the system holds no
    // identical file, and every Latin family is there either way.
    void latinFacesComeFromTheSystemWhereItHoldsTheSameFile()
    {
        const QStringList families = BundledFonts::load();
        const QStringList registered = BundledFonts::registeredFiles();
        const QStringList systemFolders{QStringLiteral("/usr/share/fonts/opentype/inter"),
                                        QStringLiteral("/usr/share/fonts/truetype/quicksand")};
        int latin = 0;
        for (const QString& file : QDir(QStringLiteral(":/fonts")).entryList(QDir::Files)) {
            if (!file.startsWith(QLatin1String("Inter-")) && !file.startsWith(QLatin1String("Quicksand-"))) continue;
            ++latin;
            QFile bundled(QStringLiteral(":/fonts/") + file);
            QVERIFY(bundled.open(QIODevice::ReadOnly));
            const QByteArray bytes = bundled.readAll();
            bool identical = false;
            for (const QString& folder : systemFolders) {
                QFile system(folder + QLatin1Char('/') + file);
                if (system.open(QIODevice::ReadOnly) && system.readAll() == bytes) identical = true;
            }
            QVERIFY2(registered.contains(file) != identical, qPrintable(file));
        }
        QVERIFY(latin >= 4);
        QVERIFY(families.contains(QStringLiteral("Inter")));
        QVERIFY(families.contains(QStringLiteral("Quicksand")));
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

    // A text a person types, composes or pastes in a script whose face is registered on demand
    // brings that face along before the field shows it.
    void textsPeopleBringInBringTheirFace_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("script");
        QTest::newRow("typed Tamil") << "typed" << QStringLiteral(u"த") << int(BundledFonts::Script::Tamil);
        QTest::newRow("composed Devanagari") << "composed" << QStringLiteral(u"बै") << int(BundledFonts::Script::Devanagari);
        QTest::newRow("pasted Malayalam") << "pasted" << QStringLiteral(u"മലയാളം") << int(BundledFonts::Script::Malayalam);
    }

    void textsPeopleBringInBringTheirFace()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(int, script);
        BundledFonts::load();
        BundledFonts::unloadScriptsForTesting();
        QLineEdit field;
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        field.setFocus();
        if (how == QLatin1String("typed")) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QApplication::sendEvent(&field, &press);
        } else if (how == QLatin1String("composed")) {
            QInputMethodEvent compose;
            compose.setCommitString(text);
            QApplication::sendEvent(&field, &compose);
        } else {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(field.text(), text);
        QVERIFY(BundledFonts::isLoaded(BundledFonts::Script(script)));
        QVERIFY(BundledFonts::load().contains(BundledFonts::familyOf(BundledFonts::Script(script))));
    }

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
        QTest::addColumn<bool>("filmExists");
        QTest::addColumn<bool>("introSeen");
        QTest::addColumn<bool>("spinner");
        QTest::addColumn<QString>("seenAfter");  // the intro preference after start-up
        QTest::newRow("film due: plain black, then the film") << true << false << false << "1.0.0+7";
        QTest::newRow("film seen: spinner") << true << true << true << "1.0.0+7";
        QTest::newRow("no film yet: spinner, intro still due") << false << false << true << "";
    }

    void startUpOpensTheWindow()
    {
        QFETCH(bool, filmExists);
        QFETCH(bool, introSeen);
        QFETCH(bool, spinner);
        QFETCH(QString, seenAfter);
        test::TestEnvironment env;
        if (introSeen) env.prefs->values.insert(AppVersion::kIntroPreference, QStringLiteral("1.0.0+7"));
        int films = 0;
        if (filmExists)
            MyApp::setIntroFactory([&films](QWidget* parent, std::function<void()>) {
                ++films;
                return new QWidget(parent);
            });
        else
            MyApp::setIntroFactory({});
        auto noFilm = qScopeGuard([] { MyApp::setIntroFactory({}); });
        standin::StandInBackend backend;
        QVERIFY(backend.listen());
        ApiConfig::setBaseUrlForTesting(backend.origin().toString());
        // A session left from an earlier run, whose check is held back so that the waiting screen
        // can be seen (a start with nothing stored has nothing to check and goes straight on).
        env.secure->items.insert(QStringLiteral("session_cookie"), QStringLiteral("auth_session=stale"));
        backend.setOverride("GET", QStringLiteral("/api/auth/me"), {.hold = true});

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
        auto* shown = root->waitingScreen()->findChild<Spinner*>();
        QCOMPARE(shown != nullptr, spinner);
        if (shown) {
            QCOMPARE(shown->size(), QSize(26, 26));
            QCOMPARE(shown->strokeWidth(), 2.0);
            QCOMPARE(shown->color(), QColor(0xF0, 0x5E, 0x1B));
        }
        QTRY_COMPARE(backend.heldCount(), 1);
        QVERIFY(root->isWaiting());
        // Black from edge to edge: the notices' lane at the window's foot continues the waiting
        // screen's ground.
        const QImage picture = window.grab().toImage();
        const QRect lane = NoticeRoom::lane(&window);
        QVERIFY(!lane.isEmpty());
        for (const QPoint at : {lane.topLeft(), lane.center(), lane.bottomRight()})
            QCOMPARE(picture.pixelColor(at * window.devicePixelRatio()), QColor(Qt::black));
        backend.releaseHeld();
        QTRY_VERIFY_WITH_TIMEOUT(!root->isWaiting(), 5000);
        QCOMPARE(env.prefs->values.value(AppVersion::kIntroPreference).toString(), seenAfter);
        QCOMPARE(films, filmExists && !introSeen ? 1 : 0);
        delete root;
    }

    // What the first frame does not need waits until the start's session check has sent its
    // request, so that it does not hold the keyring's answers; where the check ends without a
    // request (the keyring failed), it runs all the same.
    void followUpWaitsForTheSessionCheck_data()
    {
        QTest::addColumn<bool>("keyringFails");
        QTest::newRow("stored session, keyring answering late") << false;
        QTest::newRow("keyring failing") << true;
    }

    void followUpWaitsForTheSessionCheck()
    {
        QFETCH(bool, keyringFails);
        test::TestEnvironment env;
        MyApp::setIntroFactory({});
        env.secure->items.insert(QStringLiteral("session_cookie"), QStringLiteral("auth_session=stale"));
        env.secure->readDelay = std::chrono::milliseconds(150);
        if (keyringFails) env.secure->failWith = QStringLiteral("keyring locked");
        standin::StandInBackend backend;
        QVERIFY(backend.listen());
        ApiConfig::setBaseUrlForTesting(backend.origin().toString());
        static QStringList marks;
        marks.clear();
        timeline::setSink([](const char* kind, const QString& detail) {
            if (qstrcmp(kind, "Start") == 0) marks.append(detail);
        });
        auto noSink = qScopeGuard([] { timeline::setSink(nullptr); });

        host::MainWindow window;
        platform::PluginRegistry::instance().add(std::make_shared<host::LinuxWindowManager>(&window));
        appMain();
        QTRY_VERIFY(window.view()->findChild<MyApp*>());
        auto* root = window.view()->findChild<MyApp*>();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString followUp = QStringLiteral("first frame's follow-up");
        QTRY_VERIFY_WITH_TIMEOUT(marks.contains(followUp), 5000);
        const qsizetype sent = marks.indexOf(QStringLiteral("session check sent"));
        if (keyringFails) {
            QCOMPARE(sent, -1);
            // The check has ended (the pages that follow it are built in turns of their own).
            QVERIFY(!root->auth().isLoading());
        } else {
            QVERIFY2(sent >= 0 && sent < marks.indexOf(followUp), qPrintable(marks.join(u", ")));
        }
        QCOMPARE(marks.count(followUp), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!root->isWaiting(), 5000);
        QTest::qWait(50);
        QCOMPARE(marks.count(followUp), 1);
        delete root;
    }

    // The notification hub (the notification server's hooks on the session bus, and the workers
    // that set them up) serves the signed-in pages: a signed-out start leaves it alone, past its
    // first frame's follow-up, until somebody signs in; a stored session confirmed at the start
    // starts it, once.
    void notificationHubStartsWithTheSession_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("signed out, then a sign-in") << false;
        QTest::newRow("stored session") << true;
    }

    void notificationHubStartsWithTheSession()
    {
        QFETCH(bool, stored);
        test::TestEnvironment env;
        MyApp::setIntroFactory({});
        UnifiedNotificationService::instance().resetForTesting();
        LocalNotificationService::instance().resetForTesting();
        auto native = std::make_shared<test::FakeNativeNotifications>();
        platform::PluginRegistry::instance().add(native);
        standin::StandInBackend backend;
        host::MainWindow window;
        auto noSink = qScopeGuard([] { timeline::setSink(nullptr); });
        MyApp* root = nullptr;
        startAgainst(backend, env, stored, window, root);
        if (QTest::currentTestFailed()) return;
        const QStringList& marks = startMarks();
        QTRY_VERIFY_WITH_TIMEOUT(marks.contains(QStringLiteral("first frame's follow-up")), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!root->isWaiting(), 5000);
        QCOMPARE(root->auth().isSignedIn(), stored);
        if (!stored) {
            QCOMPARE(native->initializeCalls, 0);
            test::await(root->auth().login(QStringLiteral("first.last"), QStringLiteral("pw")));
            QVERIFY(root->auth().isSignedIn());
        }
        QTRY_COMPARE(native->initializeCalls, 1);
        QVERIFY(UnifiedNotificationService::instance().isInitialized());
        delete root;
    }

    // The tray starts once the first page after the waiting screen has been painted: after a
    // stored session's check, and at a signed-out start, whose pages are built in turns of their
    // own after its check has ended.
    void trayStartsAfterTheFirstPage_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("signed out") << false;
        QTest::newRow("stored session") << true;
    }

    void trayStartsAfterTheFirstPage()
    {
        QFETCH(bool, stored);
        test::TestEnvironment env;
        MyApp::setIntroFactory({});
        standin::StandInBackend backend;
        host::MainWindow window;
        auto noSink = qScopeGuard([] { timeline::setSink(nullptr); });
        MyApp* root = nullptr;
        startAgainst(backend, env, stored, window, root);
        if (QTest::currentTestFailed()) return;
        const QStringList& marks = startMarks();
        QTRY_VERIFY_WITH_TIMEOUT(!root->isWaiting(), 5000);
        QCOMPARE(root->auth().isSignedIn(), stored);
        QTRY_VERIFY_WITH_TIMEOUT(marks.contains(QStringLiteral("tray")), 5000);
        QCOMPARE(marks.count(QStringLiteral("tray")), 1);
        delete root;
    }

    // A stored session, confirmed or refused while the window waits (and the faces of the first
    // page are opened meanwhile), lands on its role's home inside the signed-in frame of that role,
    // or on the signed-out start.
    void storedSessionLandsOnItsHome_data()
    {
        QTest::addColumn<QString>("role");  // empty: the stored session is refused
        QTest::addColumn<QString>("path");
        QTest::newRow("manager") << "MANAGER" << "/app/dashboard";
        QTest::newRow("user") << "USER" << "/app/book";
        QTest::newRow("refused") << "" << "/intro";
    }

    void storedSessionLandsOnItsHome()
    {
        QFETCH(QString, role);
        QFETCH(QString, path);
        test::TestEnvironment env;
        MyApp::setIntroFactory({});
        standin::StandInBackend backend;
        QVERIFY(backend.listen());
        ApiConfig::setBaseUrlForTesting(backend.origin().toString());
        QString session = QStringLiteral("stale");
        if (!role.isEmpty()) {
            const QString id = backend.addUser({.email = QStringLiteral("first.last"), .name = QStringLiteral("First Last"),
                                                .password = QStringLiteral("pw"), .role = role}).value("id").toString();
            session = backend.sessionFor(id);
        }
        env.secure->items.insert(QStringLiteral("session_cookie"), QStringLiteral("auth_session=") + session);
        backend.overrideNext("GET", QStringLiteral("/api/auth/me"), {.hold = true});

        QWidget window;
        window.resize(1280, 820);
        auto* root = new MyApp(false, &window);
        window.show();
        QTRY_COMPARE(backend.heldCount(), 1);
        QVERIFY(root->isWaiting());
        QVERIFY(!Registry::instance().warmUps().isEmpty());
        backend.releaseHeld();
        QTRY_VERIFY(!root->isWaiting());
        QTRY_COMPARE(root->router()->path(), path);
        QCOMPARE(root->auth().isSignedIn(), !role.isEmpty());
        QCOMPARE(root->router()->shell() != nullptr, !role.isEmpty());
        if (!role.isEmpty()) QCOMPARE(root->router()->shellKey(), QStringLiteral("app-shell-") + role);
        QCOMPARE(env.secure->items.contains(QStringLiteral("session_cookie")), !role.isEmpty());
    }

    // While the start's check of a stored session is under way the waiting screen says nothing;
    // once the backend cannot be reached it says so under the spinner, the whole text in lines
    // as tall as it needs.
    void waitingScreenSaysWhenTheBackendIsUnreachable()
    {
        test::TestEnvironment env;
        MyApp::setIntroFactory({});
        standin::StandInBackend backend;
        QVERIFY(backend.listen());
        ApiConfig::setBaseUrlForTesting(backend.origin().toString());
        env.secure->items.insert(QStringLiteral("session_cookie"), QStringLiteral("auth_session=stale"));
        backend.setOverride("GET", QStringLiteral("/api/auth/me"), {.dropConnection = true});

        QWidget window;
        window.resize(1280, 820);
        auto* root = new MyApp(false, &window);
        window.show();
        QVERIFY(root->isWaiting());
        QVERIFY(!root->auth().isOffline());
        QVERIFY(!root->waitingNote()->isVisible());
        QTRY_VERIFY(root->auth().isOffline());
        QVERIFY(root->isWaiting());
        QLabel* note = root->waitingNote();
        QTRY_VERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("No connection to the server. Your session and your work are kept."));
        QCOMPARE(note->width(), 420);
        QCOMPARE(note->height(), note->heightForWidth(420));
        QVERIFY(note->height() >= note->fontMetrics().height());
    }

    // An address refused by --open is said in the window too (in its language), once the first
    // page shows, not only on the terminal.
    void refusedStartAddressIsSaidInTheWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("said");  // a part of the notice
        QTest::newRow("English") << "en" << "--open takes an address of at most 2,048 characters; the one given has 3,010";
        QTest::newRow("Portuguese") << "pt" << "no máximo 2.048 caracteres; o informado tem 3.010";
    }
    void refusedStartAddressIsSaidInTheWindow()
    {
        QFETCH(QString, language);
        QFETCH(QString, said);
        test::TestEnvironment env;
        MyApp::setIntroFactory({});
        LocaleProvider::instance().setLocale(language);
        const auto english = qScopeGuard([] { LocaleProvider::instance().setLocale(QStringLiteral("en")); });
        const StartLocation start = StartLocation::fromArguments(
            {QStringLiteral("Orvo_Desk"), QStringLiteral("--open"), QStringLiteral("/b/") + QString(3007, QLatin1Char('K'))});
        QVERIFY(!start.error.isEmpty());

        QWidget window;
        window.resize(1280, 820);
        new QVBoxLayout(&window);
        auto* root = new MyApp(false, &window, start.location);
        window.layout()->addWidget(root);
        root->setStartNotice(start.notice());
        window.show();
        QTRY_VERIFY(!root->isWaiting());
        ToastCard* toast = nullptr;
        QTRY_VERIFY((toast = window.findChild<ToastCard*>()) != nullptr);
        QVERIFY2(toast->message().contains(said), qPrintable(toast->message()));
        QCOMPARE(toast->type(), ToastType::warning);
        QCOMPARE(window.findChildren<ToastCard*>().size(), 1);  // once
    }

    // The film covers the whole window, above the toasts and panels that open while it plays:
    // a plain stand-in ended by the test, and the logo film itself, which ends on its own.
    void introFilmStaysOnTop_data()
    {
        QTest::addColumn<bool>("logoFilm");
        QTest::newRow("stand-in film") << false;
        QTest::newRow("logo film") << true;
    }
    void introFilmStaysOnTop()
    {
        QFETCH(bool, logoFilm);
        test::TestEnvironment env;
        standin::StandInBackend backend;
        QVERIFY(backend.listen());
        ApiConfig::setBaseUrlForTesting(backend.origin().toString());
        std::function<void()> endFilm;
        if (logoFilm) {
            // The logo film ends at once without motion: it plays here whatever the run's setting.
            Motion::setEnabled(true);
            MyApp::setIntroFactory([](QWidget* parent, std::function<void()> done) -> QWidget* {
                return new CinematicIntro(std::move(done), nullptr, false, parent);
            });
        } else {
            MyApp::setIntroFactory([&endFilm](QWidget* parent, std::function<void()> done) {
                endFilm = std::move(done);
                auto* film = new QWidget(parent);
                film->setAutoFillBackground(true);
                return film;
            });
        }
        auto noFilm = qScopeGuard([] {
            MyApp::setIntroFactory({});
            Motion::setEnabled(test::motionInTests());
        });

        QWidget window;
        window.resize(1000, 700);
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(20, 20, 20, 20);  // the root view does not fill the window
        auto* root = new MyApp(true);
        window.layout()->addWidget(root);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(root->introShowing());
        QWidget* film = root->introOverlay();
        QCOMPARE(film->parentWidget(), &window);
        QCOMPARE(film->geometry(), window.rect());
        const auto filmOnTop = [&] {
            const QPoint points[] = {window.rect().center(), {5, 5}, {window.width() - 40, window.height() - 40}};
            for (const QPoint& p : points) {
                QWidget* hit = window.childAt(p);
                if (hit != film && !film->isAncestorOf(hit)) return false;
            }
            return true;
        };
        QVERIFY(filmOnTop());

        ToastNotification::show(root, QStringLiteral("Saved"), ToastType::success);
        QTRY_VERIFY(!window.findChildren<ToastCard*>().isEmpty());
        QTRY_VERIFY(filmOnTop());
        auto* panel = new PanelRoute(&window, PanelRoute::Form::Dialog);
        panel->setContent(new QLabel(QStringLiteral("Delete?")));
        panel->open();
        QVERIFY(panel->isVisible());
        QTRY_VERIFY(filmOnTop());
        window.resize(1200, 800);
        QTRY_COMPARE(film->geometry(), window.rect());

        if (logoFilm) {
            auto* film = qobject_cast<CinematicIntro*>(root->introOverlay());
            QVERIFY(film);
            QVERIFY(!film->hasEnded());
            QTRY_VERIFY_WITH_TIMEOUT(!root->introShowing(), 3 * logo_film::kLengthMs);
        } else {
            endFilm();
            QTRY_VERIFY(!root->introShowing());
        }
        QTRY_VERIFY(window.findChildren<QWidget*>(QStringLiteral("introOverlay")).isEmpty());
    }
};

// The child of workersEndWithTheApplication: lays a text out on a worker, as the chat does with a
// long message, and ends.
static int layOutOnAWorkerAndQuit(int argc, char** argv)
{
    Application app(argc, argv);
    std::atomic<int> lines = 0;
    QSemaphore done;
    platform::workerPool().start([&lines, &done] {
        QTextLayout layout(QString(2000, u'x'), QFont());
        layout.beginLayout();
        while (layout.createLine().isValid()) lines.fetch_add(1);
        layout.endLayout();
        done.release();
    });
    done.acquire();
    return lines > 0 ? 0 : 1;
}

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--lay-out-on-a-worker-and-quit") == 0) return layOutOnAWorkerAndQuit(argc, argv);
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestStartUp test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startup.moc"
