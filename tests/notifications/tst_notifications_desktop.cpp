// Native notifications on this desktop: the notification plug-in against a fake notification
// server on a private session bus (run under dbus-run-session), and one notification's whole road:
// realtime event -> inbox, bell and native notification -> click -> role switch and target.
#include "fake_notification_server.h"
#include "signed_in_app.h"

#include "notification_endpoints.h"
#include "plugins/linux_native_notifications.h"
#include "notifications/notification_inbox.h"
#include "core/motion.h"
#include "notifications/ui/notification_bell.h"
#include "notifications/ui/notification_card.h"
#include "notifications/ui/notifications_drawer.h"
#include "ui/toast_card.h"

#include <QDBusConnectionInterface>

using namespace orvo;
using namespace orvo::test;

class TestNotificationsDesktop : public QObject {
    Q_OBJECT

    std::unique_ptr<RealtimeFixture> f;
    std::unique_ptr<FakeNotificationServer> server;
    std::shared_ptr<host::LinuxNativeNotifications> plugin;

    void usePlugin()
    {
        plugin = std::make_shared<host::LinuxNativeNotifications>();
        platform::PluginRegistry::instance().add(plugin);
    }

private slots:
    void initTestCase()
    {
        Motion::setEnabled(false);
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus: run this test under dbus-run-session");
    }
    void init()
    {
        f = std::make_unique<RealtimeFixture>();
        server = std::make_unique<FakeNotificationServer>();
    }
    void cleanup()
    {
        f.reset();
        plugin.reset();
        server.reset();
        QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")));
    }

    // Two notifications in a row get their own ids from the server; a click comes back as the
    // "default" action of its id.
    void pluginShowsAndReportsClicks()
    {
        QVERIFY(server->start());
        usePlugin();
        QVERIFY(await(plugin->initialize()));
        const QList<platform::NativeNotifications::Action> actions{{QStringLiteral("default"), QStringLiteral("Open notification")}};
        const quint32 a = await(plugin->show(QStringLiteral("First"), QStringLiteral("Body"), actions));
        const quint32 b = await(plugin->show(QStringLiteral("Second"), QString(), actions));
        QVERIFY(a != 0 && b != 0 && a != b);
        QCOMPARE(server->notices.size(), 2);
        QCOMPARE(server->notices[0].appName, QStringLiteral("Orvo Desk"));
        QCOMPARE(server->notices[0].replacesId, 0u);
        QCOMPARE(server->notices[0].actions, QStringList({"default", "Open notification"}));
        QSignalSpy clicked(plugin.get(), &platform::NativeNotifications::actionInvoked);
        server->invoke(b);
        QVERIFY(clicked.wait());
        QCOMPARE(clicked.at(0).at(0).toUInt(), b);
        QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("default"));
    }

    // No server: the tray's balloon shows the notification. The server appears: the plug-in says
    // so, native notifications start and are used from then on.
    void balloonUntilAServerAppears()
    {
        usePlugin();
        f->tray->visible = true;
        auto& local = LocalNotificationService::instance();
        await(local.initialize());
        QVERIFY(!local.usesNotificationService());
        await(local.showGenericNotification(std::nullopt, QStringLiteral("Title"), QStringLiteral("Body"), {}));
        QCOMPARE(f->tray->balloons.size(), 1);

        QSignalSpy appeared(plugin.get(), &platform::NativeNotifications::serviceAvailabilityChanged);
        QVERIFY(server->start());
        QVERIFY(appeared.wait());
        QTRY_VERIFY(local.usesNotificationService());
        await(local.showGenericNotification(std::nullopt, QStringLiteral("Later"), QString(), {}));
        QCOMPARE(server->notices.size(), 1);
        QCOMPARE(server->notices.first().summary, QStringLiteral("Later"));
        QCOMPARE(f->tray->balloons.size(), 1);
    }

    // A notification event reaches the inbox, the bell and the desktop; its click brings the window
    // forward, switches to the role it was meant for and opens its target.
    void notificationRoad()
    {
        QVERIFY(server->start());
        usePlugin();
        SignedInApp app(*f, {QStringLiteral("USER"), QStringLiteral("MANAGER")});
        auto& hub = UnifiedNotificationService::instance();
        await(hub.initialize());
        QSignalSpy opened(&RealtimeService::instance(), &RealtimeService::channelOpened);
        await(hub.requestPermissionsAfterLogin());
        QVERIFY(RealtimeService::instance().isConnected() || opened.wait());

        auto* bell = new NotificationBell(&app.window);
        auto* drawer = new NotificationsDrawer(nullptr, &app.window);
        drawer->show();
        QTRY_VERIFY(!drawer->inbox()->isLoading());

        standin::NewNotification n{QStringLiteral("BOOKING_UNDER_REVIEW"), QStringLiteral("Booking to review"),
                                   QStringLiteral("Acme asked for a visit")};
        n.forRole = QStringLiteral("MANAGER");
        n.actionUrl = QStringLiteral("/app/pending");
        standin::NotificationEndpoints::notify(*f->backend, app.userId, n);

        QTRY_COMPARE(drawer->cards().size(), 1);
        QCOMPARE(drawer->cards().first()->notification().title, QStringLiteral("Booking to review"));
        QTRY_COMPARE(bell->badgeText(), QStringLiteral("1"));
        QTRY_COMPARE(server->notices.size(), 1);
        QCOMPARE(server->notices.first().summary, QStringLiteral("Booking to review"));
        QCOMPARE(server->notices.first().body, QStringLiteral("Acme asked for a visit"));

        f->window->hide();
        server->invoke(server->notices.first().id);
        QTRY_COMPARE(app.router->location(), QStringLiteral("/app/pending"));
        QVERIFY(f->window->visible);
        QVERIFY(f->window->focused);
        QCOMPARE(app.auth->user()->role, UserRole::MANAGER);
        bool toast = false;
        for (ToastCard* card : app.window.findChildren<ToastCard*>()) toast |= card->message() == QStringLiteral("Viewing as Manager");
        QVERIFY(toast);

        // Another program's notification: its click is not ours. The click has been handled by the
        // time the spy, connected after the client's own handler, hears it.
        QSignalSpy clicked(plugin.get(), &platform::NativeNotifications::actionInvoked);
        server->invoke(4242);
        QVERIFY(clicked.wait());
        QCOMPARE(clicked.first().first().toUInt(), 4242u);
        QCOMPARE(app.router->location(), QStringLiteral("/app/pending"));
    }
};

QTEST_MAIN(TestNotificationsDesktop)
#include "tst_notifications_desktop.moc"
