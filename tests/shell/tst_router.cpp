// The router on screen: the signed-in shell with its key, pages kept or rebuilt, the not-found
// page, the resume check and the navigation service (the rules alone: tst_redirects).
#include "session/app_context.h"
#include "core/api_config.h"
#include "core_fakes.h"
#include "fake_clock.h"
#include "platform/plugin_registry.h"
#include "session/auth_provider.h"
#include "core/l10n/locale_provider.h"
#include "shell/ui/router.h"
#include "shell/ui/not_found_page.h"
#include "ui/placeholder_page.h"
#include "shell/navigation_service.h"
#include "shell/registry.h"
#include "stand_in_backend.h"
#include "await.h"
#include "test_environment.h"
#include "core/motion.h"
#include "shell/ui/permissions_wrapper.h"
#include "test_main.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QTest>

using namespace orvo;
using standin::StandInUser;

namespace {

// A page that records the matches it is told about.
class RecordingPage : public QLabel, public RoutedPage {
public:
    // The location the page was built for is the first entry, and later ones are added by
    // routeUpdated. Two entries in one object thus prove that the page was told of a change and
    // not built again.
    explicit RecordingPage(const RouteMatch& match, QWidget* parent) : QLabel(parent) { seen.append(match.location); }
    void routeUpdated(const RouteMatch& match) override { seen.append(match.location); }
    QStringList seen;
};

// A shell frame: a header line above the page area.
class FakeShell : public QWidget {
public:
    // Adding the page area to the layout makes it a child of this frame. Whoever deletes the shell
    // deletes the pages in it as well, which the role switch test relies on.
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
    // Shared with the plugin registry: the program asks through the registry, while the tests read
    // the log and change what is granted through this pointer.
    std::shared_ptr<test::FakePermissions> permissions;
    std::unique_ptr<QWidget> host;
    // Counts calls of the shell factory, which tells a shell that was kept from one that was built
    // again.
    int shellsBuilt = 0;

    // An AuthProvider whose start check is over, so that the redirect rules are in force from the
    // router's first location on. startCheckRunningMovesNothing needs the opposite and builds its
    // own.
    std::unique_ptr<AuthProvider> startedAuth()
    {
        auto auth = std::make_unique<AuthProvider>();
        // QTRY_VERIFY leaves the enclosing function with a bare return when it fails, which does
        // not compile in a function returning a value. The lambda gives it a void function to
        // leave; after a failure the provider is still returned.
        [&] { QTRY_VERIFY(!auth->isLoading()); }();
        return auth;
    }

    // The host is shown because isVisible() is true only when the ancestors are visible too. A
    // start of "/" stands for no address asked for.
    Router* makeRouter(AuthProvider& auth, const QString& start = QStringLiteral("/"))
    {
        auto* router = new Router(auth, host.get(), start);
        host->layout()->addWidget(router->widget());
        host->show();
        return router;
    }

    // Null when the current page is of another class, so a test can check the kind of page by
    // checking the pointer.
    template <typename T>
    static T* pageAs(Router* router)
    {
        return qobject_cast<T*>(router->currentPage());
    }

    // Empty when the current page is no placeholder. Comparing the result with a name therefore
    // checks both that a placeholder is showing and which one.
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
        // The origin is passed on once the backend listens, and before a test makes its
        // AuthProvider, so that the provider's requests arrive at this backend.
        ApiConfig::setBaseUrlForTesting(backend->origin().toString());
        permissions = std::make_shared<test::FakePermissions>();
        platform::PluginRegistry::instance().add(permissions);
        // The locale provider and the registry are singletons that outlive a test. Without this,
        // the language or the pages set by one test would show up in the next.
        LocaleProvider::instance().resetForTesting();
        Registry::instance().clear();
        shellsBuilt = 0;
        // The factory is set on the class, not on one router, and it captures this test object.
        // Setting it before each test covers the routers made there.
        Router::setShellFactory([this](QWidget* pageArea, QWidget* parent) {
            ++shellsBuilt;
            return new FakeShell(pageArea, parent);
        });
        host = std::make_unique<QWidget>();
        new QVBoxLayout(host.get());
        host->resize(1280, 820);
        // Carla starts as USER and also holds MANAGER, which gives the role switch test a second
        // role to change to.
        backend->addUser(StandInUser{.email = QStringLiteral("carla.multi"), .name = QStringLiteral("Carla"),
                                     .password = QStringLiteral("pw"), .role = QStringLiteral("USER"),
                                     .roles = {QStringLiteral("USER"), QStringLiteral("MANAGER")}});
    }

    void cleanup()
    {
        // The widgets go first, while the registry, the backend and the environment they may still
        // use exist. The environment, made first in init, goes last.
        host.reset();
        Registry::instance().clear();
        LocaleProvider::instance().resetForTesting();
        backend.reset();
        env.reset();
    }

    // ---- the router on screen -----------------------------------------------------------------

    // The address the program was started with and a signed-out window could not show: the first
    // sign-in of the run lands there (or on the page it is another address of) when the role may
    // see it, else on the role's home; later sign-ins land on the home.
    void startAddressIsWhereTheFirstSignInLands_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("landed");
        QTest::newRow("kiosk on its kiosk") << "/kiosk" << "KIOSK" << "/kiosk";
        QTest::newRow("kiosk on a room") << "/kiosk/briefing_room" << "KIOSK" << "/kiosk/briefing_room";
        // The start address is no way past the rules: a page the role may not see gives way to the
        // role's home.
        QTest::newRow("kiosk on a page it may not see") << "/app/users" << "KIOSK" << "/tv";
        QTest::newRow("user on a page with a query") << "/app/my-bookings?bookingId=7" << "USER" << "/app/my-bookings?bookingId=7";
        QTest::newRow("no address") << "/" << "USER" << "/app/book";
        // Rewrites that only give a page its other address keep the address asked for.
        QTest::newRow("user on the watch's sign-in page") << "/watch/entrar" << "USER" << "/watch";
        // Takes two steps: /watch/entrar leads to /watch, and the kiosk rule leads on from there
        // to /tv.
        QTest::newRow("kiosk on the watch's sign-in page") << "/watch/entrar" << "KIOSK" << "/tv";
        QTest::newRow("user on the rooms' old address") << "/app/rooms" << "USER" << "/app/book/rooms";
        QTest::newRow("user on the schedule with a draft") << "/app/schedule?draftId=d1" << "USER" << "/app/book/engagement?draftId=d1";
    }
    void startAddressIsWhereTheFirstSignInLands()
    {
        QFETCH(QString, start);
        QFETCH(QString, role);
        QFETCH(QString, landed);
        // One account per row with the row's role as its only one, so the landing depends on
        // nothing but role and start address.
        backend->addUser(StandInUser{.email = QStringLiteral("lobby"), .name = QStringLiteral("Lobby"),
                                     .password = QStringLiteral("pw"), .role = role, .roles = {role}});
        auto auth = startedAuth();
        Router* router = makeRouter(*auth, start);
        // Nobody is signed in yet, so whatever the start address was, the window shows the intro.
        // The address has to be remembered apart from the current location.
        QCOMPARE(router->location(), QStringLiteral("/intro"));
        // Moving to the sign-in page by hand must not use up or overwrite the remembered address.
        router->go(QStringLiteral("/login"));
        test::await(auth->login(QStringLiteral("lobby"), QStringLiteral("pw")));
        QCOMPARE(router->location(), landed);
        test::await(auth->logout());
        QCOMPARE(router->location(), QStringLiteral("/intro"));
        test::await(auth->login(QStringLiteral("lobby"), QStringLiteral("pw")));
        // The start address counts for one sign-in. In the first row the kiosk account lands on
        // /kiosk the first time and on its home, /tv, the second.
        QCOMPARE(router->location(), role == QLatin1String("KIOSK") ? QStringLiteral("/tv") : QStringLiteral("/app/book"));
    }


    void signedOutStartShowsTheIntroPlaceholder()
    {
        auto auth = startedAuth();
        Router* router = makeRouter(*auth);
        QCOMPARE(router->location(), QStringLiteral("/intro"));
        QCOMPARE(placeholderName(router), QStringLiteral("/intro"));  // a row nobody registered names itself
        QVERIFY(!router->shell());

        // A subsystem's page replaces the placeholder.
        Registry::instance().addPage(QStringLiteral("/login"), [](const RouteMatch&, QWidget* parent) {
            auto* page = new QLabel(QStringLiteral("login page"), parent);
            // The name is what tells this page from the placeholder that stood for the same
            // address before.
            page->setObjectName(QStringLiteral("realLogin"));
            return page;
        });
        // The page was registered after the router was made, so the registry has to be asked when
        // a page is needed and not once at construction. The query must not hinder the match.
        router->go(QStringLiteral("/login?from=mail"));
        QCOMPARE(router->location(), QStringLiteral("/login?from=mail"));
        QCOMPARE(router->currentPage()->objectName(), QStringLiteral("realLogin"));
        QVERIFY(router->currentPage()->isVisible());

        // Public pages need no sign-in.
        router->go(QStringLiteral("/attendee/42"));
        // A placeholder without a registered name shows the pattern of its route, not the address
        // visited.
        QCOMPARE(placeholderName(router), QStringLiteral("/attendee/:id"));
        // A feature names its page until it is built.
        Registry::instance().addPlaceholder(QStringLiteral("/attendee/:id"), QStringLiteral("InviteScreen"));
        router->go(QStringLiteral("/attendee/43"));
        QCOMPARE(placeholderName(router), QStringLiteral("InviteScreen"));
        // The rules hold for later moves as well as for the start: signed out, an app page ends at
        // the intro.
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
        // The key is made from the role. A changed key is what calls for a new shell, and the
        // language has no part in it.
        QCOMPARE(router->shellKey(), QStringLiteral("app-shell-USER"));
        QCOMPARE(shellsBuilt, 1);
        // A QPointer turns null when its widget is deleted, which lets the test see below that the
        // old shell is really gone and not just hidden.
        QPointer<QWidget> shell = router->shell();
        QVERIFY(shell && shell->isVisible());
        QVERIFY(shell->isAncestorOf(router->currentPage()));
        // What the router calls its shell is the wrapper that asks for permissions. The FakeShell
        // from the factory is not the outermost widget.
        auto* wrapper = qobject_cast<PermissionsWrapper*>(shell.data());
        QVERIFY(wrapper);
        // The requests are waited for, not expected at once, and the comparison also fixes their
        // order.
        QTRY_COMPARE(permissions->log, (QStringList{QStringLiteral("notification"), QStringLiteral("microphone"),
                                                    QStringLiteral("camera"), QStringLiteral("storage")}));

        // Pages inside the shell keep the shell.
        router->go(QStringLiteral("/app/my-bookings"));
        QCOMPARE(placeholderName(router), QStringLiteral("/app/my-bookings"));
        QCOMPARE(router->shell(), shell.data());
        QCOMPARE(shellsBuilt, 1);

        // A language change keeps the shell and the page.
        QPointer<QWidget> page = router->currentPage();
        LocaleProvider::instance().setLocale(QStringLiteral("pt"));
        QCOMPARE(router->shell(), shell.data());
        // Checked as well as the shell, because a page built again would lose what the user had
        // typed or scrolled to.
        QCOMPARE(router->currentPage(), page.data());

        // A role switch builds a new shell (and its permission requests run again).
        permissions->log.clear();
        // With the camera no longer granted, it is the one kind left to ask for. The new shell's
        // log should then hold one entry where the first shell's held four.
        permissions->granted.removeAll(platform::Permissions::Kind::Camera);
        test::await(auth->switchRole(UserRole::MANAGER));
        QCOMPARE(router->shellKey(), QStringLiteral("app-shell-MANAGER"));
        QCOMPARE(shellsBuilt, 2);
        QCOMPARE(created.size(), 2);
        QVERIFY(router->shell() != shell.data());
        // The old shell and its page may outlive the switch for a moment, so their end is waited
        // for.
        QTRY_VERIFY(!shell);
        QTRY_VERIFY(!page);
        // The manager may see this page too, so the address stays while the page is built anew
        // inside the new shell.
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
        Registry::instance().addPage(QStringLiteral("/app/my-bookings"),
                               [](const RouteMatch& m, QWidget* parent) { return new RecordingPage(m, parent); });
        Router* router = makeRouter(*auth);
        test::await(auth->login(QStringLiteral("carla.multi"), QStringLiteral("pw")));
        QSignalSpy moved(router, &Router::locationChanged);
        router->go(QStringLiteral("/app/my-bookings?bookingId=1"));
        // RecordingPage has no Q_OBJECT, so qobject_cast cannot be used for it. The cast gives
        // null if the placeholder is showing.
        auto* page = dynamic_cast<RecordingPage*>(router->currentPage());
        QVERIFY(page);
        router->replace(QStringLiteral("/app/my-bookings?bookingId=2"));
        QCOMPARE(router->currentPage(), page);
        QCOMPARE(page->seen, (QStringList{QStringLiteral("/app/my-bookings?bookingId=1"),
                                          QStringLiteral("/app/my-bookings?bookingId=2")}));
        // The router's own match must follow the replacement too, not just the page that was told
        // of it.
        QCOMPARE(router->currentMatch().queryValue(QStringLiteral("bookingId")), std::optional<QString>(QStringLiteral("2")));
        // The spy was set after the sign-in, so it counts two moves: the go and the replace.
        QCOMPARE(moved.size(), 2);

        // Push keeps the page below alive; pop returns to it.
        router->push(QStringLiteral("/app/support/7"));
        QCOMPARE(placeholderName(router), QStringLiteral("/app/support/:id"));
        QVERIFY(router->canPop());
        router->pop();
        // The same object as before the push, so whatever the page held is still there, and line
        // by line its address comes back with bookingId=2.
        QCOMPARE(router->currentPage(), page);
        QVERIFY(page->isVisible());
        QCOMPARE(router->location(), QStringLiteral("/app/my-bookings?bookingId=2"));
    }

    void unknownLocationShowsNotFound()
    {
        auto auth = startedAuth();
        Router* router = makeRouter(*auth);
        test::await(auth->login(QStringLiteral("carla.multi"), QStringLiteral("pw")));
        // The address carries markup on purpose, for the check of the label's text format below.
        router->go(QStringLiteral("/app/nowhere/<b>x</b>"));
        auto* notFound = pageAs<NotFoundScreen>(router);
        QVERIFY(notFound);
        // The address begins with /app and the user is signed in, yet an unknown page stands
        // alone, without the shell.
        QVERIFY(!router->shell());
        auto* where = notFound->findChild<QLabel*>(QStringLiteral("notFoundLocation"));
        // As plain text the label shows the tags as typed. Rich or automatic text would interpret
        // whatever the address contains.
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
        test::FakeClock clock;  // before the router: its resume timer runs on it
        auto auth = startedAuth();
        Router* router = makeRouter(*auth);
        // At least 50 ms away make a return, and the application must then stay in front for 20 ms
        // before the check. The steps below sit just below and exactly on these two limits.
        router->setResumeTiming(50, 20);
        test::await(auth->login(QStringLiteral("carla.multi"), QStringLiteral("pw")));
        const auto checks = [this] { return backend->countRequests("GET", QStringLiteral("/api/auth/me")); };
        // The check runs only when the router's debounce timer ends; none waiting means none coming.
        const auto checkWaiting = [&] {
            // Other objects may have timers on the same clock, so only those whose parent is the
            // router count.
            const QList<test::FakeTimer*> waiting = clock.active(false);
            return std::any_of(waiting.cbegin(), waiting.cend(), [router](test::FakeTimer* t) { return t->parent() == router; });
        };
        // Taken after the sign-in, so that the requests made until then do not count as resume
        // checks.
        const qsizetype before = checks();

        // Focus moving between our own windows is no return.
        router->handleApplicationState(Qt::ApplicationInactive);
        // One millisecond short of the 50 that make a return. The long step after it shows that no
        // check is merely late.
        clock.advance(49);
        router->handleApplicationState(Qt::ApplicationActive);
        QVERIFY(!checkWaiting());
        clock.advance(1000);
        QCOMPARE(checks(), before);

        // One real return, with the activation flickering on the way back: one check, once the
        // application has stayed in front for the debounce time.
        router->handleApplicationState(Qt::ApplicationInactive);
        clock.advance(50);
        router->handleApplicationState(Qt::ApplicationActive);
        // The clock stands still during this flicker, so these absences last 0 ms. They must
        // neither cancel the return earned by the 50 ms before them nor add checks of their own.
        router->handleApplicationState(Qt::ApplicationInactive);
        router->handleApplicationState(Qt::ApplicationActive);
        router->handleApplicationState(Qt::ApplicationInactive);
        router->handleApplicationState(Qt::ApplicationActive);
        // 19 of the 20 ms: the timer still waits and nothing has been sent. The single millisecond
        // below completes it.
        clock.advance(19);
        QVERIFY(checkWaiting());
        QCOMPARE(checks(), before);
        clock.advance(1);
        QVERIFY(!checkWaiting());
        // The clock is stepped by hand, but the request really travels to the backend, so its
        // arrival has to be waited for.
        QTRY_COMPARE(checks(), before + 1);
        QTRY_VERIFY(!auth->isLoading());
        clock.advance(1000);
        QVERIFY(!checkWaiting());
        QCOMPARE(checks(), before + 1);
        QVERIFY(auth->isSignedIn());

        // A failing silent check signs out and the redirect leads to the intro.
        backend->setOverride("GET", QStringLiteral("/api/auth/me"), {.status = 401, .body = QByteArrayLiteral("{}")});
        // Being suspended counts as being away, just as being inactive does.
        router->handleApplicationState(Qt::ApplicationSuspended);
        clock.advance(50);
        router->handleApplicationState(Qt::ApplicationActive);
        clock.advance(20);
        QTRY_COMPARE(router->location(), QStringLiteral("/intro"));

        // Signed out, a return checks nothing.
        const qsizetype signedOut = checks();
        router->handleApplicationState(Qt::ApplicationInactive);
        clock.advance(50);
        router->handleApplicationState(Qt::ApplicationActive);
        clock.advance(20);
        // Signed out, the debounce timer is not even started, so there is nothing that could send
        // a request later.
        QVERIFY(!checkWaiting());
        QCOMPARE(checks(), signedOut);
    }

    void navigationServiceReachesTheRouter()
    {
        auto auth = startedAuth();
        {
            Router* router = makeRouter(*auth);
            test::await(auth->login(QStringLiteral("carla.multi"), QStringLiteral("pw")));
            auto& nav = NavigationService::instance();
            // The router makes itself known to the service when it is built; no test code connects
            // the two.
            QCOMPARE(nav.context(), router->widget());
            // The id contains "&" and "=". Put into the address unencoded, it would be read as
            // bookingId=a and b=c, which is why the value is checked whole and a parameter named b
            // must not exist.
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
            // Pushing stacks a location that back returns from; replacing swaps only the top.
            QVERIFY(!router->canPop());
            nav.push(QStringLiteral("/app/notifications"));
            QCOMPARE(router->location(), QStringLiteral("/app/notifications"));
            QVERIFY(router->canPop());
            // The stack is pending below notifications. Replacing turns the upper one into
            // my-bookings, so the pop uncovers pending and not notifications.
            nav.replace(QStringLiteral("/app/my-bookings"));
            QCOMPARE(router->location(), QStringLiteral("/app/my-bookings"));
            router->pop();
            QCOMPARE(router->location(), QStringLiteral("/app/pending"));
            test::await(auth->logout());
            // A call through the service passes the same redirect rules, so signed out it ends at
            // the intro.
            nav.navigateToBookingDetails(QStringLiteral("7"));
            QCOMPARE(router->location(), QStringLiteral("/intro"));
            // Deleted by hand so that the line after the block can check that the service has let
            // go of its navigator.
            delete router;
        }
        QVERIFY(!NavigationService::instance().hasNavigator());
    }

    void startCheckRunningMovesNothing()
    {
        // A session left from an earlier run, whose check is held back (with nothing stored there
        // is nothing to check, and the start ends at once).
        env->secure->items.insert(QStringLiteral("session_cookie"), QStringLiteral("auth_session=stale"));
        // Held requests stay unanswered until releaseHeld(), which keeps the provider loading for
        // as long as the test needs.
        backend->setOverride("GET", QStringLiteral("/api/auth/me"), {.hold = true});
        // Comes after the stored session and the held answer, since the provider is already
        // loading once it is built. startedAuth() would wait for the end of that check, which
        // cannot come yet.
        AuthProvider auth;
        QVERIFY(auth.isLoading());
        Router* router = makeRouter(auth);
        router->go(QStringLiteral("/app/users"));
        // Signed out this address would lead to the intro. While the check runs the router must
        // stay, or a user whose session is good would lose the page asked for.
        QCOMPARE(router->location(), QStringLiteral("/app/users"));
        // The request must have reached the backend before it is released below, and the location
        // is checked again while it hangs.
        QTRY_COMPARE(backend->heldCount(), 1);
        QVERIFY(auth.isLoading());
        QCOMPARE(router->location(), QStringLiteral("/app/users"));
        backend->releaseHeld();
        // The end of the check alone sets off the redirect: the test makes no further move, and
        // the stale session leaves nobody signed in.
        QTRY_COMPARE(router->location(), QStringLiteral("/intro"));
    }
};

ORVO_TEST_MAIN(TestRouter)
#include "tst_router.moc"
