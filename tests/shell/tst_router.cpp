// Routes and redirects: the redirect rules for every kind of user, the route-level rewrites, the
// signed-in shell with its key, pages kept or rebuilt, the not-found page, the resume check and the
// navigation service.
#include "shell/app_context.h"
#include "core/api_config.h"
#include "core_fakes.h"
#include "platform/plugin_registry.h"
#include "session/auth_provider.h"
#include "core/l10n/locale_provider.h"
#include "shell/ui/router.h"
#include "shell/ui/not_found_page.h"
#include "shell/ui/placeholder_page.h"
#include "shell/navigation_service.h"
#include "stand_in_backend.h"
#include "await.h"
#include "test_environment.h"
#include "core/motion.h"
#include "shell/ui/permissions_wrapper.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace orvo;
using standin::StandInUser;

namespace {

std::optional<User> userOfKind(const QString& kind)
{
    if (kind == QLatin1String("out")) return std::nullopt;
    User u;
    u.id = QStringLiteral("u1");
    u.email = QStringLiteral("someone");
    u.name = QStringLiteral("Someone");
    if (kind == QLatin1String("admin")) u.role = UserRole::ADMIN;
    else if (kind == QLatin1String("manager")) u.role = UserRole::MANAGER;
    else if (kind == QLatin1String("support")) u.role = UserRole::SUPPORT;
    else if (kind.startsWith(QLatin1String("kiosk"))) u.role = UserRole::KIOSK;
    else u.role = UserRole::USER;
    u.roles = {u.role};
    if (kind == QLatin1String("pending")) u.accessStatus = QStringLiteral("PENDING");
    if (kind == QLatin1String("rejected")) u.accessStatus = QStringLiteral("REJECTED");
    if (kind == QLatin1String("mustChange") || kind == QLatin1String("kioskMustChange")) u.mustChangePassword = true;
    return u;
}

// A page that records the matches it is told about.
class RecordingPage : public QLabel, public RoutedPage {
public:
    explicit RecordingPage(const RouteMatch& match, QWidget* parent) : QLabel(parent) { seen.append(match.location); }
    void routeUpdated(const RouteMatch& match) override { seen.append(match.location); }
    QStringList seen;
};

// A shell frame: a header line above the page area.
class FakeShell : public QWidget {
public:
    FakeShell(QWidget* pageArea, QWidget* parent) : QWidget(parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("header"), this));
        layout->addWidget(pageArea, 1);
    }
};

}  // namespace

class TestRouter : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnvironment> env;
    std::unique_ptr<standin::StandInBackend> backend;
    std::shared_ptr<test::FakePermissions> permissions;
    std::unique_ptr<QWidget> host;
    int shellsBuilt = 0;

    std::unique_ptr<AuthProvider> startedAuth()
    {
        auto auth = std::make_unique<AuthProvider>();
        [&] { QTRY_VERIFY(!auth->isLoading()); }();
        return auth;
    }

    Router* makeRouter(AuthProvider& auth)
    {
        auto* router = new Router(auth, host.get());
        host->layout()->addWidget(router->widget());
        host->show();
        return router;
    }

    template <typename T>
    static T* pageAs(Router* router)
    {
        return qobject_cast<T*>(router->currentPage());
    }

    static QString placeholderName(Router* router)
    {
        auto* page = qobject_cast<PlaceholderScreen*>(router->currentPage());
        return page ? page->screenName() : QString();
    }

private slots:
    void initTestCase() { Motion::setEnabled(test::motionInTests()); }

    void init()
    {
        env = std::make_unique<test::TestEnvironment>();
        backend = std::make_unique<standin::StandInBackend>();
        QVERIFY(backend->listen());
        ApiConfig::setBaseUrlForTesting(backend->origin().toString());
        permissions = std::make_shared<test::FakePermissions>();
        platform::PluginRegistry::instance().add(permissions);
        LocaleProvider::instance().resetForTesting();
        Router::resetPageFactoriesForTesting();
        shellsBuilt = 0;
        Router::setShellFactory([this](QWidget* pageArea, QWidget* parent) {
            ++shellsBuilt;
            return new FakeShell(pageArea, parent);
        });
        host = std::make_unique<QWidget>();
        new QVBoxLayout(host.get());
        host->resize(1280, 820);
        backend->addUser(StandInUser{.email = QStringLiteral("carla.multi"), .name = QStringLiteral("Carla"),
                                     .password = QStringLiteral("pw"), .role = QStringLiteral("USER"),
                                     .roles = {QStringLiteral("USER"), QStringLiteral("MANAGER")}});
    }

    void cleanup()
    {
        host.reset();
        Router::resetPageFactoriesForTesting();
        LocaleProvider::instance().resetForTesting();
        backend.reset();
        env.reset();
    }

    // ---- the redirect rules ------------------------------------------------------------------

    void redirectRules_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("target");  // empty: stays

        // 1. Public pages, for every kind of user.
        for (const char* kind : {"out", "pending", "kiosk", "mustChange", "admin"}) {
            for (const char* path : {"/b/ABC123", "/attendee/42", "/e/launch", "/intro-loop"})
                QTest::addRow("1 public %s %s", kind, path) << kind << false << path << "";
        }
        // 2. While the start check runs nothing moves.
        for (const char* path : {"/", "/app/users", "/tv", "/change-password", "/nowhere"})
            QTest::addRow("2 loading %s", path) << "out" << true << path << "";
        QTest::newRow("2 loading pending user") << "pending" << true << "/app/book" << "";
        // 3. Access not approved.
        QTest::newRow("3 pending elsewhere") << "pending" << false << "/app/book" << "/pending-approval";
        QTest::newRow("3 pending root") << "pending" << false << "/" << "/pending-approval";
        QTest::newRow("3 rejected") << "rejected" << false << "/login" << "/pending-approval";
        QTest::newRow("3 pending stays") << "pending" << false << "/pending-approval" << "";
        // 4. Approved on the pending page.
        QTest::newRow("4 admin") << "admin" << false << "/pending-approval" << "/app/dashboard";
        QTest::newRow("4 user") << "user" << false << "/pending-approval" << "/app/book";
        QTest::newRow("4 kiosk") << "kiosk" << false << "/pending-approval" << "/tv";
        // 5. Watch rule.
        QTest::newRow("5 signed in watch sign-in") << "user" << false << "/watch/entrar" << "/watch";
        QTest::newRow("5 kiosk watch sign-in") << "kiosk" << false << "/watch/entrar" << "/watch";
        QTest::newRow("5 signed out watch sign-in") << "out" << false << "/watch/entrar" << "/intro";
        // 6. Kiosk accounts.
        QTest::newRow("6 kiosk book") << "kiosk" << false << "/app/book" << "/tv";
        QTest::newRow("6 kiosk root") << "kiosk" << false << "/" << "/tv";
        QTest::newRow("6 kiosk login") << "kiosk" << false << "/login" << "/tv";
        QTest::newRow("6 kiosk tv") << "kiosk" << false << "/tv" << "";
        QTest::newRow("6 kiosk kiosk") << "kiosk" << false << "/kiosk" << "";
        QTest::newRow("6 kiosk room") << "kiosk" << false << "/kiosk/briefing_room" << "";
        QTest::newRow("6 kiosk must change: no password page") << "kioskMustChange" << false << "/app/book" << "/tv";
        QTest::newRow("6 kiosk must change on tv") << "kioskMustChange" << false << "/tv" << "";
        // 7. Forced password change.
        for (const char* path : {"/", "/app/book", "/login", "/intro", "/tv", "/request-access"})
            QTest::addRow("7 must change %s", path) << "mustChange" << false << path << "/change-password";
        QTest::newRow("7 must change stays") << "mustChange" << false << "/change-password" << "";
        // 8. Password page without the obligation.
        QTest::newRow("8 user") << "user" << false << "/change-password" << "/app/book";
        QTest::newRow("8 support") << "support" << false << "/change-password" << "/app/support";
        // 9. The root.
        QTest::newRow("9 out") << "out" << false << "/" << "/intro";
        QTest::newRow("9 admin") << "admin" << false << "/" << "/app/dashboard";
        QTest::newRow("9 manager") << "manager" << false << "/" << "/app/dashboard";
        QTest::newRow("9 support") << "support" << false << "/" << "/app/support";
        QTest::newRow("9 user") << "user" << false << "/" << "/app/book";
        // 10. Signed in on the intro or the sign-in page.
        QTest::newRow("10 user intro") << "user" << false << "/intro" << "/app/book";
        QTest::newRow("10 admin login") << "admin" << false << "/login" << "/app/dashboard";
        QTest::newRow("10 support login") << "support" << false << "/login" << "/app/support";
        // 11. Signed out.
        for (const char* path : {"/app/users", "/app/book", "/tv", "/kiosk", "/watch", "/change-password",
                                 "/pending-approval", "/nowhere"})
            QTest::addRow("11 out %s", path) << "out" << false << path << "/intro";
        for (const char* path : {"/login", "/request-access", "/intro"})
            QTest::addRow("11 out stays %s", path) << "out" << false << path << "";
        // 12. Everything else stays.
        QTest::newRow("12 user page") << "user" << false << "/app/my-bookings" << "";
        QTest::newRow("12 user request access") << "user" << false << "/request-access" << "";
        QTest::newRow("12 manager tv") << "manager" << false << "/tv" << "";
        QTest::newRow("12 admin unknown") << "admin" << false << "/nowhere" << "";
    }

    void redirectRules()
    {
        QFETCH(QString, user);
        QFETCH(bool, loading);
        QFETCH(QString, path);
        QFETCH(QString, target);
        const auto result = Router::redirect(userOfKind(user), loading, path);
        QCOMPARE(result.value_or(QString()), target);
    }

    void resolvedLocations_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("final");
        QTest::newRow("query kept") << "user" << false << "/app/my-bookings?bookingId=7" << "/app/my-bookings?bookingId=7";
        QTest::newRow("query kept signed out") << "out" << false << "/login?from=mail" << "/login?from=mail";
        QTest::newRow("query dropped by redirect") << "out" << false << "/app/book?x=1" << "/intro";
        QTest::newRow("schedule with draft") << "user" << false << "/app/schedule?draftId=d1"
                                             << "/app/book/engagement?draftId=d1";
        QTest::newRow("schedule") << "user" << false << "/app/schedule" << "/app/book/engagement";
        QTest::newRow("schedule keeps the draft id whole")
            << "user" << false << "/app/schedule?draftId=d1%26x%3D2" << "/app/book/engagement?draftId=d1%26x%3D2";
        QTest::newRow("rooms") << "manager" << false << "/app/rooms" << "/app/book/rooms";
        QTest::newRow("app home admin") << "admin" << false << "/app" << "/app/dashboard";
        QTest::newRow("app home support") << "support" << false << "/app" << "/app/support";
        QTest::newRow("app signed out") << "out" << false << "/app" << "/intro";
        QTest::newRow("app while loading") << "out" << true << "/app" << "/login";
        QTest::newRow("pending on app") << "pending" << false << "/app" << "/pending-approval";
        QTest::newRow("root to home") << "user" << false << "/" << "/app/book";
        // A trailing slash names the same page, before the redirect rules and the table alike.
        QTest::newRow("/login/ signed in") << "user" << false << "/login/" << "/app/book";
        QTest::newRow("/intro/ signed in") << "admin" << false << "/intro/" << "/app/dashboard";
        QTest::newRow("/pending-approval/ approved") << "user" << false << "/pending-approval/" << "/app/book";
        QTest::newRow("/pending-approval/ pending") << "pending" << false << "/pending-approval/" << "/pending-approval";
        QTest::newRow("/login// signed out") << "out" << false << "/login//" << "/login";
        QTest::newRow("/login/ with query") << "out" << false << "/login/?from=mail#top" << "/login?from=mail#top";
        QTest::newRow("/app/ home") << "support" << false << "/app/" << "/app/support";
        QTest::newRow("/app/rooms/") << "manager" << false << "/app/rooms/" << "/app/book/rooms";
        QTest::newRow("shell page with slash") << "user" << false << "/app/my-bookings/?bookingId=7"
                                               << "/app/my-bookings?bookingId=7";
    }

    void resolvedLocations()
    {
        QFETCH(QString, user);
        QFETCH(bool, loading);
        QFETCH(QString, location);
        QFETCH(QString, final);
        QCOMPARE(Router::resolve(userOfKind(user), loading, location).value_or(QStringLiteral("<loop>")), final);
    }

    void routeTableMatches_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("param");
        QTest::newRow("create is not an id") << "/app/support/create" << "/app/support/:id" << "";
        QTest::newRow("ticket id") << "/app/support/t%2F9" << "/app/support/:id" << "t/9";
        QTest::newRow("kiosk room") << "/kiosk/briefing_room" << "/kiosk/:room" << "briefing_room";
        QTest::newRow("trailing slash") << "/kiosk/" << "/kiosk" << "";
        QTest::newRow("badge") << "/b/XY12?lang=pt" << "/b/:code" << "XY12";
        QTest::newRow("unknown") << "/app/support/1/2" << "" << "";
    }

    void routeTableMatches()
    {
        QFETCH(QString, location);
        QFETCH(QString, pattern);
        QFETCH(QString, param);
        const RouteMatch m = Router::match(location);
        if (location == QLatin1String("/app/support/create")) {
            QCOMPARE(m.pattern, QStringLiteral("/app/support/create"));
            return;
        }
        QCOMPARE(m.pattern, pattern);
        if (!param.isEmpty()) QCOMPARE(m.params.values().value(0), param);
    }

    // ---- the router on screen -----------------------------------------------------------------

    void signedOutStartShowsTheIntroPlaceholder()
    {
        auto auth = startedAuth();
        Router* router = makeRouter(*auth);
        QCOMPARE(router->location(), QStringLiteral("/intro"));
        QCOMPARE(placeholderName(router), QStringLiteral("IntroScreen"));
        QVERIFY(!router->shell());

        // A subsystem's page replaces the placeholder.
        Router::setPageFactory(QStringLiteral("/login"), [](const RouteMatch&, QWidget* parent) {
            auto* page = new QLabel(QStringLiteral("login page"), parent);
            page->setObjectName(QStringLiteral("realLogin"));
            return page;
        });
        router->go(QStringLiteral("/login?from=mail"));
        QCOMPARE(router->location(), QStringLiteral("/login?from=mail"));
        QCOMPARE(router->currentPage()->objectName(), QStringLiteral("realLogin"));
        QVERIFY(router->currentPage()->isVisible());

        // Public pages need no sign-in.
        router->go(QStringLiteral("/attendee/42"));
        QCOMPARE(placeholderName(router), QStringLiteral("InviteScreen"));
        router->go(QStringLiteral("/app/users"));
        QCOMPARE(router->location(), QStringLiteral("/intro"));
    }

    void shellFollowsRoleButNotLanguage()
    {
        auto auth = startedAuth();
        Router* router = makeRouter(*auth);
        QSignalSpy created(router, &Router::shellCreated);
        test::await(auth->login(QStringLiteral("carla.multi"), QStringLiteral("pw")));
        QCOMPARE(router->location(), QStringLiteral("/app/book"));
        QCOMPARE(router->shellKey(), QStringLiteral("app-shell-USER"));
        QCOMPARE(shellsBuilt, 1);
        QPointer<QWidget> shell = router->shell();
        QVERIFY(shell && shell->isVisible());
        QVERIFY(shell->isAncestorOf(router->currentPage()));
        auto* wrapper = qobject_cast<PermissionsWrapper*>(shell.data());
        QVERIFY(wrapper);
        QTRY_COMPARE(permissions->log, (QStringList{QStringLiteral("notification"), QStringLiteral("microphone"),
                                                    QStringLiteral("camera"), QStringLiteral("storage")}));

        // Pages inside the shell keep the shell.
        router->go(QStringLiteral("/app/my-bookings"));
        QCOMPARE(placeholderName(router), QStringLiteral("MyBookingsScreen"));
        QCOMPARE(router->shell(), shell.data());
        QCOMPARE(shellsBuilt, 1);

        // A language change keeps the shell and the page.
        QPointer<QWidget> page = router->currentPage();
        LocaleProvider::instance().setLocale(QStringLiteral("pt"));
        QCOMPARE(router->shell(), shell.data());
        QCOMPARE(router->currentPage(), page.data());

        // A role switch builds a new shell (and its permission requests run again).
        permissions->log.clear();
        permissions->granted.removeAll(platform::Permissions::Kind::Camera);
        test::await(auth->switchRole(UserRole::MANAGER));
        QCOMPARE(router->shellKey(), QStringLiteral("app-shell-MANAGER"));
        QCOMPARE(shellsBuilt, 2);
        QCOMPARE(created.size(), 2);
        QVERIFY(router->shell() != shell.data());
        QTRY_VERIFY(!shell);
        QTRY_VERIFY(!page);
        QCOMPARE(router->location(), QStringLiteral("/app/my-bookings"));
        QTRY_COMPARE(permissions->log, QStringList{QStringLiteral("camera")});

        // Leaving the shell ends it.
        QPointer<QWidget> second = router->shell();
        test::await(auth->logout());
        QCOMPARE(router->location(), QStringLiteral("/intro"));
        QVERIFY(!router->shell());
        QTRY_VERIFY(!second);
    }

    void queryChangeKeepsThePage()
    {
        auto auth = startedAuth();
        Router::setPageFactory(QStringLiteral("/app/my-bookings"),
                               [](const RouteMatch& m, QWidget* parent) { return new RecordingPage(m, parent); });
        Router* router = makeRouter(*auth);
        test::await(auth->login(QStringLiteral("carla.multi"), QStringLiteral("pw")));
        QSignalSpy moved(router, &Router::locationChanged);
        router->go(QStringLiteral("/app/my-bookings?bookingId=1"));
        auto* page = dynamic_cast<RecordingPage*>(router->currentPage());
        QVERIFY(page);
        router->replace(QStringLiteral("/app/my-bookings?bookingId=2"));
        QCOMPARE(router->currentPage(), page);
        QCOMPARE(page->seen, (QStringList{QStringLiteral("/app/my-bookings?bookingId=1"),
                                          QStringLiteral("/app/my-bookings?bookingId=2")}));
        QCOMPARE(router->currentMatch().queryValue(QStringLiteral("bookingId")), std::optional<QString>(QStringLiteral("2")));
        QCOMPARE(moved.size(), 2);

        // Push keeps the page below alive; pop returns to it.
        router->push(QStringLiteral("/app/support/7"));
        QCOMPARE(placeholderName(router), QStringLiteral("TicketDetailScreen"));
        QVERIFY(router->canPop());
        router->pop();
        QCOMPARE(router->currentPage(), page);
        QVERIFY(page->isVisible());
        QCOMPARE(router->location(), QStringLiteral("/app/my-bookings?bookingId=2"));
    }

    void unknownLocationShowsNotFound()
    {
        auto auth = startedAuth();
        Router* router = makeRouter(*auth);
        test::await(auth->login(QStringLiteral("carla.multi"), QStringLiteral("pw")));
        router->go(QStringLiteral("/app/nowhere/<b>x</b>"));
        auto* notFound = pageAs<NotFoundScreen>(router);
        QVERIFY(notFound);
        QVERIFY(!router->shell());
        auto* where = notFound->findChild<QLabel*>(QStringLiteral("notFoundLocation"));
        QCOMPARE(where->textFormat(), Qt::PlainText);
        QTest::mouseClick(notFound->findChild<QPushButton*>(QStringLiteral("notFoundBack")), Qt::LeftButton);
        QCOMPARE(router->location(), QStringLiteral("/app/book"));

        // Signed out, the redirect runs first.
        test::await(auth->logout());
        router->go(QStringLiteral("/nowhere"));
        QCOMPARE(router->location(), QStringLiteral("/intro"));
    }

    void resumeCheckRunsOncePerReturn()
    {
        auto auth = startedAuth();
        Router* router = makeRouter(*auth);
        router->setResumeTiming(50, 20);
        test::await(auth->login(QStringLiteral("carla.multi"), QStringLiteral("pw")));
        const auto checks = [this] { return backend->countRequests("GET", QStringLiteral("/api/auth/me")); };
        const qsizetype before = checks();

        // Focus moving between our own windows is no return.
        router->handleApplicationState(Qt::ApplicationInactive);
        router->handleApplicationState(Qt::ApplicationActive);
        QTest::qWait(80);
        QCOMPARE(checks(), before);

        // One real return, with the activation flickering on the way back: one check.
        router->handleApplicationState(Qt::ApplicationInactive);
        QTest::qWait(70);
        router->handleApplicationState(Qt::ApplicationActive);
        router->handleApplicationState(Qt::ApplicationInactive);
        router->handleApplicationState(Qt::ApplicationActive);
        router->handleApplicationState(Qt::ApplicationInactive);
        router->handleApplicationState(Qt::ApplicationActive);
        QTRY_COMPARE(checks(), before + 1);
        QTest::qWait(80);
        QCOMPARE(checks(), before + 1);
        QVERIFY(!auth->isLoading());

        // A failing silent check signs out and the redirect leads to the intro.
        backend->setOverride("GET", QStringLiteral("/api/auth/me"), {.status = 401, .body = QByteArrayLiteral("{}")});
        router->handleApplicationState(Qt::ApplicationSuspended);
        QTest::qWait(70);
        router->handleApplicationState(Qt::ApplicationActive);
        QTRY_COMPARE(router->location(), QStringLiteral("/intro"));

        // Signed out, a return checks nothing.
        const qsizetype signedOut = checks();
        router->handleApplicationState(Qt::ApplicationInactive);
        QTest::qWait(70);
        router->handleApplicationState(Qt::ApplicationActive);
        QTest::qWait(80);
        QCOMPARE(checks(), signedOut);
    }

    void navigationServiceReachesTheRouter()
    {
        auto auth = startedAuth();
        {
            Router* router = makeRouter(*auth);
            test::await(auth->login(QStringLiteral("carla.multi"), QStringLiteral("pw")));
            auto& nav = NavigationService::instance();
            QCOMPARE(nav.context(), router->widget());
            nav.navigateToBookingDetails(QStringLiteral("a&b=c"));
            QCOMPARE(router->path(), QStringLiteral("/app/my-bookings"));
            QCOMPARE(router->currentMatch().queryValue(QStringLiteral("bookingId")),
                     std::optional<QString>(QStringLiteral("a&b=c")));
            QVERIFY(!router->currentMatch().query.hasQueryItem(QStringLiteral("b")));
            nav.navigateToApprovalsWithBooking(QStringLiteral("9"));
            QCOMPARE(router->location(), QStringLiteral("/app/pending?bookingId=9"));
            nav.navigateToNotifications();
            QCOMPARE(router->location(), QStringLiteral("/app/notifications"));
            nav.navigateToApprovals();
            QCOMPARE(router->location(), QStringLiteral("/app/pending"));
            test::await(auth->logout());
            nav.navigateToBookingDetails(QStringLiteral("7"));
            QCOMPARE(router->location(), QStringLiteral("/intro"));
            delete router;
        }
        QVERIFY(!NavigationService::instance().hasNavigator());
    }

    void startCheckRunningMovesNothing()
    {
        backend->setOverride("GET", QStringLiteral("/api/auth/me"), {.delayMs = 300});
        AuthProvider auth;
        QVERIFY(auth.isLoading());
        Router* router = makeRouter(auth);
        router->go(QStringLiteral("/app/users"));
        QCOMPARE(router->location(), QStringLiteral("/app/users"));
        QTRY_COMPARE(router->location(), QStringLiteral("/intro"));
    }
};

QTEST_MAIN(TestRouter)
#include "tst_router.moc"
