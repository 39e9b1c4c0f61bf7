// The notification hub and push messaging against the stand-in backend: the unread count, read
// marks, live notifications, start and stop with the session, and push token registration.
#include "realtime_fixture.h"

#include "notification_endpoints.h"
#include "override.h"
#include "core/api_errors.h"
#include "test_main.h"

#include <QJsonDocument>

using namespace orvo;
using namespace orvo::test;
using standin::NotificationEndpoints;

// Each test drives the process-wide hub through a fixture that supplies the backend, the native
// notifications, the push plug-in, the window and a clock moved by hand. Tests change the
// backend's side first, call the hub, then compare its count, its signals and the requests the
// backend recorded. What the hub does after a call has returned is waited for with QTRY_ macros.
class TestNotificationHub : public QObject {
    Q_OBJECT

    std::unique_ptr<RealtimeFixture> f;
    // Set up after the fixture and taken down before it; records the navigations that opened
    // messages lead to.
    std::unique_ptr<FakeNotificationHost> host;
    UnifiedNotificationService& hub = UnifiedNotificationService::instance();
    QString user;

    // Fills the type, the title and the message by position; a test that needs an action URL, a
    // role or metadata sets them on the result.
    standin::NewNotification note(const QString& title)
    {
        return {QStringLiteral("BOOKING_APPROVED"), title, QStringLiteral("Your booking was approved")};
    }
    // Creates `n` unread notifications for the current user, titled n0, n1 and so on. The tests
    // call it before the channel is open, so the hub learns of them through a count request and
    // not as live notifications.
    void unreadOnBackend(int n)
    {
        for (int i = 0; i < n; ++i) NotificationEndpoints::notify(*f->backend, user, note(QStringLiteral("n%1").arg(i)));
    }
    // Starts the hub as after a sign-in and waits until the channel is open and counted.
    void startSignedIn()
    {
        // Comes before the permission request, in the order of the application's start; the tests
        // that call initialize() themselves rely on a second call changing nothing.
        await(hub.initialize());
        // Created before the request, because the channel may open while that is still being
        // awaited. The last line takes either case: already connected, or the signal still to
        // come.
        QSignalSpy opened(&RealtimeService::instance(), &RealtimeService::channelOpened);
        QVERIFY(await(hub.requestPermissionsAfterLogin()));
        QVERIFY(RealtimeService::instance().isConnected() || opened.wait());
    }

private slots:
    // Qt Test runs this before each test function and each data row, so a row starts with a new
    // backend, a new user and a new sign-in. The user must exist on the backend before signing in.
    void init()
    {
        f = std::make_unique<RealtimeFixture>();
        host = std::make_unique<FakeNotificationHost>();
        user = f->addUser(QStringLiteral("ana"));
        f->signIn(user);
    }
    // The host goes first, while the fixture it was set up on still exists.
    void cleanup()
    {
        host.reset();
        f.reset();
    }

    // The expected 9 is the count held before the reply: it marks replies that must be ignored,
    // whereas 0 marks a reply that was accepted and holds no count. A body that starts with "!" is
    // not sent but gives an HTTP status.
    void countFromReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::newRow("unreadCount") << QByteArray(R"({"notifications":[],"unreadCount":3})") << 3;
        QTest::newRow("total when no unreadCount") << QByteArray(R"({"total":5})") << 5;
        // A null counts as absent, so the total is used, in contrast to the text and fraction
        // rows, where an unusable value keeps the old count.
        QTest::newRow("null unreadCount, total") << QByteArray(R"({"unreadCount":null,"total":4})") << 4;
        QTest::newRow("neither") << QByteArray(R"({})") << 0;
        QTest::newRow("a text is not a count") << QByteArray(R"({"unreadCount":"3"})") << 9;
        QTest::newRow("a fraction is not a count") << QByteArray(R"({"unreadCount":2.5})") << 9;
        QTest::newRow("error reply") << QByteArray("!500") << 9;
    }
    void countFromReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        standin::Override answer;
        // "!500" becomes status 500 with the body left at its default.
        if (body.startsWith('!'))
            answer.status = body.mid(1).toInt();
        else
            answer.body = body;
        // Nine real notifications give the hub a known count that no accepted row expects, so
        // "kept" and "replaced" cannot be confused.
        unreadOnBackend(9);
        await(hub.refreshUnreadCount());
        QCOMPARE(hub.unreadCount(), 9);
        // Set after the first refresh, since the override is used up by the next matching request
        // and would otherwise answer that one.
        f->backend->overrideNext("GET", QStringLiteral("/api/notifications"), answer);
        await(hub.refreshUnreadCount());
        QCOMPARE(hub.unreadCount(), count);
        const standin::Request* asked = f->backend->lastRequest("GET", QStringLiteral("/api/notifications"));
        // The count is taken from the reply's counter and not from the length of the list, so one
        // entry is enough to ask for. The comparison is on the raw text, so the order of the
        // parameters counts too.
        QCOMPARE(asked->rawQuery, QByteArray("isRead=false&limit=1&offset=0"));
    }

    // The first refresh moves the count from 0 to 2 and signals it; the second finds 2 again and
    // must stay silent.
    void equalCountsEmitOnce()
    {
        unreadOnBackend(2);
        QSignalSpy badge(&hub, &UnifiedNotificationService::badgeChanged);
        await(hub.refreshUnreadCount());
        await(hub.refreshUnreadCount());
        QCOMPARE(badge.count(), 1);
        QCOMPARE(badge.at(0).at(0).toInt(), 2);
    }

    void readMarks()
    {
        // Requests so far, used as a running tally: 1 after the first refresh, 2 after the single
        // read mark, 3 after marking all, 4 after the read mark at 0.
        const auto counted = [this] { return f->backend->countRequests("GET", QStringLiteral("/api/notifications")); };
        unreadOnBackend(3);
        const QString first = f->backend->data().notifications.forUser(user).first().value("id").toString();
        await(hub.refreshUnreadCount());
        QSignalSpy badge(&hub, &UnifiedNotificationService::badgeChanged);
        await(hub.markAsRead(first));
        // value() gives an empty default when no signal came, so a missing signal fails as 0
        // against 2 instead of reading past the end of the list.
        QCOMPARE(badge.value(0).value(0).toInt(), 2);  // lowered at once, before the refresh
        // The count request follows the read mark on its own, after the await has returned, hence
        // the waiting form here and below.
        QTRY_COMPARE(counted(), 2);
        QTRY_COMPARE(hub.unreadCount(), 2);
        QCOMPARE(f->backend->lastRequest("PATCH")->path, QStringLiteral("/api/notifications/%1/read").arg(first));

        await(hub.markAllAsRead());
        QCOMPARE(hub.unreadCount(), 0);
        QCOMPARE(f->backend->data().notifications.unreadCount(user), 0);
        QTRY_COMPARE(counted(), 3);
        // At 0 a read mark keeps 0 and still asks for the count.
        await(hub.markAsRead(first));
        // Checked before and after the fourth request: the local lowering must stop at 0, and the
        // backend's answer must leave it there.
        QCOMPARE(hub.unreadCount(), 0);
        QTRY_COMPARE(counted(), 4);
        QCOMPARE(hub.unreadCount(), 0);
    }

    // A count asked for before a read mark arrives after it: the count that follows the read mark
    // stands.
    void aSlowCountNeverUndoesALaterReadMark()
    {
        unreadOnBackend(3);
        await(hub.refreshUnreadCount());
        QCOMPARE(hub.unreadCount(), 3);
        // The hold applies to this one request, so the count that follows the read mark further
        // down is answered normally.
        f->backend->overrideNext("GET", QStringLiteral("/api/notifications"), standin::Override{.hold = true});
        auto slow = hub.refreshUnreadCount();  // the backend's answer says 3, held back
        // Once the answer is held, it is certain that the backend worked it out before the read
        // mark. Without this wait the request might arrive afterwards and answer 0, and the test
        // would prove nothing.
        QTRY_COMPARE(f->backend->heldCount(), 1);
        await(hub.markAllAsRead());
        QCOMPARE(hub.unreadCount(), 0);
        f->backend->releaseHeld();
        // Returns when the late reply of 3 has been dealt with, so the comparison after it sees
        // its effect, if it had one.
        await(std::move(slow));
        QCOMPARE(hub.unreadCount(), 0);
    }

    // A failed read mark refreshes the count from the backend first, then fails.
    void failedReadMarkRefreshesThenFails()
    {
        // The hub has not asked for a count yet, so it stands at 0; finding 4 after the failure
        // shows that the refresh took place.
        unreadOnBackend(4);
        standin::Override refuse;
        refuse.status = 500;
        refuse.body = QByteArray(R"({"error":"Database down"})");
        f->backend->overrideNext("PATCH", QStringLiteral("/api/notifications/{id}/read"), refuse);
        // The override answers for whatever id is given, so the id need not exist. The count is
        // compared without waiting, because the refresh has to be complete by the time the
        // exception arrives.
        QVERIFY_THROWS_EXCEPTION(ApiException, await(hub.markAsRead(QStringLiteral("ntf_x"))));
        QCOMPARE(hub.unreadCount(), 4);
        f->backend->overrideNext("POST", QStringLiteral("/api/notifications/mark-all-read"), refuse);
        QVERIFY_THROWS_EXCEPTION(ApiException, await(hub.markAllAsRead()));
        QCOMPARE(hub.unreadCount(), 4);
    }

    // A live notification reaches the stream, the native notifications and the count; the count
    // is fetched again on every handshake.
    void liveNotification()
    {
        // Order matters in this test: the start's own requests have to be over before the spies
        // are set and the notification is sent.
        startSignedIn();
        QTRY_COMPARE(f->backend->countRequests("GET", QStringLiteral("/api/notifications")), 2);  // start + handshake
        // Both spies begin after the start, so entry 0 of the stream is the notification sent
        // below.
        QSignalSpy stream(&hub, &UnifiedNotificationService::notificationReceived);
        QSignalSpy badge(&hub, &UnifiedNotificationService::badgeChanged);
        standin::NewNotification n = note(QStringLiteral("Approved"));
        n.actionUrl = QStringLiteral("/app/pending");
        n.forRole = QStringLiteral("MANAGER");
        // "path" deliberately disagrees with actionUrl, and "screen" has no counterpart among the
        // fields, so the payload shows both the overriding and the passing through.
        n.metadata = {{QStringLiteral("screen"), QStringLiteral("approvals")}, {QStringLiteral("path"), QStringLiteral("/old")}};
        n.bookingId = QStringLiteral("b7");
        // The backend's own JSON of the notification; the stream must hand it on unchanged.
        const QJsonObject sent = NotificationEndpoints::notify(*f->backend, user, n);
        QVERIFY(stream.wait());
        QCOMPARE(stream.at(0).at(0).toJsonObject(), sent);
        QCOMPARE(badge.last().at(0).toInt(), 1);
        // The native notification may follow the stream signal a little later, so it is waited
        // for.
        QTRY_COMPARE(f->native->shown.size(), 1);
        QCOMPARE(f->native->shown.first().title, QStringLiteral("Approved"));
        QCOMPARE(f->native->shown.first().body, QStringLiteral("Your booking was approved"));
        // The payload is kept under the id of the native notification. The booking id stays at its
        // top level, while the path, role and type are merged into "metadata" beside the sender's
        // own keys.
        const QJsonObject payload =
            QJsonDocument::fromJson(LocalNotificationService::instance().payloadFor(f->native->shown.first().id).toUtf8()).object();
        QCOMPARE(payload.value("bookingId").toString(), QStringLiteral("b7"));
        const QJsonObject meta = payload.value("metadata").toObject();
        QCOMPARE(meta.value("path").toString(), QStringLiteral("/app/pending"));  // actionUrl wins over metadata
        QCOMPARE(meta.value("forRole").toString(), QStringLiteral("MANAGER"));
        QCOMPARE(meta.value("screen").toString(), QStringLiteral("approvals"));
        QCOMPARE(meta.value("type").toString(), QStringLiteral("BOOKING_APPROVED"));

        // Each reconnection asks for the count again.
        const qsizetype asked = f->backend->countRequests("GET", QStringLiteral("/api/notifications"));
        // Set before the socket is dropped, so the signal it catches belongs to the reconnection
        // and not to the first handshake.
        QSignalSpy opened(&RealtimeService::instance(), &RealtimeService::channelOpened);
        f->backend->dropSocket(f->realtimeSockets().first());
        // The delay before reconnecting is a timer on the fixture's clock: the test waits until it
        // is pending, then fires it by hand instead of sitting it out.
        QTRY_VERIFY(f->clock.active(false).size() == 1);
        f->clock.fireNext();
        QVERIFY(opened.wait());
        QTRY_COMPARE(f->backend->countRequests("GET", QStringLiteral("/api/notifications")), asked + 1);
    }

    // A missing title gets a standard text, but a field of the wrong type, even the booking id
    // beside a good title, keeps the native notification from being shown.
    void nativeTextsOfALiveNotification_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QString>("title");  // null: not shown
        QTest::newRow("no title") << QJsonObject{{"id", "n1"}} << "New Notification";
        QTest::newRow("title a number") << QJsonObject{{"id", "n1"}, {"title", 5}} << QString();
        QTest::newRow("metadata a list") << QJsonObject{{"title", "T"}, {"metadata", QJsonArray{}}} << QString();
        QTest::newRow("booking id a number") << QJsonObject{{"title", "T"}, {"bookingId", 3}} << QString();
    }
    void nativeTextsOfALiveNotification()
    {
        QFETCH(QJsonObject, data);
        QFETCH(QString, title);
        startSignedIn();
        QSignalSpy stream(&hub, &UnifiedNotificationService::notificationReceived);
        // The count is compared with its value before the push, so the test does not depend on
        // where it starts.
        const int before = hub.unreadCount();
        // Pushed straight onto the channel, because notify() takes typed fields and could not
        // produce a title that is a number.
        standin::RealtimeEvents::push(*f->backend, QStringLiteral("notification"), data, user);
        QVERIFY(stream.wait());
        QCOMPARE(hub.unreadCount(), before + 1);  // the count rises whatever the native side does
        // A well-formed notification after it: once that one shows, the one under test is decided.
        standin::RealtimeEvents::push(*f->backend, QStringLiteral("notification"), QJsonObject{{"title", "marker"}}, user);
        const auto shownTitles = [this] {
            QStringList titles;
            for (const auto& n : f->native->shown) titles << n.title;
            return titles;
        };
        QTRY_VERIFY(shownTitles().contains(QStringLiteral("marker")));
        // The complete list in order: a notification shown by mistake would stand before the
        // marker, and one shown twice would lengthen the list.
        QCOMPARE(shownTitles(), title.isNull() ? QStringList{"marker"} : QStringList({title, "marker"}));
    }

    // Sign-out: channel stopped, push stopped, count 0 — also when a count reply is still on its way.
    void stopClearsTheCount()
    {
        // Created before the start, so the 7 comes from the counts asked at the start.
        unreadOnBackend(7);
        startSignedIn();
        QTRY_COMPARE(hub.unreadCount(), 7);
        // Both start requests have to be through; one still to come would use up the hold set next
        // in place of the request meant for it.
        QTRY_COMPARE(f->backend->countRequests("GET", QStringLiteral("/api/notifications")), 2);  // start + handshake
        f->backend->overrideNext("GET", QStringLiteral("/api/notifications"), standin::Override{.hold = true});
        auto late = hub.refreshUnreadCount();
        QTRY_COMPARE(f->backend->heldCount(), 1);
        // Returns with the count already at 0, while the closed socket is noticed by the backend a
        // little later and is waited for.
        await(hub.disconnectWebSocket());
        QCOMPARE(hub.unreadCount(), 0);
        QVERIFY(!RealtimeService::instance().isConnected());
        QTRY_VERIFY(f->realtimeSockets().isEmpty());
        QCOMPARE(f->push->deleteTokenCalls, 1);
        f->backend->releaseHeld();  // the count of 7 arrives now
        await(std::move(late));
        // The reply belongs to the ended session and must not bring the 7 back.
        QCOMPARE(hub.unreadCount(), 0);
    }

    void secondInitializeChangesNothing()
    {
        await(hub.initialize());
        QCOMPARE(f->native->initializeCalls, 1);
        int calls = 0;
        // Set between the two calls: an initialize() that ran its set-up again would replace this
        // callback, and `calls` would stay 0.
        RealtimeService::instance().setConnectedCallback([&] { ++calls; });
        await(hub.initialize());
        QCOMPARE(f->native->initializeCalls, 1);
        // The callback set after the first initialisation stays.
        startSignedIn();
        // One handshake, one call.
        QCOMPARE(calls, 1);
    }

    // Push: the token is registered at start and at every refresh, with this platform's name.
    void pushTokenRegistration()
    {
        startSignedIn();
        // The registration goes on after the start has returned, so the tests wait for it to reach
        // the backend.
        QTRY_COMPARE(f->backend->data().pushRegistrations.size(), 1);
        const auto reg = f->backend->data().pushRegistrations.first();
        QCOMPARE(reg.token, QStringLiteral("push-token-1"));
        QCOMPARE(reg.userId, user);
        // Ties this test to a Linux build; another platform would register a different text.
        QCOMPARE(reg.deviceInfo.toString(), QStringLiteral("Linux Device"));
        // The set-up must be finished before the token changes, so that the hub is already
        // listening for refreshes.
        QTRY_VERIFY(FCMService::instance().isInitialized());
        f->push->refreshToken(QStringLiteral("push-token-2"));
        QTRY_COMPARE(f->backend->data().pushRegistrations.last().token, QStringLiteral("push-token-2"));
        // A second start (session re-check) subscribes nothing twice.
        await(hub.requestPermissionsAfterLogin());
        f->push->refreshToken(QStringLiteral("push-token-3"));
        // One registration for each of the three tokens. A second subscription would send token 3
        // twice and make it four, and the settling below gives such an extra request time to
        // arrive.
        QTRY_COMPARE(f->backend->countRequests("POST", QStringLiteral("/api/fcm/register")), 3);
        f->settle();
        QCOMPARE(f->backend->countRequests("POST", QStringLiteral("/api/fcm/register")), 3);
    }

    // A refused permission registers nothing (this desktop's push plug-in always refuses).
    void refusedPermissionRegistersNothing()
    {
        // Set before the start, because that is when the permission is asked for.
        f->push->permission = false;
        startSignedIn();
        QTRY_COMPARE(f->push->permissionRequests, 1);
        // A new token is the other way to a registration, so it is tried as well; after settling,
        // the backend must still have received none.
        f->push->refreshToken(QStringLiteral("push-token-2"));
        f->settle();
        QCOMPARE(f->backend->countRequests("POST", QStringLiteral("/api/fcm/register")), 0);
        QVERIFY(!FCMService::instance().isInitialized());
    }

    // The order of choice is path, ticket, booking, then the notification list.
    void openedPushMessageTarget_data()
    {
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<QString>("target");
        // The path is trimmed and wins although a ticket is given too.
        QTest::newRow("path") << QVariantMap{{"path", " /app/pending "}, {"ticketId", "T1"}} << "/app/pending";
        QTest::newRow("blank path, ticket") << QVariantMap{{"path", "   "}, {"ticketId", "T1"}} << "/app/support/T1";
        // The id goes into a query, so the blank in "B 1" is encoded as %20.
        QTest::newRow("booking") << QVariantMap{{"bookingId", "B 1"}} << "/app/my-bookings?bookingId=B%201";
        // A QVariant holding 7 would convert to the text "7", so the type has to be checked before
        // the value is used as a path.
        QTest::newRow("nothing usable") << QVariantMap{{"path", 7}} << "/app/notifications";
        QTest::newRow("empty") << QVariantMap{} << "/app/notifications";
    }
    void openedPushMessageTarget()
    {
        QFETCH(QVariantMap, data);
        QFETCH(QString, target);
        QCOMPARE(FCMService::targetOf(data), target);
    }

    // An opened push message goes to its target (once the window shows a signed-in screen); one
    // that arrives in front shows nothing and counts nothing.
    void openedAndForegroundMessages()
    {
        AuthProvider auth;
        // Until loading has ended it is not known whether someone is signed in, and the navigation
        // depends on that.
        QTRY_VERIFY(!auth.isLoading());
        host->auth = &auth;
        startSignedIn();
        QTRY_VERIFY(FCMService::instance().isInitialized());
        const int count = hub.unreadCount();
        // Arrives while the window is in front. It carries a path, so a message wrongly treated as
        // opened would show up in the navigations.
        f->push->receive({{"title", "Hi"}, {"path", "/app/pending"}});
        QCOMPARE(hub.unreadCount(), count);
        QVERIFY(f->native->shown.isEmpty());
        QVERIFY(host->navigations.isEmpty());

        // Hidden first, so that the checks below prove that opening a message brings the window
        // back and gives it the focus.
        f->window->visible = false;
        f->push->open({{"ticketId", "T9"}});
        QTRY_COMPARE(host->navigations, QStringList{QStringLiteral("/app/support/T9")});
        QVERIFY(f->window->visible);
        QVERIFY(f->window->focused);
        // The message in front has still shown and counted nothing, and opened nothing.
        QCOMPARE(hub.unreadCount(), count);
        QVERIFY(f->native->shown.isEmpty());
    }
};

ORVO_TEST_GUILESS_MAIN(TestNotificationHub)
#include "tst_notification_hub.moc"
