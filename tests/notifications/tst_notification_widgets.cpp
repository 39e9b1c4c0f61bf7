// The bell, the inbox and its role tabs, opening an entry, and the update dialogs, driven as a
// user would in a signed-in window against the stand-in backend.
#include "signed_in_app.h"

#include "notification_endpoints.h"
#include "notifications/ui/notification_opener.h"
#include "notifications/notification_inbox.h"
#include "core/motion.h"
#include "notifications/ui/notification_bell.h"
#include "notifications/ui/notification_card.h"
#include "notifications/ui/notification_role_tabs.h"
#include "notifications/ui/notifications_drawer.h"
#include "ui/toast_card.h"
#include "updates/ui/update_dialog.h"
#include "test_main.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace orvo;
using namespace orvo::test;
using standin::NotificationEndpoints;

// Plants entries in the backend through notify(), shows the bell or the drawer, and acts on them
// with mouse and key events, finding the parts by object name. The tests of the inbox build a
// SignedInApp on the fixture first, while the update dialogs need only an UpdateOffer and the
// fixture's openUrl, which records the addresses it is asked to open. Time that matters to a
// widget comes from the fixture's clock, so tests advance it instead of sleeping. What the widgets
// do after a request is polled with the QTRY macros, and what must hold at once is compared
// directly.
class TestNotificationWidgets : public QObject {
    Q_OBJECT

    std::unique_ptr<RealtimeFixture> f;

    // Adds an entry for the user straight in the backend, without a request from the app. Type and
    // message are the same each time, so tests tell entries apart by title. The role and area
    // decide which tab an entry falls under, and the action address decides where a click leads;
    // left out, they are null strings.
    QJsonObject notify(const QString& userId, const QString& title, const QString& forRole = {},
                       const QString& actionUrl = {}, const QString& forArea = {})
    {
        standin::NewNotification n{QStringLiteral("BOOKING_APPROVED"), title, QStringLiteral("The message")};
        n.forRole = forRole;
        n.actionUrl = actionUrl;
        n.forArea = forArea;
        return NotificationEndpoints::notify(*f->backend, userId, n);
    }
    // Titles in the order the drawer holds its cards, which the tests expect to be newest first:
    // adding "a" and then "b" gives "b", "a".
    static QStringList cardTitles(NotificationsDrawer* drawer)
    {
        QStringList out;
        for (NotificationCard* c : drawer->cards()) out << c->notification().title;
        return out;
    }
    // A child that a person can see now. A rebuilt list hides the widgets it replaces and shows the
    // new ones on the next pass of the event loop, so a visible one is waited for.
    template <typename T>
    static T* visibleChild(QWidget* parent, const QString& name)
    {
        // The search covers the whole subtree, and a widget counts as visible only when its
        // ancestors are shown too, so the drawer must be shown first. With no match the result is
        // null: callers either poll for it or use it directly after a wait has proved that the
        // state is on screen.
        for (T* w : parent->findChildren<T*>(name))
            if (w->isVisible()) return w;
        return nullptr;
    }
    static QString stateTitle(NotificationsDrawer* drawer)
    {
        auto* l = visibleChild<QLabel>(drawer, QStringLiteral("stateTitle"));
        // An empty string stands for "no state shown yet", so that QTRY_COMPARE can keep polling
        // while the list loads instead of dereferencing null.
        return l ? l->text() : QString();
    }
    // Drags a card to the left by a share of its own width, from 10 pixels inside its right edge.
    // On a card 400 wide, a share of 0.6 goes from x = 390 to x = 150, and 0.1 only to x = 350.
    // The height stays the same, so the movement is purely horizontal.
    static void dragLeft(QWidget* card, double share)
    {
        const QPoint start(card->width() - 10, card->height() / 2);
        QTest::mousePress(card, Qt::LeftButton, {}, start);
        // A move event names no button as its cause but lists the left one as held down; without
        // that second value it would be a plain hover and not a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(start.x() - card->width() * share, start.y()),
                         card->mapToGlobal(QPointF(start)), Qt::NoButton, Qt::LeftButton, {});
        // sendEvent delivers the move before it returns, so the card has seen the whole distance
        // when the release follows.
        QCoreApplication::sendEvent(card, &move);
        QTest::mouseRelease(card, Qt::LeftButton, {}, QPoint(int(start.x() - card->width() * share), start.y()));
    }

private slots:
    // Runs once, before the first test, and holds for all of them.
    void initTestCase() { Motion::setEnabled(false); }
    // Qt Test calls this before each test and each data row, so entries, overrides, counted
    // requests and opened addresses of one row never reach the next.
    void init() { f = std::make_unique<RealtimeFixture>(); }
    // The windows and widgets that a test keeps as locals are gone when its body ends, so the
    // fixture they rely on is destroyed after them.
    void cleanup() { f.reset(); }

    void bellBadge_data()
    {
        // The rows sit on both sides of the limit: 99 is the last number written out, 100 and
        // above become "99+", and zero gives an empty badge.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("badge");
        QTest::newRow("0") << 0 << "";
        QTest::newRow("7") << 7 << "7";
        QTest::newRow("99") << 99 << "99";
        QTest::newRow("100") << 100 << "99+";
        QTest::newRow("150") << 150 << "99+";
    }
    void bellBadge()
    {
        QFETCH(int, count);
        QFETCH(QString, badge);
        SignedInApp app(*f, {QStringLiteral("USER")});
        // This bell exists before the count is known and has to follow the change. The second one
        // below is made after it and gets no change to follow, so the two cover different paths.
        NotificationBell bell;
        QCOMPARE(bell.toolTip(), QStringLiteral("Notifications"));
        for (int i = 0; i < count; ++i) notify(app.userId, QStringLiteral("n%1").arg(i));
        // Awaited, so that the comparisons below run after the count has been read from the
        // backend.
        await(UnifiedNotificationService::instance().refreshUnreadCount());
        QCOMPARE(bell.count(), count);
        QCOMPARE(bell.badgeText(), badge);
        // A bell made later starts from the current count.
        NotificationBell late;
        QCOMPARE(late.badgeText(), badge);
    }

    // The bell opens the inbox in a side sheet; a live notification shows in it and on the bell.
    void bellOpensTheInboxWhichFollowsLiveNotifications()
    {
        SignedInApp app(*f, {QStringLiteral("USER")});
        notify(app.userId, QStringLiteral("older"));
        // The window owns the bell, and the drawer is later looked for among the children of that
        // same window.
        auto* bell = new NotificationBell(&app.window);
        bell->show();
        QTest::mouseClick(bell, Qt::LeftButton);
        NotificationsDrawer* drawer = nullptr;
        // The assignment sits inside the condition so that each poll searches again and the
        // pointer is set once the drawer exists. The extra parentheses keep it one expression.
        QTRY_VERIFY((drawer = app.window.findChild<NotificationsDrawer*>()));
        QTRY_COMPARE(cardTitles(drawer), QStringList{"older"});
        QCOMPARE(drawer->findChild<QLabel*>(QStringLiteral("inboxTitle"))->text(), QStringLiteral("Notifications"));
        QTRY_VERIFY(visibleChild<QToolButton>(drawer, QStringLiteral("markAllRead")));
        // One entry is less than a page, so the end of the list is marked at once.
        QTRY_VERIFY(visibleChild<QLabel>(drawer, QStringLiteral("noMore")));

        // The spy has to exist before the calls that may open the channel, or a signal sent while
        // they run would be missed.
        QSignalSpy opened(&RealtimeService::instance(), &RealtimeService::channelOpened);
        await(UnifiedNotificationService::instance().initialize());
        await(UnifiedNotificationService::instance().requestPermissionsAfterLogin());
        // The state is asked first: if the channel is already open, the signal has been sent and
        // wait() would run into its timeout. The live entry is added only after this point, so
        // that it arrives over the channel.
        QVERIFY(RealtimeService::instance().isConnected() || opened.wait());
        notify(app.userId, QStringLiteral("live"));
        QTRY_COMPARE(cardTitles(drawer), QStringList({"live", "older"}));
        // Both the older and the live entry are unread, hence 2.
        QTRY_COMPARE(bell->badgeText(), QStringLiteral("2"));
    }

    void inboxStates()
    {
        SignedInApp app(*f, {QStringLiteral("USER")});
        standin::Override fail;
        fail.status = 500;
        fail.body = QByteArray(R"({"error":"Database down"})");
        // Stays in force for every GET of this path until it is cleared, so the drawer's first
        // load fails with the error text given in the body.
        f->backend->setOverride("GET", QStringLiteral("/api/notifications"), fail);
        NotificationsDrawer drawer;
        drawer.show();
        // Looked up directly after show(), before the event loop can deliver an answer: the drawer
        // has to create its spinner without waiting for one.
        QVERIFY(drawer.findChild<QWidget*>(QStringLiteral("inboxSpinner")));
        QTRY_COMPARE(stateTitle(&drawer), QStringLiteral("Error loading notifications"));
        QCOMPARE(visibleChild<QLabel>(&drawer, QStringLiteral("stateText"))->text(), QStringLiteral("Database down"));
        // Must come before the click on Retry, or the second load would meet the same failure. The
        // user has no entries, so a load that succeeds ends in the empty state.
        f->backend->clearOverride("GET", QStringLiteral("/api/notifications"));
        QTest::mouseClick(visibleChild<QPushButton>(&drawer, QStringLiteral("retry")), Qt::LeftButton);
        QTRY_COMPARE(stateTitle(&drawer), QStringLiteral("No notifications"));
        QCOMPARE(visibleChild<QLabel>(&drawer, QStringLiteral("stateText"))->text(), QStringLiteral("You're all caught up!"));
        // With an empty list the button still exists but is hidden. It is fetched with findChild
        // because visibleChild would return null here.
        QVERIFY(!drawer.findChild<QToolButton*>(QStringLiteral("markAllRead"))->isVisible());
    }

    void loadMoreButton()
    {
        SignedInApp app(*f, {QStringLiteral("USER")});
        // One more than a page of 20, so the first load fills a page and the second brings a
        // single card and ends the list.
        for (int i = 0; i < 21; ++i) notify(app.userId, QStringLiteral("n%1").arg(i));
        NotificationsDrawer drawer;
        drawer.show();
        QTRY_COMPARE(drawer.cards().size(), 20);
        QPushButton* more = nullptr;
        QTRY_VERIFY((more = visibleChild<QPushButton>(&drawer, QStringLiteral("loadMore"))));
        QTest::mouseClick(more, Qt::LeftButton);
        QTRY_COMPARE(drawer.cards().size(), 21);
        QTRY_VERIFY(visibleChild<QLabel>(&drawer, QStringLiteral("noMore")));
        // The button and the end mark exclude each other: once the last page is in, nothing is
        // left to ask for.
        QVERIFY(!visibleChild<QPushButton>(&drawer, QStringLiteral("loadMore")));
    }

    // Swiping deletes with a 4-second undo; the bell's count follows the deletion of unread entries.
    void swipeUndoAndDelete()
    {
        SignedInApp app(*f, {QStringLiteral("USER")});
        notify(app.userId, QStringLiteral("a"));
        notify(app.userId, QStringLiteral("b"));
        // The bell starts from this count of 2, which the undo must leave in place and the real
        // deletion must lower.
        await(UnifiedNotificationService::instance().refreshUnreadCount());
        NotificationBell bell;
        NotificationsDrawer drawer;
        drawer.resize(400, 600);
        drawer.show();
        QTRY_COMPARE(cardTitles(&drawer), QStringList({"b", "a"}));
        // The distance that counts as a swipe lies somewhere between the two shares used here, 0.1
        // and 0.6 of the card's width.
        dragLeft(drawer.cards().first(), 0.1);  // too short: nothing happens
        QCOMPARE(drawer.cards().size(), 2);
        dragLeft(drawer.cards().first(), 0.6);
        QTRY_COMPARE(cardTitles(&drawer), QStringList{"a"});
        QVERIFY(drawer.snackBar()->isVisible());
        QVERIFY(drawer.snackBar()->findChild<QLabel*>()->text() == QStringLiteral("Notification deleted"));
        // 3000 ms is still within the 4 seconds of the undo, so the entry comes back in its old
        // place and the count is 2 again.
        f->clock.advance(3000);
        QTest::mouseClick(drawer.findChild<QPushButton*>(QStringLiteral("undoDelete")), Qt::LeftButton);
        QTRY_COMPARE(cardTitles(&drawer), QStringList({"b", "a"}));
        QVERIFY(!drawer.snackBar()->isVisible());
        QCOMPARE(bell.badgeText(), QStringLiteral("2"));

        // The same deletion by keyboard. The key goes to the focused card, so the focus is set
        // first.
        drawer.cards().first()->setFocus();
        QTest::keyClick(drawer.cards().first(), Qt::Key_Delete);
        QTRY_COMPARE(drawer.cards().size(), 1);
        // Nobody undoes it this time. The full 4000 ms pass, the bar goes away and the request is
        // sent.
        f->clock.advance(4000);
        QTRY_VERIFY(!drawer.snackBar()->isVisible());
        // Exactly one request for the two deletions of this test: the undone swipe never reached
        // the backend, so the request has to wait for the end of the undo time.
        QTRY_COMPARE(f->backend->countRequests("DELETE"), 1);
        QTRY_COMPARE(bell.badgeText(), QStringLiteral("1"));
    }

    // Tabs show when the entries concern more than one role or area; a tab filters the list.
    void roleTabs()
    {
        SignedInApp app(*f, {QStringLiteral("MANAGER"), QStringLiteral("USER")});
        notify(app.userId, QStringLiteral("for manager"), QStringLiteral("MANAGER"));
        // The two empty values skip the role and the action address, so this entry belongs to an
        // area only.
        notify(app.userId, QStringLiteral("for marketing"), {}, {}, QStringLiteral("MARKETING"));
        notify(app.userId, QStringLiteral("for support"), QStringLiteral("SUPPORT"));
        NotificationsDrawer drawer;
        drawer.show();
        QTRY_COMPARE(drawer.cards().size(), 3);
        QStringList labels;
        for (QPushButton* tab : drawer.roleTabs()->tabs()) labels << tab->findChild<QLabel*>(QStringLiteral("tabLabel"))->text();
        // The account does not hold SUPPORT, so that entry gets no tab of its own. It still counts
        // under All, which is why the pill says 3 with only two tabs beside it.
        QCOMPARE(labels, QStringList({"All", "Manager", "Marketing"}));
        QCOMPARE(drawer.roleTabs()->tabs().first()->findChild<QLabel*>(QStringLiteral("tabPill"))->text(), QStringLiteral("3"));
        // Index 0 is All, so 2 is Marketing.
        QTest::mouseClick(drawer.roleTabs()->tabs().at(2), Qt::LeftButton);
        QTRY_COMPARE(cardTitles(&drawer), QStringList{"for marketing"});
        // The selection is kept as the raw key "MARKETING", not as the label on the tab.
        QCOMPARE(drawer.selectedBucket(), std::optional<QString>(QStringLiteral("MARKETING")));
        QVERIFY(drawer.roleTabs()->tabs().at(2)->isChecked());
    }

    void relativeTimesRepaintEveryMinute()
    {
        SignedInApp app(*f, {QStringLiteral("USER")});
        notify(app.userId, QStringLiteral("a"));
        // The card's time is measured against the test clock: put the entry at the clock's now.
        f->backend->data().notifications = {};
        // The entry is written as raw JSON because notify() takes no creation time.
        QJsonObject n{{"id", "n1"}, {"type", "BOOKING_UPDATED"}, {"title", "a"}, {"message", "m"}, {"userId", app.userId},
                      {"isRead", false}, {"createdAt", f->clock.now().toString(Qt::ISODateWithMs)}};
        f->backend->data().notifications.add(n);
        NotificationsDrawer drawer;
        drawer.show();
        QTRY_COMPARE(drawer.cards().size(), 1);
        QCOMPARE(drawer.cards().first()->timeText(), QStringLiteral("Just now"));
        // One repaint interval is a minute: the first step gives 1m, and the two that follow in
        // one go give 3m. The text is compared without polling, so the repaint has to happen while
        // the clock advances.
        f->clock.advance(NotificationsDrawer::kRepaintMs);
        QCOMPARE(drawer.cards().first()->timeText(), QStringLiteral("1m ago"));
        f->clock.advance(2 * NotificationsDrawer::kRepaintMs);
        QCOMPARE(drawer.cards().first()->timeText(), QStringLiteral("3m ago"));
    }

    // A click marks the entry read, closes the inbox, switches role when needed and opens the target.
    void clickingAnEntryOpensIt()
    {
        SignedInApp app(*f, {QStringLiteral("USER"), QStringLiteral("MANAGER")});
        // The entry is meant for MANAGER while USER is the first role of the account, so opening
        // it has to change the role as well as the page.
        notify(app.userId, QStringLiteral("approve"), QStringLiteral("MANAGER"), QStringLiteral("/app/pending"));
        await(UnifiedNotificationService::instance().refreshUnreadCount());
        auto* bell = new NotificationBell(&app.window);
        bell->show();
        QTest::mouseClick(bell, Qt::LeftButton);
        NotificationsDrawer* drawer = nullptr;
        QTRY_VERIFY((drawer = app.window.findChild<NotificationsDrawer*>()));
        QTRY_COMPARE(drawer->cards().size(), 1);
        QTest::mouseClick(drawer->cards().first(), Qt::LeftButton);
        QTRY_COMPARE(app.router->location(), QStringLiteral("/app/pending"));
        QCOMPARE(app.auth->user()->role, UserRole::MANAGER);
        // The drawer has to be deleted and not merely hidden, since findChild also finds hidden
        // widgets. Deletion may need another pass of the event loop, so it is polled.
        QTRY_VERIFY(!app.window.findChild<NotificationsDrawer*>());
        QCOMPARE(f->backend->data().notifications.unreadCount(app.userId), 0);
        QTRY_COMPARE(bell->badgeText(), QString());
        bool toast = false;
        // Other toasts may be on screen too, so each is looked at and one match is enough.
        for (ToastCard* card : app.window.findChildren<ToastCard*>()) toast |= card->message() == QStringLiteral("Viewing as Manager");
        QVERIFY(toast);
    }

    void entryTargets_data()
    {
        // A usable action address comes first, then the screen named in the metadata, then the
        // booking, and the inbox page when there is nothing at all. "my-bookings?bookingId=9" gets
        // "/app/" put in front, and the booking "B 1" is encoded to "B%201".
        QTest::addColumn<QString>("actionUrl");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("bookingId");
        QTest::addColumn<QString>("location");
        QTest::newRow("action url") << "my-bookings?bookingId=9" << "" << "" << "/app/my-bookings?bookingId=9";
        // This target is the inbox itself, so the window stays on the page where it started.
        QTest::newRow("inbox itself stays") << "/app/notifications" << "" << "" << "/app/book";
        QTest::newRow("approvals with booking") << "" << "approvals" << "B 1" << "/app/pending?bookingId=B%201";
        QTest::newRow("approvals") << "" << "approvals" << "" << "/app/pending";
        QTest::newRow("area queue") << "" << "area_queue" << "B1" << "/app/my-area";
        // An address of blanks only counts as none, so the booking decides.
        QTest::newRow("booking") << "  " << "" << "B1" << "/app/my-bookings?bookingId=B1";
        QTest::newRow("nothing") << "" << "" << "" << "/app/notifications";
        // "/apple" begins with the letters of "/app" but is not a page below it, so nothing is
        // opened. A plain prefix comparison would let it through.
        QTest::newRow("unknown page") << "/apple" << "" << "" << "/app/book";
    }
    void entryTargets()
    {
        QFETCH(QString, actionUrl);
        QFETCH(QString, screen);
        QFETCH(QString, bookingId);
        QFETCH(QString, location);
        SignedInApp app(*f, {QStringLiteral("USER")});
        // The start page must be reached first, because the rows that expect no move compare with
        // this same location.
        QTRY_COMPARE(app.router->location(), QStringLiteral("/app/book"));
        AppNotification n;
        n.id = QStringLiteral("n1");
        // Empty columns leave the field unset. The row with two blanks is not empty and does set
        // it.
        if (!actionUrl.isEmpty()) n.actionUrl = actionUrl;
        if (!screen.isEmpty()) n.metadata = QJsonObject{{"screen", screen}};
        if (!bookingId.isEmpty()) n.bookingId = bookingId;
        int closed = 0;
        await(openNotification(&app.window, n, [&] { ++closed; }));
        // The inbox is closed exactly once for each row, also when the location does not change.
        QCOMPARE(closed, 1);
        QTRY_COMPARE(app.router->location(), location);
    }

    void blockingUpdateDialog()
    {
        UpdateOffer offer;
        offer.kind = UpdateOffer::Kind::Blocking;
        offer.installedVersion = QStringLiteral("1.2.0");
        offer.minVersion = QStringLiteral("1.3");
        // Deliberately differs from the minimum version: the dialog must name 1.3, the version
        // that is required, and not the newest one.
        offer.version = QStringLiteral("1.4");
        offer.notes = QStringLiteral("Atualize para continuar usando o app.");
        ApiConfig::setBaseUrlForTesting(QStringLiteral("https://api.orvo.example"));
        offer.downloadUrl = QStringLiteral("https://api.orvo.example/downloads/orvo.deb");
        UpdateDialog dialog(offer);
        dialog.show();
        QVERIFY(!dialog.isDismissible());
        QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("later")));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("updateTitle"))->text(), QStringLiteral("Required Update"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("targetVersion"))->text(), QStringLiteral("1.3"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        // close() returns false when the widget refuses the close event, so the window's own close
        // button gets no further than Escape does.
        QVERIFY(!dialog.close());
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("updateNow")), Qt::LeftButton);
        QCOMPARE(f->openUrl->opened, QList<QUrl>{QUrl(offer.downloadUrl)});
        // Opening the download does not release the user: a required update keeps its dialog.
        QVERIFY(dialog.isVisible());
    }

    void optionalUpdateDialog_data()
    {
        QTest::addColumn<bool>("critical");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        // Only the third row is refused, and it differs from the first in the scheme alone: http
        // instead of https.
        QTest::newRow("optional, releases site") << false << "https://releases.orvo.example/orvo.deb" << true;
        QTest::newRow("critical, releases site") << true << "https://releases.orvo.example/orvo.deb" << true;
        QTest::newRow("optional, http") << false << "http://releases.orvo.example/orvo.deb" << false;
    }
    void optionalUpdateDialog()
    {
        QFETCH(bool, critical);
        QFETCH(QString, address);
        QFETCH(bool, opened);
        // The kind keeps its default here, which the dialog must treat as not blocking.
        UpdateOffer offer;
        offer.installedVersion = QStringLiteral("1.2.0");
        offer.version = QStringLiteral("1.3.0");
        offer.critical = critical;
        offer.notes = QStringLiteral("Fixes");
        offer.downloadUrl = address;
        UpdateDialog dialog(offer);
        dialog.show();
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("updateTitle"))->text(), QStringLiteral("New Version Available"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("releaseNotes"))->text(), QStringLiteral("Fixes"));
        // A critical offer that is not blocking keeps the same title but loses its "later" button.
        QCOMPARE(bool(dialog.findChild<QPushButton*>(QStringLiteral("later"))), !critical);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("updateNow")), Qt::LeftButton);
        QCOMPARE(f->openUrl->opened, opened ? QList<QUrl>{QUrl(address)} : QList<QUrl>{});
        // Opened: an optional dialog has done its work. Not opened: it stays with the address to copy.
        QCOMPARE(dialog.isVisible(), critical || !opened);
        // In the first row the dialog has closed, which by itself makes the fallback not visible;
        // in the critical row the dialog stays and the fallback alone has to be hidden.
        QCOMPARE(dialog.findChild<QWidget*>(QStringLiteral("downloadFallback"))->isVisible(), !opened);
    }

    // A required update whose address cannot be opened here is no dead end: the address shows,
    // ready to copy, and the dialog stays.
    void blockingUpdateShowsTheAddressToCopy_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("desktopOpens");
        QTest::addColumn<QString>("note");
        const QString copyIt = QStringLiteral("The download page could not be opened. Copy its address and open it in your browser:");
        // The desktop would open anything in this row, so the refusal must come from the check of
        // the scheme.
        QTest::newRow("other scheme") << "ftp://releases.orvo.example/orvo.deb" << true << copyIt;
        // Here the address is acceptable and the attempt to open it is what fails. Both ways lead
        // to the same note.
        QTest::newRow("nothing opens it") << "https://releases.orvo.example/orvo.deb" << false << copyIt;
        QTest::newRow("no address") << "" << true << "No download address was given.";
    }
    void blockingUpdateShowsTheAddressToCopy()
    {
        QFETCH(QString, address);
        QFETCH(bool, desktopOpens);
        QFETCH(QString, note);
        f->openUrl->succeed = desktopOpens;
        UpdateOffer offer;
        offer.kind = UpdateOffer::Kind::Blocking;
        offer.installedVersion = QStringLiteral("1.2.0");
        offer.minVersion = QStringLiteral("1.3");
        offer.downloadUrl = address;
        UpdateDialog dialog(offer);
        dialog.show();
        auto* fallback = dialog.findChild<QWidget*>(QStringLiteral("downloadFallback"));
        // The fallback is part of the dialog from the start and stays hidden until an attempt has
        // failed.
        QVERIFY(!fallback->isVisible());
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("updateNow")), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QVERIFY(fallback->isVisible());
        QCOMPARE(fallback->findChild<QLabel*>(QStringLiteral("downloadFallbackNote"))->text(), note);
        auto* field = fallback->findChild<QLineEdit*>(QStringLiteral("downloadAddress"));
        QCOMPARE(field != nullptr, !address.isEmpty());
        // Without an address there is no field and nothing to copy, which the comparison above has
        // just confirmed for that row.
        if (!field) return;
        QCOMPARE(field->text(), address);
        QVERIFY(field->isReadOnly());
        // Emptied first, so that the text found afterwards can only come from the copy button.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(fallback->findChild<QPushButton*>(QStringLiteral("copyDownloadAddress")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), address);
        QVERIFY(dialog.isVisible());
    }
};

ORVO_TEST_MAIN(TestNotificationWidgets)
#include "tst_notification_widgets.moc"
