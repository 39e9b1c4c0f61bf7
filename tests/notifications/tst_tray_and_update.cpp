// The tray icon and the update check through their interfaces: fake tray and window, a fake
// dialog presenter, and the stand-in backend's version reply.
#include "realtime_fixture.h"

#include "core/l10n/l10n.h"
#include "notification_endpoints.h"
#include "core/l10n/locale_provider.h"
#include "test_main.h"

#include <QCoro/QCoroSignal>

using namespace orvo;
using namespace orvo::test;

namespace {

// Records the offers it is asked to show; a dialog "closes" when the test says so.
class FakePresenter : public UniversalUpdateService::Presenter {
public:
    // Grows by one per show() call and is not cleared, so a size that stays the same between two
    // checks proves that no further dialog was asked for.
    QList<UpdateOffer> shown;
    // Serves only as a signal source: borrowing QObject's own objectNameChanged spares this class
    // a Q_OBJECT and a signal of its own.
    QObject closer;
    // Records the offer before suspending, so a test sees it while the dialog still counts as
    // open. The task then stays unfinished until closeDialog() runs; the offer comes by value
    // because a coroutine's frame keeps its own copy across the suspension.
    QCoro::Task<void> show(QObject*, UpdateOffer offer) override
    {
        shown.append(offer);
        co_await qCoro(&closer, &QObject::objectNameChanged);
    }
    // The signal fires only when the name really changes, so each close appends a letter: ""
    // becomes "x", then "xx". A close made before show() is waiting would be lost, as nothing is
    // listening yet.
    void closeDialog() { closer.setObjectName(closer.objectName() + QLatin1Char('x')); }
};

}  // namespace

class TestTrayAndUpdate : public QObject {
    Q_OBJECT

    std::unique_ptr<RealtimeFixture> f;
    // A process-wide singleton that outlives the fixture, so each test calls start() itself to set
    // it up against the fresh fake tray and window.
    TrayService& trayService = TrayService::instance();
    int quits = 0;

private slots:
    // Qt Test calls this before every test function and again for each data row, so a row does not
    // inherit the fakes or the quit count of the row before.
    void init()
    {
        f = std::make_unique<RealtimeFixture>();
        quits = 0;
        // Replaces the quit step with a counter, which lets a test see that quitting was asked
        // for, and how often, while the test process goes on.
        TrayService::setQuitHandlerForTesting([this] { ++quits; });
    }
    // Runs after a failed test too, so process-wide settings are put back in any case. The fixture
    // goes last, once the handler, presenter and language have been reset.
    void cleanup()
    {
        TrayService::setQuitHandlerForTesting(nullptr);
        // The presenter is a local of the test function and is already destroyed by now; the
        // service must not keep a pointer to it.
        UniversalUpdateService::setPresenter(nullptr);
        LocaleProvider::instance().resetForTesting();
        // The expected tooltips and menu labels are written in English, so the language that
        // followsTheLanguage sets must not reach a later test.
        L10n::setLanguage(QStringLiteral("en"));
        f.reset();
    }

    void tooltipAndMenu_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QStringList>("menu");
        QTest::newRow("0") << 0 << "Orvo Desk" << QStringList{"Open Orvo Desk", "---", "Quit"};
        // At 1 the text is singular, and an entry for the notifications appears that the menu for
        // 0 leaves out.
        QTest::newRow("1") << 1 << "Orvo Desk — 1 new notification"
                           << QStringList{"Open Orvo Desk", "1 new notification", "---", "Quit"};
        QTest::newRow("5") << 5 << "Orvo Desk — 5 new notifications"
                           << QStringList{"Open Orvo Desk", "5 new notifications", "---", "Quit"};
        // The last count written out in full; together with the 150 row it pins the cap, above
        // which the text reads "99+" in both tooltip and menu.
        QTest::newRow("99") << 99 << "Orvo Desk — 99 new notifications"
                            << QStringList{"Open Orvo Desk", "99 new notifications", "---", "Quit"};
        QTest::newRow("150") << 150 << "Orvo Desk — 99+ new notifications"
                             << QStringList{"Open Orvo Desk", "99+ new notifications", "---", "Quit"};
    }
    void tooltipAndMenu()
    {
        QFETCH(int, count);
        QFETCH(QString, tooltip);
        QFETCH(QStringList, menu);
        QVERIFY(trayService.start());
        trayService.refreshUnread(count);
        // Checks the text function by itself first, then what reached the tray, so a failure tells
        // wrong wording from a missed update.
        QCOMPARE(TrayService::trayTooltip(count), tooltip);
        QCOMPARE(f->tray->toolTip, tooltip);
        QCOMPARE(f->tray->menuLabels(), menu);
        // Entries are matched by key because labels change with the language; the key is also what
        // clickMenu() takes.
        QCOMPARE(f->tray->menu.first().key, QStringLiteral("abrir"));
        QCOMPARE(f->tray->menu.last().key, QStringLiteral("sair"));
    }

    // The tray follows the hub's count; the same count twice updates nothing.
    void followsTheUnreadCount()
    {
        QVERIFY(trayService.start());
        const QMetaObject::Connection follow = connect(&UnifiedNotificationService::instance(),
                                                       &UnifiedNotificationService::badgeChanged, &trayService,
                                                       &TrayService::refreshUnread);
        // Both ends of the connection are singletons, so it would live on into later tests. The
        // guard also cuts it when a failed QCOMPARE returns early.
        const auto unfollow = qScopeGuard([&] { disconnect(follow); });
        const QString user = f->addUser(QStringLiteral("ana"));
        f->signIn(user);
        for (int i = 0; i < 3; ++i)
            standin::NotificationEndpoints::notify(*f->backend, user, {QStringLiteral("BOOKING_UPDATED"), QStringLiteral("t"), QStringLiteral("m")});
        // Taken after start(), so the updates made while starting are left out of the comparison
        // below.
        const int sets = f->tray->toolTipSets;
        await(UnifiedNotificationService::instance().refreshUnreadCount());
        QCOMPARE(f->tray->toolTip, QStringLiteral("Orvo Desk — 3 new notifications"));
        // The count is already 3 from the refresh above, so the two calls together may add one
        // update, not two.
        trayService.refreshUnread(3);
        QCOMPARE(f->tray->toolTipSets, sets + 1);
        QCOMPARE(f->tray->menuSets, sets + 1);
        await(UnifiedNotificationService::instance().disconnectWebSocket());  // sign-out: 0
        QCOMPARE(f->tray->toolTip, QStringLiteral("Orvo Desk"));
        // With the count back at 0 the notification entry is gone: open, separator and quit
        // remain.
        QCOMPARE(f->tray->menu.size(), 3);
    }

    void closeHidesAndTheIconBringsBack()
    {
        QVERIFY(trayService.start());
        // A successful start() makes the window refuse to close, which is why the request below
        // hides it and does not destroy it.
        QVERIFY(f->window->preventClose);
        f->window->requestClose();
        QVERIFY(!f->window->visible);
        QVERIFY(!f->window->destroyed);
        f->tray->clickIcon();
        QVERIFY(f->window->visible);
        QVERIFY(f->window->focused);
        f->window->hide();
        f->tray->clickMenu(QStringLiteral("avisos"));
        QVERIFY(f->window->visible);
        QCOMPARE(quits, 0);
    }

    void quitEndsTheProgram()
    {
        QVERIFY(trayService.start());
        // Hidden first, so that quitting is shown to work from the tray alone, with no window on
        // screen.
        f->window->hide();
        f->tray->clickMenu(QStringLiteral("sair"));
        QCOMPARE(f->tray->destroyCalls, 1);
        QVERIFY(f->window->destroyed);
        // The close guard that start() set has to be lifted as well, or the window would go on
        // turning closes into hides.
        QVERIFY(!f->window->preventClose);
        QCOMPARE(quits, 1);
        QVERIFY(!trayService.isRunning());
    }

    void withoutATrayClosingQuits_data()
    {
        QTest::addColumn<bool>("available");
        QTest::newRow("no tray on this desktop") << false;
        QTest::newRow("icon cannot be shown") << true;
    }
    void withoutATrayClosingQuits()
    {
        QFETCH(bool, available);
        f->tray->available = available;
        // Showing fails in both rows; the rows differ only in whether a tray is reported at all.
        // Either way start() must return false and leave the window's close alone.
        f->tray->showWorks = false;
        QVERIFY(!trayService.start());
        QVERIFY(!trayService.isRunning());
        QVERIFY(!f->window->preventClose);
        // With the service not running, a new count must not touch the tray.
        trayService.refreshUnread(4);
        QCOMPARE(f->tray->toolTipSets, 0);
        f->window->requestClose();
        QVERIFY(f->window->destroyed);
    }

    // A language change re-sets the tooltip and the menu in the new language.
    void followsTheLanguage()
    {
        QVERIFY(trayService.start());
        trayService.refreshUnread(5);
        // Read after the count is set, so the one extra update can come only from the language
        // change. The count stays 5, so the skip for equal counts must not swallow it.
        const int sets = f->tray->toolTipSets;
        LocaleProvider::instance().setLocale(QStringLiteral("pt"));
        QCOMPARE(f->tray->toolTipSets, sets + 1);
        // Built through the translation lookup, so the check holds whatever the wording of the
        // translation is.
        QCOMPARE(f->tray->toolTip, QStringLiteral("Orvo Desk — ") + trArgs(QStringLiteral("%s new notifications"), {5}));
        QCOMPARE(f->tray->menu.first().label, orvo::tr(QStringLiteral("Open Orvo Desk")));
        QCOMPARE(f->tray->menu.last().label, orvo::tr(QStringLiteral("Quit")));
    }

    // ---- update check ---------------------------------------------------------------------

    void newerVersion_data()
    {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("newer");
        QTest::newRow("patch") << "1.2.1" << "1.2.0" << true;
        // Compared as text, "1.10.0" would sort before "1.9.9" because '1' comes before '9';
        // compared part by part, 10 is greater than 9.
        QTest::newRow("numbers, not text") << "1.10.0" << "1.9.9" << true;
        QTest::newRow("equal") << "1.2.0" << "1.2.0" << false;
        QTest::newRow("older") << "1.1.9" << "1.2.0" << false;
        // A missing part counts as 0, so 1.2 and 1.2.0 are equal and neither is newer, whichever
        // side is the shorter.
        QTest::newRow("1.2.0 is 1.2") << "1.2.0" << "1.2" << false;
        QTest::newRow("1.2 is 1.2.0") << "1.2" << "1.2.0" << false;
        QTest::newRow("1.2.1 over 1.2") << "1.2.1" << "1.2" << true;
        // Without its suffix the candidate is 2.0.0, which equals 2.0, so someone on 2.0 is not
        // offered the beta.
        QTest::newRow("beta part dropped") << "2.0.0-beta" << "2.0" << false;
        QTest::newRow("beta still newer than 1.x") << "2.0.0-beta" << "1.9.9" << true;
        QTest::newRow("minor over") << "1.3" << "1.2.0" << true;
    }
    void newerVersion()
    {
        QFETCH(QString, candidate);
        QFETCH(QString, installed);
        QFETCH(bool, newer);
        QCOMPARE(UniversalUpdateService::isNewerVersion(candidate, installed), newer);
    }

    void offer_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("kind");  // "", "blocking", "optional", "critical"
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("download");
        // Names macos alone, and the first row still expects that address; the last row, which
        // names linux too, expects the linux one.
        const QJsonObject urls{{"macos", "https://x/mac.dmg"}};
        QTest::newRow("optional") << QJsonObject{{"version", "1.2.1"}, {"minVersion", "1.0.0"}, {"downloadUrl", urls}}
                                  << "optional" << "New version available!" << "https://x/mac.dmg";
        // The installed 1.2.0 is below the minimum 1.3, which makes the offer blocking, with a
        // default note of its own.
        QTest::newRow("blocking") << QJsonObject{{"version", "1.4.0"}, {"minVersion", "1.3"}} << "blocking"
                                  << "Update to keep using the app." << "";
        // The version equals the installed one, so forceUpdate alone brings the offer about, and
        // it counts as critical.
        QTest::newRow("force, same version") << QJsonObject{{"version", "1.2.0"}, {"minVersion", "1.0"}, {"forceUpdate", true}}
                                             << "critical" << "New version available!" << "";
        QTest::newRow("critical") << QJsonObject{{"version", "1.3.0"}, {"minVersion", "1.0"}, {"critical", true}} << "critical"
                                  << "New version available!" << "";
        QTest::newRow("up to date") << QJsonObject{{"version", "1.2"}, {"minVersion", "1.0"}} << "" << "" << "";
        // Without a minimum there is no offer, even for 9.0.0 over 1.2.0.
        QTest::newRow("no minVersion") << QJsonObject{{"version", "9.0.0"}} << "" << "" << "";
        QTest::newRow("english notes") << QJsonObject{{"version", "1.3"}, {"minVersion", "1"}, {"releaseNotes", QJsonObject{{"en", "Fixes"}}}}
                                       << "optional" << "Fixes" << "";
        QTest::newRow("pt-BR notes first")
            << QJsonObject{{"version", "1.3"}, {"minVersion", "1"}, {"releaseNotes", QJsonObject{{"en", "Fixes"}, {"pt-BR", "Correções"}}}}
            << "optional" << "Correções" << "";
        QTest::newRow("this platform's address")
            << QJsonObject{{"version", "1.3"}, {"minVersion", "1"}, {"downloadUrl", QJsonObject{{"macos", "https://x/mac.dmg"}, {"linux", "https://x/linux.deb"}}}}
            << "optional" << "New version available!" << "https://x/linux.deb";
    }
    void offer()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(QString, kind);
        QFETCH(QString, notes);
        QFETCH(QString, download);
        const std::optional<UpdateOffer> offer = UniversalUpdateService::offerFor(reply, QStringLiteral("1.2.0"));
        QCOMPARE(offer.has_value(), !kind.isEmpty());
        if (!offer) return;
        // Blocking is looked at first, so an offer that is both blocking and critical reads as
        // "blocking" here.
        const QString got = offer->kind == UpdateOffer::Kind::Blocking ? "blocking" : offer->critical ? "critical" : "optional";
        QCOMPARE(got, kind);
        QCOMPARE(offer->notes, notes);
        QCOMPARE(offer->downloadUrl, download);
        QCOMPARE(offer->installedVersion, QStringLiteral("1.2.0"));
    }

    // A field of the wrong JSON type throws and is not converted: a text where critical needs a
    // boolean, then a number where version needs a text.
    void wrongTypesEndTheCheck()
    {
        QVERIFY_THROWS_EXCEPTION(std::exception, UniversalUpdateService::offerFor(
                                                     {{"version", "2.0"}, {"minVersion", "1.0"}, {"critical", "yes"}}, "1.0"));
        QVERIFY_THROWS_EXCEPTION(std::exception, UniversalUpdateService::offerFor({{"version", 2}, {"minVersion", "1.0"}}, "1.0"));
    }

    // Any https address the backend's version reply names is opened (the releases site lives on
    // another host); no other scheme is.
    void downloadAddress_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https, same origin") << "https://api.orvo.example" << "https://api.orvo.example/downloads/orvo.deb" << true;
        QTest::newRow("releases site") << "https://api.orvo.example" << "https://releases.orvo.example/desk/orvo.deb" << true;
        QTest::newRow("other port") << "https://api.orvo.example" << "https://api.orvo.example:8443/orvo.deb" << true;
        QTest::newRow("http") << "https://api.orvo.example" << "http://api.orvo.example/downloads/orvo.deb" << false;
        // The address matches the backend's own origin and is still refused: the scheme decides,
        // not the origin.
        QTest::newRow("http backend") << "http://127.0.0.2:8080" << "http://127.0.0.2:8080/orvo.deb" << false;
        QTest::newRow("file") << "https://api.orvo.example" << "file:///etc/passwd" << false;
        QTest::newRow("script") << "https://api.orvo.example" << "javascript:alert(1)" << false;
        QTest::newRow("https without host") << "https://api.orvo.example" << "https:///orvo.deb" << false;
        // A relative address is not completed with the backend's origin; it is refused as it
        // stands.
        QTest::newRow("relative") << "https://api.orvo.example" << "/downloads/orvo.deb" << false;
        QTest::newRow("empty") << "https://api.orvo.example" << "" << false;
    }
    void downloadAddress()
    {
        QFETCH(QString, origin);
        QFETCH(QString, address);
        QFETCH(bool, opened);
        ApiConfig::setBaseUrlForTesting(origin);
        QCOMPARE(UniversalUpdateService::handleUpdate(address), opened);
        // Checks the opener as well as the return value: a refused address must not reach it, and
        // an accepted one reaches it once.
        QCOMPARE(f->openUrl->opened.size(), opened ? 1 : 0);
    }

    // One check at a time, a dialog over a screen that is still there, silence on failure.
    void checkRunsOnceAtATime()
    {
        FakePresenter presenter;
        UniversalUpdateService::setPresenter(&presenter);
        // Installed 1.2.0 against 1.3.0 with minimum 1.0.0 gives an optional offer, so each check
        // below would show a dialog unless something stops it.
        f->env.package->details_.version = QStringLiteral("1.2.0");
        f->backend->data().version = {{"version", "1.3.0"}, {"minVersion", "1.0.0"}};
        QObject screen;
        // Kept as a task and not awaited: it finishes only after closeDialog(), which comes later
        // in this same function, so awaiting here would hang.
        auto first = UniversalUpdateService::instance().checkForUpdate(&screen);
        QTRY_COMPARE(presenter.shown.size(), 1);
        QVERIFY(UniversalUpdateService::instance().isChecking());
        // Awaiting this one is fine because it must return at once, without a second request or
        // dialog, while the first check is open.
        await(UniversalUpdateService::instance().checkForUpdate(&screen));  // a second dashboard opening
        QCOMPARE(presenter.shown.size(), 1);
        QCOMPARE(f->backend->countRequests("GET", QStringLiteral("/api/version/current")), 1);
        presenter.closeDialog();
        // The check lasts as long as its dialog, so the flag drops only once the dialog has
        // closed.
        QTRY_VERIFY(!UniversalUpdateService::instance().isChecking());

        // The screen went away while the request ran: no dialog.
        auto* gone = new QObject;
        f->backend->overrideNext("GET", QStringLiteral("/api/version/current"), standin::Override{.hold = true});
        auto second = UniversalUpdateService::instance().checkForUpdate(gone);
        // Waits until the backend really holds the request, so that the screen is deleted during
        // the request and not before it.
        QTRY_COMPARE(f->backend->heldCount(), 1);
        delete gone;
        f->backend->releaseHeld();
        QTRY_VERIFY(second.isReady());
        QVERIFY(!UniversalUpdateService::instance().isChecking());
        QCOMPARE(presenter.shown.size(), 1);

        // A failed request shows nothing.
        standin::Override fail;
        fail.status = 500;
        f->backend->overrideNext("GET", QStringLiteral("/api/version/current"), fail);
        await(UniversalUpdateService::instance().checkForUpdate(&screen));
        QCOMPARE(presenter.shown.size(), 1);
        // A failed check must clear the flag too, or it would block later checks.
        QVERIFY(!UniversalUpdateService::instance().isChecking());
    }
};

// The class is declared in a .cpp with Q_OBJECT, so moc's output is included below, after the full
// class definition it needs.
ORVO_TEST_GUILESS_MAIN(TestTrayAndUpdate)
#include "tst_tray_and_update.moc"
