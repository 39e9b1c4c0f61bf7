// Session storage, the user record and the login state against the stand-in backend.
#include "closed_port.h"
#include "fake_clock.h"
#include "held_secure_storage.h"
#include "core/api_config.h"
#include "session/user.h"
#include "session/auth_provider.h"
#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/write_outcome.h"
#include "session/token_storage.h"
#include "stand_in_backend.h"
#include "await.h"
#include "test_environment.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTcpServer>
#include <QSignalSpy>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QElapsedTimer>
#include <memory>

using namespace orvo;
using standin::StandInUser;

class TestSession : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnvironment> env;
    std::unique_ptr<standin::StandInBackend> backend;
    QString managerId;
    QString multiId;

    void addUsers()
    {
        managerId = backend->addUser(StandInUser{.email = QStringLiteral("marcos.manager"), .name = QStringLiteral("Marcos"),
                                                 .password = QStringLiteral("pw-manager"), .role = QStringLiteral("MANAGER")})
                        .value("id").toString();
        multiId = backend->addUser(StandInUser{.email = QStringLiteral("carla.multi"), .name = QStringLiteral("Carla"),
                                               .password = QStringLiteral("pw-multi"), .role = QStringLiteral("USER"),
                                               .roles = {QStringLiteral("USER"), QStringLiteral("MANAGER")}})
                      .value("id").toString();
        backend->addUser(StandInUser{.email = QStringLiteral("pedro.pending"), .name = QStringLiteral("Pedro"),
                                     .password = QStringLiteral("pw-pending"), .role = QStringLiteral("USER"),
                                     .accessStatus = QStringLiteral("PENDING")});
    }

    // A provider whose start check has ended.
    std::unique_ptr<AuthProvider> startedProvider()
    {
        auto auth = std::make_unique<AuthProvider>();
        if (auth->isLoading()) {
            QSignalSpy spy(auth.get(), &AuthProvider::changed);
            [&] { QTRY_VERIFY(!auth->isLoading()); }();
        }
        return auth;
    }

    QString storedCookie() const { return env->secure->items.value(QStringLiteral("session_cookie")); }

private slots:
    void init()
    {
        env = std::make_unique<test::TestEnvironment>();
        backend = std::make_unique<standin::StandInBackend>();
        QVERIFY(backend->listen());
        ApiConfig::setBaseUrlForTesting(backend->origin().toString());
        addUsers();
    }
    void cleanup()
    {
        backend.reset();
        env.reset();
    }

    // ---- session storage ------------------------------------------------------------------

    // A value saved is the run's at once, whatever the store does. A store that does not keep it
    // (missing, or refusing) leaves the session in memory for the run, said once; a refusing store
    // is asked nothing more in the run (a prompt would only come again), while a missing one is
    // asked again each time. Reads and deletions the store fails are failures for the caller; a
    // cookie or token is never read from the plain preferences.
    void storageKeepsTheRunsValues_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("unavailable");
        QTest::newRow("no secret service") << "keyring unavailable: no Secret Service on the session bus" << true;
        QTest::newRow("access denied") << "secure storage: access denied" << false;
        QTest::newRow("prompt dismissed") << "secure storage: the keyring's prompt was dismissed" << false;
        QTest::newRow("locked keyring") << "secure storage: the keyring is locked and was not unlocked" << false;
        QTest::newRow("libsecret error") << "libsecret: failed to connect" << false;
    }

    void storageKeepsTheRunsValues()
    {
        QFETCH(QString, failure);
        QFETCH(bool, unavailable);
        env->secure->failWith = failure;
        env->secure->unavailable = unavailable;
        env->prefs->values.insert(QStringLiteral("session_cookie"), QStringLiteral("left-in-plain-prefs"));
        env->secure->items.insert(QStringLiteral("session_cookie"), QStringLiteral("a=0"));
        auto& storage = TokenStorage::instance();
        QSignalSpy told(&storage, &TokenStorage::notRemembered);
        if (unavailable) QCOMPARE(test::await(storage.readSessionCookie()), std::nullopt);
        else QVERIFY_THROWS_EXCEPTION(SecureStorageException, test::await(storage.readSessionCookie()));
        test::await(storage.saveSessionCookie(QStringLiteral("a=1")));
        test::await(storage.saveToken(QStringLiteral("t1")));
        QCOMPARE(told.size(), 1);
        QVERIFY(storage.keptForThisRunOnly());
        QCOMPARE(test::await(storage.readSessionCookie()), std::optional<QString>(QStringLiteral("a=1")));
        QCOMPARE(test::await(storage.readToken()), std::optional<QString>(QStringLiteral("t1")));
        QCOMPARE(env->prefs->values.value(QStringLiteral("auth_token")), QVariant());
        QCOMPARE(env->secure->items.value(QStringLiteral("session_cookie")), QStringLiteral("a=0"));
        if (unavailable) {
            test::await(storage.deleteSessionCookie());
            QVERIFY(!env->prefs->values.contains(QStringLiteral("session_cookie")));
        } else {
            QVERIFY_THROWS_EXCEPTION(SecureStorageException, test::await(storage.deleteSessionCookie()));
        }
        QCOMPARE(test::await(storage.readSessionCookie()), std::nullopt);
        // The store works again: a missing one is asked again, a refusing one not in this run.
        env->secure->failWith.clear();
        const int asked = env->secure->operations;
        test::await(storage.saveToken(QStringLiteral("t2")));
        QCOMPARE(env->secure->items.contains(QStringLiteral("auth_token")), unavailable);
        QCOMPARE(env->secure->operations > asked, unavailable);
        QCOMPARE(test::await(storage.readToken()), std::optional<QString>(QStringLiteral("t2")));
        QCOMPARE(told.size(), 1);
    }

    void deletingMissingTokenSucceeds() { test::await(TokenStorage::instance().deleteToken()); }

    // ---- user record -------------------------------------------------------------------------

    void decodesUsers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<QStringList>("areas");
        QTest::addColumn<bool>("approved");
        QTest::addColumn<bool>("active");
        const QByteArray base = R"("id":"u1","email":"a","name":"A")";
        QTest::newRow("roles from role") << "{" + base + R"(,"role":"MANAGER"})" << "MANAGER" << QStringList{"MANAGER"}
                                         << QStringList{} << true << true;
        QTest::newRow("unknown role") << "{" + base + R"(,"role":"OWNER","roles":["ADMIN","OWNER"]})" << "USER"
                                      << QStringList{"ADMIN", "USER"} << QStringList{} << true << true;
        QTest::newRow("empty roles kept") << "{" + base + R"(,"role":"ADMIN","roles":[]})" << "ADMIN" << QStringList{}
                                          << QStringList{} << true << true;
        QTest::newRow("non-text role") << "{" + base + R"(,"role":3})" << "USER" << QStringList{"USER"} << QStringList{} << true
                                       << true;
        QTest::newRow("areas text forms") << "{" + base + R"(,"areas":[1,"MARKETING"]})" << "USER" << QStringList{"USER"}
                                          << QStringList{"1", "MARKETING"} << true << true;
        QTest::newRow("pending, inactive") << "{" + base + R"(,"accessStatus":"PENDING","isActive":false})" << "USER"
                                           << QStringList{"USER"} << QStringList{} << false << false;
        QTest::newRow("unknown access status waits") << "{" + base + R"(,"accessStatus":"SUSPENDED"})" << "USER"
                                                     << QStringList{"USER"} << QStringList{} << false << true;
    }

    void decodesUsers()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, role);
        QFETCH(QStringList, roles);
        QFETCH(QStringList, areas);
        QFETCH(bool, approved);
        QFETCH(bool, active);
        const User u = User::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(enumName(u.role), role);
        QStringList names;
        for (UserRole r : u.roles) names << enumName(r);
        QCOMPARE(names, roles);
        QCOMPARE(u.areas, areas);
        QCOMPARE(u.hasAppAccess(), approved);
        QVERIFY(!u.isRejected() || !approved);
        QCOMPARE(u.isActive, active);
        QVERIFY(!u.mustChangePassword);
        QVERIFY(u.createdAt.isValid());
        // Writing and reading again gives the same user.
        QCOMPARE(User::fromJson(u.toJson()), u);
        QVERIFY(!u.toJson().contains(QStringLiteral("avatarUrl")));
    }

    void rejectsMalformedUsers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("no name") << QByteArray(R"({"id":"u","email":"e"})");
        QTest::newRow("id not text") << QByteArray(R"({"id":1,"email":"e","name":"n"})");
        QTest::newRow("roles not list") << QByteArray(R"({"id":"u","email":"e","name":"n","roles":"ADMIN"})");
        QTest::newRow("flag not bool") << QByteArray(R"({"id":"u","email":"e","name":"n","isActive":"yes"})");
    }

    void rejectsMalformedUsers()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(FormatException, User::fromJson(QJsonDocument::fromJson(json).object()));
    }

    void userRules()
    {
        User admin = User::fromJson(QJsonDocument::fromJson(R"({"id":"1","email":"e","name":"n","role":"ADMIN"})").object());
        QVERIFY(admin.hasAreas());
        QVERIFY(admin.canSignOffFor(QStringLiteral("TECH_DESIGN")));
        User manager = User::fromJson(
            QJsonDocument::fromJson(R"({"id":"1","email":"e","name":"n","role":"MANAGER","areas":["MARKETING"],"createdAt":"nope"})").object());
        QVERIFY(manager.canSignOffFor(QStringLiteral("MARKETING")));
        QVERIFY(!manager.canSignOffFor(QStringLiteral("marketing")));
        QVERIFY(qAbs(manager.createdAt.secsTo(QDateTime::currentDateTime())) < 5);
        User rejected = User::fromJson(QJsonDocument::fromJson(R"({"id":"1","email":"e","name":"n","accessStatus":"REJECTED"})").object());
        QVERIFY(rejected.isRejected());
        QVERIFY(!rejected.hasAppAccess());
    }

    // ---- login state ---------------------------------------------------------------------------

    void restoresStoredSessionAtStart()
    {
        env->secure->items.insert(QStringLiteral("session_cookie"),
                                  QStringLiteral("auth_session=") + backend->sessionFor(managerId));
        AuthProvider auth;
        QVERIFY(auth.isLoading());
        QTRY_VERIFY(!auth.isLoading());
        QVERIFY(auth.isSignedIn());
        QCOMPARE(auth.user()->role, UserRole::MANAGER);
    }

    void failedStartCheckSignsOutAndDeletesCookie_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("rejected cookie") << "401";
        QTest::newRow("reply without user") << "nouser";
        QTest::newRow("server error") << "500";
    }

    void failedStartCheckSignsOutAndDeletesCookie()
    {
        QFETCH(QString, kind);
        env->secure->items.insert(QStringLiteral("session_cookie"), QStringLiteral("auth_session=stale"));
        env->secure->items.insert(QStringLiteral("auth_token"), QStringLiteral("stale"));
        if (kind == QLatin1String("nouser")) {
            backend->overrideNext("GET", QStringLiteral("/api/auth/me"), {.status = 200, .body = QByteArray("{\"ok\":true}")});
        } else if (kind == QLatin1String("500")) {
            backend->overrideNext("GET", QStringLiteral("/api/auth/me"), {.status = 500, .body = QByteArray()});
        }
        AuthProvider auth;
        QTRY_VERIFY(!auth.isLoading());
        QVERIFY(!auth.isSignedIn());
        QVERIFY(!env->secure->items.contains(QStringLiteral("session_cookie")));
        QVERIFY(ApiService::instance().sessionCookie().isEmpty());
        QCOMPARE(env->secure->items.value(QStringLiteral("auth_token")), QStringLiteral("stale"));  // the token stays
    }

    // The keyring takes its time handing over the stored session (its unlock prompt is open) or
    // refuses it: the window does not wait past the patience; a session read later still signs
    // in, and one the keyring would not hand over stays stored, neither used nor deleted.
    void slowOrRefusingKeyringAtStartDoesNotHoldTheWindow_data()
    {
        QTest::addColumn<bool>("refuses");
        QTest::newRow("read late") << false;
        QTest::newRow("read refused") << true;
    }
    void slowOrRefusingKeyringAtStartDoesNotHoldTheWindow()
    {
        QFETCH(bool, refuses);
        AuthProvider::setKeyringPatienceForTesting(50);
        const auto restore = qScopeGuard([] { AuthProvider::setKeyringPatienceForTesting(0); });
        const QString cookie = QStringLiteral("auth_session=") + backend->sessionFor(managerId);
        env->secure->items.insert(QStringLiteral("session_cookie"), cookie);
        env->secure->readDelay = std::chrono::milliseconds(1500);
        if (refuses) env->secure->failWith = QStringLiteral("secure storage: the keyring is locked and was not unlocked");
        AuthProvider auth;
        QElapsedTimer waited;
        waited.start();
        QTRY_VERIFY(!auth.isLoading());
        QVERIFY2(waited.elapsed() < 1500, "the window waited for the keyring");
        QVERIFY(!auth.isSignedIn());
        QTRY_COMPARE_WITH_TIMEOUT(env->secure->readsDone, 1, 5000);
        if (refuses) {
            QVERIFY(!auth.isSignedIn());
            QCOMPARE(env->secure->operations, 1);  // read once, never deleted
            QCOMPARE(storedCookie(), cookie);
            QCOMPARE(backend->countRequests("GET", QStringLiteral("/api/auth/me")), qsizetype(0));
            // A sign-in afterwards does not ask the keyring that refused again.
            test::await(auth.login(QStringLiteral("carla.multi"), QStringLiteral("pw-multi")));
            QCOMPARE(auth.user()->name, QStringLiteral("Carla"));
            QCOMPARE(env->secure->operations, 1);
        } else {
            QTRY_VERIFY(auth.isSignedIn());
            QCOMPARE(auth.user()->role, UserRole::MANAGER);
        }
    }

    // A start with a stored session while the backend is down: the window goes on waiting, offline,
    // the stored session kept and unused, and the check runs again until the backend answers; its
    // answer decides. Without a stored session there is nothing to wait for.
    void startWithoutBackendKeepsTheSession_data()
    {
        QTest::addColumn<QString>("stored");  // the stored session: "known", "stale" or none
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("back, session known") << "known" << true;
        QTest::newRow("back, session refused") << "stale" << false;
        QTest::newRow("nothing stored") << "" << false;
    }
    void startWithoutBackendKeepsTheSession()
    {
        QFETCH(QString, stored);
        QFETCH(bool, signedIn);
        test::FakeClock clock;  // the retries run on it
        const QString cookie = QStringLiteral("auth_session=") + (stored == QLatin1String("known") ? backend->sessionFor(managerId) : stored);
        if (!stored.isEmpty()) env->secure->items.insert(QStringLiteral("session_cookie"), cookie);
        env->secure->items.insert(QStringLiteral("auth_token"), QStringLiteral("kept"));
        backend->stopListening();
        AuthProvider auth;
        if (stored.isEmpty()) {
            QTRY_VERIFY(!auth.isLoading());
            QVERIFY(!auth.isSignedIn());
            QVERIFY(!auth.isOffline());
            return;
        }
        QTRY_VERIFY(auth.isOffline());
        QVERIFY(auth.isLoading());
        QVERIFY(!auth.isSignedIn());
        QCOMPARE(storedCookie(), cookie);
        // Still down at the first retry: the next one waits longer.
        const auto retryIn = [&] {
            for (test::FakeTimer* t : clock.active(false))
                if (t->parent() == &auth) return t->interval();
            return -1;
        };
        QCOMPARE(retryIn(), AuthProvider::kOfflineRetryMs);
        clock.advance(AuthProvider::kOfflineRetryMs);
        QTRY_COMPARE(retryIn(), 2 * AuthProvider::kOfflineRetryMs);
        QVERIFY(auth.isOffline());
        QVERIFY(auth.isLoading());
        QCOMPARE(storedCookie(), cookie);
        // Back: the next retry's answer decides.
        QVERIFY(backend->resumeListening());
        clock.advance(2 * AuthProvider::kOfflineRetryMs);
        QTRY_VERIFY(!auth.isLoading());
        QVERIFY(!auth.isOffline());
        QCOMPARE(auth.isSignedIn(), signedIn);
        QCOMPARE(env->secure->items.contains(QStringLiteral("session_cookie")), signedIn);
        QCOMPARE(env->secure->items.value(QStringLiteral("auth_token")), QStringLiteral("kept"));
        QCOMPARE(backend->countRequests("GET", QStringLiteral("/api/auth/me")), qsizetype(1));
    }

    // While the start check or a sign-in waits for the backend, the warm-up steps run between the
    // events; the answer decides the session as it would without them.
    void warmUpWhileWaitingChangesNoOutcome_data()
    {
        QTest::addColumn<QString>("wait");   // "start": the stored session's check; "sign-in"
        QTest::addColumn<QString>("stored");  // the stored cookie's session: a user's, "stale" or none
        QTest::addColumn<QString>("role");    // the role signed in afterwards; empty: signed out
        QTest::newRow("start, manager confirmed") << "start" << "marcos.manager" << "MANAGER";
        QTest::newRow("start, user confirmed") << "start" << "carla.multi" << "USER";
        QTest::newRow("start, stale session refused") << "start" << "stale" << "";
        QTest::newRow("sign-in, manager") << "sign-in" << "" << "MANAGER";
        QTest::newRow("sign-in, wrong password") << "sign-in" << "" << "";
    }

    void warmUpWhileWaitingChangesNoOutcome()
    {
        QFETCH(QString, wait);
        QFETCH(QString, stored);
        QFETCH(QString, role);
        const QString userId = stored == QLatin1String("marcos.manager") ? managerId : multiId;
        if (stored == QLatin1String("stale"))
            env->secure->items.insert(QStringLiteral("session_cookie"), QStringLiteral("auth_session=stale"));
        else if (!stored.isEmpty())
            env->secure->items.insert(QStringLiteral("session_cookie"), QStringLiteral("auth_session=") + backend->sessionFor(userId));
        std::unique_ptr<AuthProvider> auth;
        if (wait == QLatin1String("sign-in")) auth = startedProvider();

        QStringList ran;
        AuthProvider::setWarmUpWhileWaiting([&ran] {
            return QList<std::function<void()>>{[&ran] { ran << QStringLiteral("fonts"); }, [&ran] { ran << QStringLiteral("icons"); }};
        });
        auto unset = qScopeGuard([] { AuthProvider::setWarmUpWhileWaiting({}); });
        const bool start = wait == QLatin1String("start");
        const QString path = start ? QStringLiteral("/api/auth/me") : QStringLiteral("/api/auth/login");
        backend->overrideNext(start ? "GET" : "POST", path, {.hold = true});
        bool finished = false;
        std::optional<QCoro::Task<void>> signIn;
        if (start) {
            auth = std::make_unique<AuthProvider>();
        } else {
            const auto run = [](AuthProvider* provider, QString password, bool* done) -> QCoro::Task<void> {
                try {
                    co_await provider->login(QStringLiteral("marcos.manager"), password);
                } catch (const std::exception&) {
                }
                *done = true;
            };
            signIn.emplace(run(auth.get(), role.isEmpty() ? QStringLiteral("wrong") : QStringLiteral("pw-manager"), &finished));
        }
        QTRY_COMPARE(backend->heldCount(), 1);
        QTRY_COMPARE(ran, (QStringList{QStringLiteral("fonts"), QStringLiteral("icons")}));
        QCOMPARE(auth->isSignedIn(), false);
        backend->releaseHeld();
        if (start) QTRY_VERIFY(!auth->isLoading());
        else QTRY_VERIFY(finished);
        QCOMPARE(auth->isSignedIn(), !role.isEmpty());
        if (!role.isEmpty()) QCOMPARE(enumName(auth->user()->role), role);
        QCOMPARE(storedCookie().isEmpty(), role.isEmpty());
        QCOMPARE(ran.size(), 2);
    }

    // The steps not reached when the answer is handled are dropped: the first page is built next.
    void warmUpStopsAtTheAnswer()
    {
        env->secure->items.insert(QStringLiteral("session_cookie"), QStringLiteral("auth_session=") + backend->sessionFor(managerId));
        backend->overrideNext("GET", QStringLiteral("/api/auth/me"), {.hold = true});
        int ran = 0;
        AuthProvider* current = nullptr;
        AuthProvider::setWarmUpWhileWaiting([&] {
            return QList<std::function<void()>>{
                [&] {
                    ++ran;
                    // The answer arrives and is handled while this step runs.
                    while (backend->heldCount() == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                    backend->releaseHeld();
                    while (current && current->isLoading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                },
                [&] { ++ran; },
            };
        });
        auto unset = qScopeGuard([] { AuthProvider::setWarmUpWhileWaiting({}); });
        AuthProvider auth;
        current = &auth;
        QTRY_VERIFY(!auth.isLoading());
        QVERIFY(auth.isSignedIn());
        // Two more turns of the event loop: a step still queued would have run in the first.
        bool turned = false;
        QTimer::singleShot(0, &auth, [&turned] { QTimer::singleShot(0, [&turned] { turned = true; }); });
        QTRY_VERIFY(turned);
        QCOMPARE(ran, 1);
    }

    // The start check's answer is followed by the session's services, one turn of the event loop
    // each, and then the signed-in pages in a turn of their own: the window draws between them. A
    // session that ends in one of those turns (another request found it expired) ends the start
    // there: no further service starts and no page shows the user.
    void startCheckAnswerTakesTurns_data()
    {
        QTest::addColumn<bool>("expire");  // the session expires in the turn after the first service's start
        QTest::newRow("in order") << false;
        QTest::newRow("expired between the turns") << true;
    }

    void startCheckAnswerTakesTurns()
    {
        QFETCH(bool, expire);
        env->secure->items.insert(QStringLiteral("session_cookie"), QStringLiteral("auth_session=") + backend->sessionFor(managerId));
        QStringList steps;
        std::unique_ptr<AuthProvider> auth;
        const auto service = [&](const QString& name) {
            AuthProvider::SessionServices services;
            services.start = [&, name]() -> QCoro::Task<void> {
                steps << name + (auth->isSignedIn() ? QStringLiteral(" (signed in)") : QString());
                // Runs once the events waiting now have been handled.
                QTimer::singleShot(0, auth.get(), [&, name] {
                    steps << QStringLiteral("turn after ") + name;
                    if (expire && name == QLatin1String("socket")) ApiService::sessionExpiredHook();
                });
                co_return;
            };
            return services;
        };
        AuthProvider::addSessionServices(service(QStringLiteral("socket")));
        AuthProvider::addSessionServices(service(QStringLiteral("hub")));
        auto clear = qScopeGuard([] { AuthProvider::clearSessionServices(); });
        auth = std::make_unique<AuthProvider>();
        connect(auth.get(), &AuthProvider::changed, auth.get(), [&] {
            if (!auth->isLoading()) steps << (auth->isSignedIn() ? QStringLiteral("pages signed in") : QStringLiteral("pages signed out"));
        });
        QTRY_VERIFY(!auth->isLoading());
        QCOMPARE(auth->isSignedIn(), !expire);
        const QStringList expected = expire
            ? QStringList{QStringLiteral("socket (signed in)"), QStringLiteral("turn after socket"), QStringLiteral("pages signed out")}
            : QStringList{QStringLiteral("socket (signed in)"), QStringLiteral("turn after socket"), QStringLiteral("hub (signed in)"),
                          QStringLiteral("turn after hub"), QStringLiteral("pages signed in")};
        QCOMPARE(steps, expected);
    }

    // A first start (nothing stored) has no session to confirm: it asks nothing and says nothing.
    void startWithoutStoredSessionChecksNothing()
    {
        QStringList said;
        static QStringList* sink = nullptr;
        sink = &said;
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (sink && text.startsWith(QStringLiteral("[Auth]"))) sink->append(text);
        });
        AuthProvider auth;
        QTRY_VERIFY(!auth.isLoading());
        qInstallMessageHandler(previous);
        sink = nullptr;
        QVERIFY(!auth.isSignedIn());
        QCOMPARE(backend->countRequests("GET", QStringLiteral("/api/auth/me")), 0);
        QCOMPARE(said, QStringList());
    }

    void biometricUnlockSkipsTheCheck()
    {
        env->prefs->values.insert(QStringLiteral("biometric_enabled"), true);
        env->secure->items.insert(QStringLiteral("biometric_nickname"), QStringLiteral("marcos.manager"));
        env->secure->items.insert(QStringLiteral("biometric_password"), QStringLiteral("pw-manager"));
        env->secure->items.insert(QStringLiteral("session_cookie"), QStringLiteral("auth_session=kept"));
        AuthProvider auth;
        QTRY_VERIFY(!auth.isLoading());
        QVERIFY(!auth.isSignedIn());
        QCOMPARE(backend->countRequests("GET", QStringLiteral("/api/auth/me")), 0);
        QCOMPARE(storedCookie(), QStringLiteral("auth_session=kept"));
    }

    void loginStoresCookieAndToken()
    {
        auto auth = startedProvider();
        QSignalSpy changed(auth.get(), &AuthProvider::changed);
        test::await(auth->login(QStringLiteral("carla.multi"), QStringLiteral("pw-multi")));
        QVERIFY(auth->isSignedIn());
        QCOMPARE(auth->user()->name, QStringLiteral("Carla"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(storedCookie().startsWith(QLatin1String("auth_session=")));
        QCOMPARE(QStringLiteral("auth_session=") + env->secure->items.value(QStringLiteral("auth_token")), storedCookie());
        const auto* request = backend->lastRequest("POST", QStringLiteral("/api/auth/login"));
        QCOMPARE(request->body, QByteArray(R"({"email":"carla.multi","password":"pw-multi"})"));
    }

    void loginFailuresReachTheCaller_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("text");
        QTest::newRow("wrong password") << "marcos.manager" << "nope" << "Unauthorized";
        QTest::newRow("pending") << "pedro.pending" << "pw-pending" << "Your account is pending approval";
    }

    void loginFailuresReachTheCaller()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, text);
        auto auth = startedProvider();
        QSignalSpy changed(auth.get(), &AuthProvider::changed);
        try {
            test::await(auth->login(user, password));
            QFAIL("login should fail");
        } catch (const AppError& e) {
            QVERIFY2(e.text().contains(text), qPrintable(e.text()));
        }
        QVERIFY(!auth->isSignedIn());
        QCOMPARE(changed.count(), 0);
    }

    // A sign-in whose cookie or token the keyring does not keep (refused, prompt dismissed): the
    // user is signed in for the run, told once, and nothing is claimed stored.
    void loginKeepsTheSessionWhenTheKeyringRefuses_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("cookie refused") << "session_cookie";
        QTest::newRow("token refused") << "auth_token";
    }

    void loginKeepsTheSessionWhenTheKeyringRefuses()
    {
        QFETCH(QString, key);
        auto auth = startedProvider();
        env->secure->failWith = QStringLiteral("secure storage: the keyring's prompt was dismissed");
        env->secure->failingKeys = {key};
        QSignalSpy told(&TokenStorage::instance(), &TokenStorage::notRemembered);
        test::await(auth->login(QStringLiteral("marcos.manager"), QStringLiteral("pw-manager")));
        QVERIFY(auth->isSignedIn());
        QVERIFY(!ApiService::instance().sessionCookie().isEmpty());
        QVERIFY(!env->secure->items.contains(key));
        QCOMPARE(told.size(), 1);
        // The session works for the run; a second sign-in is not told again.
        QVERIFY(test::await(ApiService::instance().get(QStringLiteral("/api/auth/me"))).contains(QStringLiteral("user")));
        env->secure->failWith.clear();
        test::await(auth->logout());
        test::await(auth->login(QStringLiteral("marcos.manager"), QStringLiteral("pw-manager")));
        QVERIFY(auth->isSignedIn());
        QCOMPARE(told.size(), 1);
    }

    void lateSilentCheckChangesNothing_data()
    {
        QTest::addColumn<bool>("signedInBefore");
        QTest::addColumn<int>("status");
        QTest::newRow("sign-out, then the check succeeds") << true << 200;
        QTest::newRow("sign-in, then the check fails") << false << 500;
    }

    void lateSilentCheckChangesNothing()
    {
        QFETCH(bool, signedInBefore);
        QFETCH(int, status);
        auto auth = startedProvider();
        if (signedInBefore) test::await(auth->login(QStringLiteral("marcos.manager"), QStringLiteral("pw-manager")));
        // Signed out, the check asks about a session left from before (with none, it asks nothing).
        else test::await(ApiService::instance().setSessionCookie(QStringLiteral("auth_session=stale")));
        const QString me = QStringLiteral("/api/auth/me");
        const QByteArray user = QJsonDocument(QJsonObject{{QStringLiteral("user"), backend->userJson(managerId)}}).toJson();
        // The check's answer is held until the sign-in or sign-out has ended.
        backend->overrideNext("GET", me, {.status = status, .body = status == 200 ? user : QByteArray(), .hold = true});
        QCoro::Task<void> check = auth->checkAuth(true);
        QTRY_COMPARE(backend->heldCount(), 1);

        if (signedInBefore)
            test::await(auth->logout());
        else
            test::await(auth->login(QStringLiteral("marcos.manager"), QStringLiteral("pw-manager")));
        const QString cookieAfter = ApiService::instance().sessionCookie();
        backend->releaseHeld();

        try {
            test::await(std::move(check));
        } catch (const std::exception&) {
        }
        QCOMPARE(auth->isSignedIn(), !signedInBefore);
        QCOMPARE(ApiService::instance().sessionCookie(), cookieAfter);
        QCOMPARE(storedCookie(), cookieAfter);
    }

    void logoutWorksWithBackendDown()
    {
        auto auth = startedProvider();
        test::await(auth->login(QStringLiteral("marcos.manager"), QStringLiteral("pw-manager")));
        backend->setOverride("POST", QStringLiteral("/api/auth/logout"), {.dropConnection = true});
        QSignalSpy changed(auth.get(), &AuthProvider::changed);
        test::await(auth->logout());
        QVERIFY(!auth->isSignedIn());
        QCOMPARE(changed.count(), 1);
        QTRY_VERIFY(!env->secure->items.contains(QStringLiteral("session_cookie")));
        QVERIFY(!env->secure->items.contains(QStringLiteral("auth_token")));
    }

    // A backend that does not answer the sign-out keeps nobody signed in meanwhile: the user is
    // signed out and their session deleted at once, and the backend is then told to end that
    // session with its own cookie.
    void signOutDoesNotWaitForTheBackend()
    {
        auto auth = startedProvider();
        test::await(auth->login(QStringLiteral("marcos.manager"), QStringLiteral("pw-manager")));
        const QString cookie = ApiService::instance().sessionCookie();
        QVERIFY(!cookie.isEmpty());
        backend->setOverride("POST", QStringLiteral("/api/auth/logout"), {.hold = true, .handleOnRelease = true});
        QSignalSpy changed(auth.get(), &AuthProvider::changed);
        // What the sign-out's coroutine holds is its own: a check failing below leaves it safe.
        const auto signOut = [](AuthProvider* provider, std::shared_ptr<bool> finished) -> QCoro::Task<void> {
            co_await provider->logout();
            *finished = true;
        };
        const auto done = std::make_shared<bool>(false);
        auto signingOut = signOut(auth.get(), done);
        // Done while the backend still holds the request.
        QTRY_COMPARE(backend->heldCount(), 1);
        QTRY_VERIFY(*done);
        QVERIFY(!auth->isSignedIn());
        QCOMPARE(changed.count(), 1);
        QVERIFY(ApiService::instance().sessionCookie().isEmpty());
        QVERIFY(!env->secure->items.contains(QStringLiteral("session_cookie")));
        QVERIFY(!env->secure->items.contains(QStringLiteral("auth_token")));
        // The request, once answered, ended the session it named.
        backend->releaseHeld();
        QVERIFY_THROWS_EXCEPTION(UnauthorizedException,
                                 test::await(ApiService::instance().sendApart("GET", QStringLiteral("/api/auth/me"), std::nullopt, cookie)));
    }

    // The backend ends the session as the sign-out asks it to, and a request of the signed-in
    // pages is refused meanwhile: the sign-out still clears what its user left, and no expiry is
    // announced for a session the user ended.
    void aRefusalDuringSignOutLeavesItToTheSignOut()
    {
        QStringList left;
        AuthProvider::SessionServices services;
        services.signedOut = [&left](const User& user) { left << user.id; };
        AuthProvider::addSessionServices(services);
        auto clear = qScopeGuard([] { AuthProvider::clearSessionServices(); });
        auto auth = startedProvider();
        test::await(auth->login(QStringLiteral("marcos.manager"), QStringLiteral("pw-manager")));
        const QString id = auth->user()->id;
        backend->setOverride("POST", QStringLiteral("/api/auth/logout"), {.hold = true, .handleOnRelease = true});
        QStringList seen;
        connect(auth.get(), &AuthProvider::changed, auth.get(), [&] {
            seen << (auth->isSignedIn() ? QStringLiteral("signed in") : auth->sessionExpired() ? QStringLiteral("expired") : QStringLiteral("signed out"));
        });
        bool done = false;
        auto signingOut = [&]() -> QCoro::Task<void> {
            co_await auth->logout();
            done = true;
        }();
        QTRY_COMPARE(backend->heldCount(), 1);
        backend->auth().endSession(env->secure->items.value(QStringLiteral("auth_token")));
        QVERIFY_THROWS_EXCEPTION(UnauthorizedException, test::await(ApiService::instance().get(QStringLiteral("/api/auth/me"))));
        backend->releaseHeld();
        QTRY_VERIFY(done);
        QVERIFY(!auth->isSignedIn());
        QVERIFY(!auth->sessionExpired());
        QCOMPARE(left, QStringList{id});
        QCOMPARE(seen, QStringList{QStringLiteral("signed out")});
    }

    // A keyring that does not answer (its unlock prompt cannot show) holds back neither the
    // sign-out's pages nor a failed sign-in's error. What it is deleting is gone for the run at
    // once, and a sign-in made meanwhile is not undone when the deletions are answered late.
    void theKeyringIsNotWaitedFor_data()
    {
        QTest::addColumn<bool>("signOut");
        QTest::newRow("sign-out") << true;
        QTest::newRow("failed sign-in") << false;
    }

    void theKeyringIsNotWaitedFor()
    {
        QFETCH(bool, signOut);
        auto auth = startedProvider();
        test::await(auth->login(QStringLiteral("marcos.manager"), QStringLiteral("pw-manager")));
        const QString token = env->secure->items.value(QStringLiteral("auth_token"));
        QVERIFY(!token.isEmpty());
        if (!signOut) test::await(auth->logout());
        const auto keyring = test::HeldSecureStorage::replacing(env->secure);
        auto release = qScopeGuard([&keyring] { keyring->release(); });
        QSignalSpy changed(auth.get(), &AuthProvider::changed);
        bool done = false;
        bool failed = false;
        // Named: the coroutine refers to the closure until it ends.
        const auto leave = [&]() -> QCoro::Task<void> {
            try {
                if (signOut)
                    co_await auth->logout();
                else
                    co_await auth->login(QStringLiteral("marcos.manager"), QStringLiteral("wrong"));
            } catch (const std::exception&) {
                failed = true;
            }
            done = true;
        };
        auto leaving = leave();
        if (signOut) {
            QTRY_COMPARE(changed.count(), 1);
            QVERIFY(!auth->isSignedIn());
            // The task itself ends when the keyring has answered.
            QVERIFY(!done);
        } else {
            QTRY_VERIFY(done);
            QVERIFY(failed);
        }
        QCOMPARE(keyring->held(), 2);
        QVERIFY(ApiService::instance().sessionCookie().isEmpty());
        QVERIFY(!test::await(TokenStorage::instance().readSessionCookie()).has_value());
        QVERIFY(!test::await(TokenStorage::instance().readToken()).has_value());

        test::await(auth->login(QStringLiteral("carla.multi"), QStringLiteral("pw-multi")));
        const QString cookie = ApiService::instance().sessionCookie();
        const QString newToken = test::await(TokenStorage::instance().readToken()).value_or(QString());
        QVERIFY(!newToken.isEmpty() && newToken != token);
        keyring->release();
        QTRY_VERIFY(done);
        QCOMPARE(failed, !signOut);
        QTRY_COMPARE(storedCookie(), cookie);
        QTRY_COMPARE(env->secure->items.value(QStringLiteral("auth_token")), newToken);
        QCOMPARE(auth->user()->email, QStringLiteral("carla.multi"));
        QCOMPARE(ApiService::instance().sessionCookie(), cookie);
    }

    // Sign-out ends the session even when the store cannot delete the cookie, and then says so:
    // it never claims a cookie is gone that is still stored.
    void logoutReportsACookieThatStays()
    {
        auto auth = startedProvider();
        test::await(auth->login(QStringLiteral("marcos.manager"), QStringLiteral("pw-manager")));
        const QString cookie = storedCookie();
        env->secure->failWith = QStringLiteral("secure storage: the keyring is locked and was not unlocked");
        env->secure->failingKeys = {QStringLiteral("session_cookie")};
        QSignalSpy changed(auth.get(), &AuthProvider::changed);
        QVERIFY_THROWS_EXCEPTION(SecureStorageException, test::await(auth->logout()));
        QVERIFY(!auth->isSignedIn());
        QCOMPARE(changed.count(), 1);
        QVERIFY(ApiService::instance().sessionCookie().isEmpty());
        QCOMPARE(storedCookie(), cookie);
        QVERIFY(!env->secure->items.contains(QStringLiteral("auth_token")));
    }

    void switchRole()
    {
        auto auth = startedProvider();
        test::await(auth->login(QStringLiteral("carla.multi"), QStringLiteral("pw-multi")));
        test::await(auth->switchRole(UserRole::MANAGER));
        QCOMPARE(auth->user()->role, UserRole::MANAGER);
        // A role the user does not hold is refused and nothing changes.
        QSignalSpy changed(auth.get(), &AuthProvider::changed);
        QVERIFY_THROWS_EXCEPTION(ApiException, test::await(auth->switchRole(UserRole::ADMIN)));
        QCOMPARE(auth->user()->role, UserRole::MANAGER);
        QCOMPARE(changed.count(), 0);
    }

    // A role switch whose answer is lost or late is looked up: the account's active role says
    // whether it was made, and the signed-in user follows it; when the account cannot be asked
    // either (a frozen server), the person is told that it may have been made and where to look.
    void switchRoleWithALostAnswer_data()
    {
        QTest::addColumn<QString>("fate");
        QTest::addColumn<WriteOutcome>("outcome");
        QTest::addColumn<UserRole>("roleAfter");
        QTest::addColumn<QString>("told");
        QTest::newRow("switched, answer dropped") << "made" << WriteOutcome::done << UserRole::MANAGER << QString();
        QTest::newRow("switched, answer late") << "late" << WriteOutcome::done << UserRole::MANAGER << QString();
        QTest::newRow("dropped before switching")
            << "lost" << WriteOutcome::failed << UserRole::USER
            << QStringLiteral("The server's answer did not arrive, and the change is not there: it was not saved. Try again.");
        QTest::newRow("frozen server") << "frozen" << WriteOutcome::unsure << UserRole::USER
                                       << QStringLiteral("The server's answer did not arrive, so this may have been saved. "
                                                         "Look at your role in the profile before switching again.");
    }

    void switchRoleWithALostAnswer()
    {
        QFETCH(QString, fate);
        QFETCH(WriteOutcome, outcome);
        QFETCH(UserRole, roleAfter);
        QFETCH(QString, told);
        auto auth = startedProvider();
        test::await(auth->login(QStringLiteral("carla.multi"), QStringLiteral("pw-multi")));
        QCOMPARE(auth->user()->role, UserRole::USER);
        ApiService::setWriteTimeoutForTesting(1000);
        auto restore = qScopeGuard([] { ApiService::setWriteTimeoutForTesting(0); });
        const QString path = QStringLiteral("/api/auth/switch-role");
        if (fate == QLatin1String("made")) backend->setOverride("POST", path, {.cutAfterBytes = 0});
        if (fate == QLatin1String("late")) backend->setOverride("POST", path, {.hold = true});
        if (fate == QLatin1String("lost")) backend->setOverride("POST", path, {.dropConnection = true});
        if (fate == QLatin1String("frozen")) {
            backend->setOverride("POST", path, {.hold = true, .handleOnRelease = true});
            backend->setOverride("GET", QStringLiteral("/api/auth/me"), {.dropConnection = true});
        }
        const WriteResult result = test::await(auth->switchRoleSettled(UserRole::MANAGER));
        QCOMPARE(result.outcome, outcome);
        QCOMPARE(result.message, told);
        QCOMPARE(auth->user()->role, roleAfter);
        QVERIFY(auth->isSignedIn());
        backend->releaseHeld();
        QCOMPARE(backend->countRequests("POST", path), qsizetype(1));
    }

    void expiredSessionSignsOutOnce()
    {
        auto auth = startedProvider();
        test::await(auth->login(QStringLiteral("marcos.manager"), QStringLiteral("pw-manager")));
        backend->auth().endSession(env->secure->items.value(QStringLiteral("auth_token")));
        QSignalSpy changed(auth.get(), &AuthProvider::changed);
        QVERIFY_THROWS_EXCEPTION(UnauthorizedException, test::await(ApiService::instance().get(QStringLiteral("/api/auth/me"))));
        QVERIFY(!auth->isSignedIn());
        QCOMPARE(changed.count(), 1);
        // A second 401 while signed out changes nothing.
        QVERIFY_THROWS_EXCEPTION(UnauthorizedException, test::await(ApiService::instance().get(QStringLiteral("/api/auth/me"))));
        QCOMPARE(changed.count(), 1);
        QTRY_VERIFY(!env->secure->items.contains(QStringLiteral("session_cookie")));
        QVERIFY(env->secure->items.contains(QStringLiteral("auth_token")));
    }

    // Two session checks overlap (the application came back to the front twice) and the later
    // one finds the session ended first: the earlier one's answer, on its way before the sign-out,
    // does not sign the user in again.
    void aCheckOvertakenBySignOutChangesNothing()
    {
        auto auth = startedProvider();
        test::await(auth->login(QStringLiteral("marcos.manager"), QStringLiteral("pw-manager")));
        backend->overrideNext("GET", QStringLiteral("/api/auth/me"), {.hold = true});
        auto earlier = auth->checkAuth(true);
        QTRY_COMPARE(backend->heldCount(), 1);  // answered "signed in", held back
        backend->overrideNext("GET", QStringLiteral("/api/auth/me"), {.status = 401, .body = QByteArrayLiteral("{}")});
        test::await(auth->checkAuth(true));
        QVERIFY(!auth->isSignedIn());
        QSignalSpy changed(auth.get(), &AuthProvider::changed);
        backend->releaseHeld();
        test::await(std::move(earlier));
        QVERIFY(!auth->isSignedIn());
        QCOMPARE(changed.count(), 0);
    }

    // The check on the application's return cannot reach the backend: the session stays (what is
    // being typed with it), the client says it is offline and checks again until the backend
    // answers. Only an answer that the session is gone ends it.
    void resumeCheckWithoutBackendKeepsTheSession_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("server stopped") << "stopped";
        QTest::newRow("no answer in time") << "timeout";
        QTest::newRow("connection dropped") << "dropped";
    }
    void resumeCheckWithoutBackendKeepsTheSession()
    {
        QFETCH(QString, failure);
        test::FakeClock clock;  // the retries run on it
        auto auth = startedProvider();
        test::await(auth->login(QStringLiteral("marcos.manager"), QStringLiteral("pw-manager")));
        const QString cookie = storedCookie();
        QSignalSpy changed(auth.get(), &AuthProvider::changed);
        QSignalSpy connection(auth.get(), &AuthProvider::connectionChanged);
        // When the login state's next check is due; -1 when none is.
        const auto retryIn = [&] {
            for (test::FakeTimer* t : clock.active(false))
                if (t->parent() == auth.get()) return t->interval();
            return -1;
        };
        const QString me = QStringLiteral("/api/auth/me");
        if (failure == QLatin1String("stopped")) {
            backend->stopListening();
        } else if (failure == QLatin1String("timeout")) {
            ApiService::setTimeoutForTesting(50);
            backend->overrideNext("GET", me, {.hold = true});
        } else {
            // Every time: the network layer sends a request again once on a dropped connection.
            backend->setOverride("GET", me, {.dropConnection = true});
        }
        test::await(auth->checkAuth(true));
        ApiService::setTimeoutForTesting(0);
        QVERIFY(auth->isSignedIn());
        QVERIFY(auth->isOffline());
        QCOMPARE(connection.size(), 1);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(storedCookie(), cookie);
        QCOMPARE(ApiService::instance().sessionCookie(), cookie);
        QCOMPARE(retryIn(), AuthProvider::kOfflineRetryMs);

        // Still away at the first retry: the next one waits longer.
        if (failure == QLatin1String("timeout")) backend->releaseHeld();
        backend->clearOverrides();
        const qsizetype checks = backend->countRequests("GET", me);
        if (failure != QLatin1String("stopped")) backend->stopListening();
        clock.advance(AuthProvider::kOfflineRetryMs);
        QTRY_COMPARE(retryIn(), 2 * AuthProvider::kOfflineRetryMs);
        QVERIFY(auth->isSignedIn() && auth->isOffline());

        // Back: the next retry finds it, and the client is online again with the same session.
        QVERIFY(backend->resumeListening());
        clock.advance(2 * AuthProvider::kOfflineRetryMs);
        QTRY_VERIFY(!auth->isOffline());
        QCOMPARE(backend->countRequests("GET", me), checks + 1);
        QVERIFY(auth->isSignedIn());
        QCOMPARE(connection.size(), 2);
        QCOMPARE(storedCookie(), cookie);
        QCOMPARE(retryIn(), -1);

        // An answer that the session is gone still ends it.
        backend->overrideNext("GET", me, {.status = 401, .body = QByteArrayLiteral("{}")});
        test::await(auth->checkAuth(true));
        QVERIFY(!auth->isSignedIn());
        QVERIFY(auth->sessionExpired());
    }

    // A 401 for a request sent before a sign-in speaks for the session it was sent in, which is gone:
    // it does not end the session signed in since.
    void lateUnauthorizedEndsOnlyItsOwnSession()
    {
        auto auth = startedProvider();
        test::await(auth->login(QStringLiteral("marcos.manager"), QStringLiteral("pw-manager")));
        backend->overrideNext("GET", QStringLiteral("/api/bookings"), {.status = 401, .body = QByteArrayLiteral("{}"), .hold = true});
        QCoro::Task<QJsonObject> late = ApiService::instance().get(QStringLiteral("/api/bookings"));
        QTRY_COMPARE(backend->heldCount(), qsizetype(1));
        test::await(auth->logout());
        test::await(auth->login(QStringLiteral("carla.multi"), QStringLiteral("pw-multi")));
        const QString cookie = storedCookie();
        QSignalSpy changed(auth.get(), &AuthProvider::changed);
        backend->releaseHeld();
        QVERIFY_THROWS_EXCEPTION(UnauthorizedException, test::await(std::move(late)));
        QVERIFY(auth->isSignedIn());
        QCOMPARE(auth->user()->name, QStringLiteral("Carla"));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(storedCookie(), cookie);
        QCOMPARE(ApiService::instance().sessionCookie(), cookie);
        // A 401 of the session running now still ends it.
        backend->overrideNext("GET", QStringLiteral("/api/bookings"), {.status = 401, .body = QByteArrayLiteral("{}")});
        QVERIFY_THROWS_EXCEPTION(UnauthorizedException, test::await(ApiService::instance().get(QStringLiteral("/api/bookings"))));
        QVERIFY(!auth->isSignedIn());
    }

    // A role switch answered after a sign-out signs nobody back in.
    void roleSwitchAnsweredAfterSignOutChangesNothing()
    {
        auto auth = startedProvider();
        test::await(auth->login(QStringLiteral("carla.multi"), QStringLiteral("pw-multi")));
        backend->overrideNext("POST", QStringLiteral("/api/auth/switch-role"), {.hold = true});
        QCoro::Task<void> switching = auth->switchRole(UserRole::MANAGER);
        QTRY_COMPARE(backend->heldCount(), qsizetype(1));
        test::await(auth->logout());
        QSignalSpy changed(auth.get(), &AuthProvider::changed);
        backend->releaseHeld();
        QVERIFY_THROWS_EXCEPTION(UnauthorizedException, test::await(std::move(switching)));
        QVERIFY(!auth->isSignedIn());
        QCOMPARE(changed.size(), 0);
    }

    void restoresSessionFromCookie()
    {
        auto auth = startedProvider();
        const QString cookie = QStringLiteral("auth_session=") + backend->sessionFor(managerId);
        // A reply that is the bare user object signs in too.
        backend->overrideNext("GET", QStringLiteral("/api/auth/me"),
                              {.status = 200, .body = QJsonDocument(backend->userJson(managerId)).toJson()});
        test::await(auth->restoreSessionFromCookie(cookie));
        QVERIFY(auth->isSignedIn());
        QCOMPARE(storedCookie(), cookie);

        auto other = startedProvider();
        QVERIFY_THROWS_EXCEPTION(UnauthorizedException, test::await(other->restoreSessionFromCookie(QStringLiteral("auth_session=bad"))));
        QTRY_VERIFY(!env->secure->items.contains(QStringLiteral("session_cookie")));
    }

    void clearMustChangePasswordKeepsRolesAndAreas()
    {
        auto auth = startedProvider();
        auth->updateUser(QJsonDocument::fromJson(
                             R"({"id":"1","email":"e","name":"n","role":"MANAGER","roles":["MANAGER","USER"],"areas":["BUSINESS"],"mustChangePassword":true,"accessStatus":"PENDING","accessRejectionReason":"x"})")
                             .object());
        auth->clearMustChangePassword();
        QCOMPARE(auth->user()->roles, (QList<UserRole>{UserRole::MANAGER, UserRole::USER}));
        QCOMPARE(auth->user()->areas, QStringList{QStringLiteral("BUSINESS")});
        QVERIFY(!auth->user()->mustChangePassword);
        QVERIFY(auth->user()->hasAppAccess());
        QCOMPARE(auth->user()->accessRejectionReason, std::nullopt);
    }
};

ORVO_TEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
