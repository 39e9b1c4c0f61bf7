// Native notifications (payloads, clicks, fallback to the tray's balloon, a service that appears
// later) and opening a notification's target (role switch, address rewrite, the wait for a
// signed-in screen), with fake plug-ins and the stand-in backend.
#include "realtime_fixture.h"

#include "session/auth_provider.h"
#include "notifications/notification_target.h"
#include "test_main.h"

#include <QJsonDocument>

using namespace orvo;
using namespace orvo::test;

// Each test runs between init() and cleanup(), which give it a new fixture and host, while the
// notification service is one process-wide instance that all tests share. Functions ending in
// _data() supply the rows for the test of the same name. Tests either show a notification and
// click it through the fake native service or tray, or hand a payload straight to
// onNotificationTapped() or openNotificationPath(). They then read what the host recorded.
class TestNotificationOpening : public QObject {
    Q_OBJECT

    std::unique_ptr<RealtimeFixture> f;
    std::unique_ptr<FakeNotificationHost> host;
    LocalNotificationService& local = LocalNotificationService::instance();

    // A login state signed in as a user with these roles, the first active.
    std::unique_ptr<AuthProvider> signedIn(const QStringList& roles)
    {
        // The account is signed in at the backend before the provider is made, since the code
        // below only waits for the provider to finish loading and triggers no login itself.
        f->signIn(f->addUser(QStringLiteral("carla"), roles));
        // Used only for the failure message below, where -1 means that no request was answered
        // while the provider loaded.
        QSignalSpy answered(f->backend.get(), &standin::StandInBackend::requestAnswered);
        auto auth = std::make_unique<AuthProvider>();
        // The Qt check macros leave with a plain return, which would not compile in a function
        // that returns a pointer, so they sit in a void lambda. A failed check marks the test as
        // failed but leaves only the lambda, and the provider is still returned.
        [&] {
            QTRY_VERIFY(!auth->isLoading());
            QVERIFY2(auth->isSignedIn(), qPrintable(QStringLiteral("session checks: %1, last answer: %2, cookie held: %3")
                                                        .arg(f->backend->countRequests("GET", QStringLiteral("/api/auth/me")))
                                                        .arg(answered.isEmpty() ? -1 : answered.last().at(1).toInt())
                                                        .arg(!ApiService::instance().sessionCookie().isEmpty())));
        }();
        // Ownership goes to the caller, so a test must keep the returned provider for as long as
        // the host may use it, even if it never reads the variable.
        host->auth = auth.get();
        return auth;
    }
    // Compact output of a QJsonObject has no spaces and lists its keys in sorted order.
    static QString json(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

private slots:
    void init()
    {
        f = std::make_unique<RealtimeFixture>();
        host = std::make_unique<FakeNotificationHost>();
    }
    void cleanup()
    {
        // Taken down in reverse order of creation, so the fixture still stands while the host is
        // destroyed.
        host.reset();
        f.reset();
    }

    // Every row is judged for a user who holds USER and MANAGER with USER active. Null and empty
    // strings differ here: the "none" row passes no role at all, while "empty" passes a role that
    // is blank. Both must give no switch.
    void roleToOpen_data()
    {
        QTest::addColumn<QString>("forRole");  // null: none
        QTest::addColumn<QString>("expected"); // null: no switch
        QTest::newRow("held, not active") << "MANAGER" << "MANAGER";
        QTest::newRow("blanks trimmed") << "  MANAGER " << "MANAGER";
        QTest::newRow("active already") << "USER" << QString();
        QTest::newRow("not held") << "ADMIN" << QString();
        QTest::newRow("lower case") << "manager" << QString();
        QTest::newRow("unknown") << "BOSS" << QString();
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("none") << QString() << QString();
    }
    void roleToOpen()
    {
        QFETCH(QString, forRole);
        QFETCH(QString, expected);
        const std::optional<QString> role = forRole.isNull() ? std::nullopt : std::optional<QString>(forRole);
        // The orvo:: prefix is needed because this test function has the same name and would
        // otherwise hide the free function.
        const std::optional<UserRole> got = orvo::roleToOpen({UserRole::USER, UserRole::MANAGER}, UserRole::USER, role);
        QCOMPARE(got.has_value(), !expected.isNull());
        if (got) QCOMPARE(enumName(*got), expected);
    }

    void addressRewrite_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("followed");
        QTest::newRow("bare name") << "pending" << "/app/pending" << true;
        QTest::newRow("slash") << "/my-bookings?bookingId=42" << "/app/my-bookings?bookingId=42" << true;
        // The old parameter is renamed and the page changes with it: booking=7 on schedule becomes
        // bookingId=7 on pending.
        QTest::newRow("schedule with booking") << "/app/schedule?booking=7" << "/app/pending?bookingId=7" << true;
        // The value must stay encoded. Decoded, 7%26x%3D1 would read 7&x=1 and add a second
        // parameter to the address.
        QTest::newRow("schedule booking encoded") << "/app/schedule?booking=7%26x%3D1" << "/app/pending?bookingId=7%26x%3D1" << true;
        // An empty booking counts as none, so the address is left as it came.
        QTest::newRow("schedule, empty booking") << "/app/schedule?booking=" << "/app/schedule?booking=" << true;
        QTest::newRow("schedule alone") << "/app/schedule" << "/app/schedule" << true;
        // Sharing the first four characters with /app is not enough; the address gets no prefix
        // and is not followed.
        QTest::newRow("apple is not app") << "/apple" << "/apple" << false;
        QTest::newRow("unknown page") << "/app/nowhere" << "/app/nowhere" << false;
        // A full web address is treated like a bare name and put under /app/, where it matches no
        // known page and is refused.
        QTest::newRow("other site") << "https://evil.example/app" << "/app/https://evil.example/app" << false;
        QTest::newRow("ticket") << "/app/support/T1" << "/app/support/T1" << true;
    }
    void addressRewrite()
    {
        QFETCH(QString, path);
        QFETCH(QString, location);
        QFETCH(bool, followed);
        // The followable check is made on the rewritten address, never on the raw path, so
        // "pending" passes only because it has become /app/pending.
        QCOMPARE(normalize(path), location);
        QCOMPARE(isFollowableLocation(normalize(path)), followed);
    }

    // The payload of a shown notification, as the click handler will read it.
    void payload_data()
    {
        QTest::addColumn<QString>("bookingId");
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QString>("payload");  // null: nothing shown
        // The given data is kept whole as metadata, and its type is also copied to the top level.
        // The expected text relies on sorted keys, and a null booking leaves no bookingId key.
        QTest::newRow("type and path") << QString() << QJsonObject{{"type", "BOOKING_APPROVED"}, {"path", "/app/pending"}}
                                       << R"({"metadata":{"path":"/app/pending","type":"BOOKING_APPROVED"},"type":"BOOKING_APPROVED"})";
        // A missing type falls back to "notification" at the top level only; the metadata is not
        // given one.
        QTest::newRow("no type") << "b1" << QJsonObject{{"path", "/x"}}
                                 << R"({"bookingId":"b1","metadata":{"path":"/x"},"type":"notification"})";
        // A type that is present but not a string stops the notification from being shown, unlike
        // a missing one.
        QTest::newRow("type a number") << QString() << QJsonObject{{"type", 3}} << QString();
    }
    void payload()
    {
        QFETCH(QString, bookingId);
        QFETCH(QJsonObject, data);
        QFETCH(QString, payload);
        await(local.initialize());
        await(local.showGenericNotification(bookingId.isNull() ? std::nullopt : std::optional<QString>(bookingId),
                                            QStringLiteral("T"), QStringLiteral("B"), data));
        QCOMPARE(f->native->shown.size(), payload.isNull() ? 0 : 1);
        // Nothing was shown for this row, so reading the first entry below would be out of range.
        if (payload.isNull()) return;
        // The payload is looked up in the service by the id of the shown notification, which is
        // how a later click finds its target.
        QCOMPARE(local.payloadFor(f->native->shown.first().id), payload);
        const auto actions = f->native->shown.first().actions;
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.first().key, QStringLiteral("default"));
        QCOMPARE(actions.first().label, QStringLiteral("Open notification"));
    }

    void clickTarget_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QStringList>("navigations");
        QTest::newRow("metadata path") << json({{"type", "X"}, {"metadata", QJsonObject{{"path", " /app/pending "}}}})
                                       << QStringList{"/app/pending"};
        // When both are present, the payload's own path wins over the one in its metadata.
        QTest::newRow("own path first") << json({{"path", "/app/my-area"}, {"metadata", QJsonObject{{"path", "/app/pending"}}}})
                                        << QStringList{"/app/my-area"};
        QTest::newRow("ticket") << json({{"metadata", QJsonObject{{"ticketId", "T1"}}}}) << QStringList{"/app/support/T1"};
        QTest::newRow("booking") << json({{"bookingId", "b9"}}) << QStringList{"/app/my-bookings?bookingId=b9"};
        // Text that is not JSON opens the notification list, except for the exact word "test" in
        // the next row, which opens nothing.
        QTest::newRow("not json") << "hello" << QStringList{"/app/notifications"};
        QTest::newRow("test payload") << "test" << QStringList{};
        // The test type is decisive: the booking b9 alone would have opened /app/my-bookings, as
        // in the "booking" row.
        QTest::newRow("test type") << json({{"type", "test"}, {"bookingId", "b9"}}) << QStringList{};
        // Metadata of the wrong kind opens nothing; it does not fall back to the notification
        // list.
        QTest::newRow("metadata a number") << json({{"metadata", 5}}) << QStringList{};
        QTest::newRow("unknown page") << json({{"metadata", QJsonObject{{"path", "/apple"}}}}) << QStringList{};
    }
    void clickTarget()
    {
        QFETCH(QString, payload);
        QFETCH(QStringList, navigations);
        // Opening a target waits for a signed-in screen on the test clock, which this test never
        // advances, so the login has to be in place first.
        auto auth = signedIn({QStringLiteral("USER")});
        await(local.onNotificationTapped(payload, std::nullopt));
        QCOMPARE(host->navigations, navigations);
    }

    // Here an empty string stands for no booking and is still written into the payload as
    // "bookingId":"", so the "without" rows also show that an empty id is treated like a missing
    // one.
    void actions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("bookingId");
        QTest::addColumn<QStringList>("navigations");
        QTest::newRow("view with booking") << "view" << "b1" << QStringList{"/app/my-bookings?bookingId=b1"};
        QTest::newRow("view without") << "view" << "" << QStringList{"/app/book/engagement"};
        // The booking is ignored: rescheduling starts at the booking page even though b1 is given.
        QTest::newRow("reschedule") << "reschedule" << "b1" << QStringList{"/app/book/engagement"};
        QTest::newRow("checklist with booking") << "checklist" << "b1" << QStringList{"/app/my-bookings?bookingId=b1"};
        QTest::newRow("checklist without") << "checklist" << "" << QStringList{};
        QTest::newRow("snooze") << "snooze" << "b1" << QStringList{};
    }
    void actions()
    {
        QFETCH(QString, action);
        QFETCH(QString, bookingId);
        QFETCH(QStringList, navigations);
        // No login is set up, yet the rows with a target navigate, so action buttons do not go
        // through the wait for a signed-in screen that a plain click does.
        await(local.onNotificationTapped(json({{"type", "X"}, {"bookingId", bookingId}}), action));
        QCOMPARE(host->navigations, navigations);
        QCOMPARE(f->window->showCalls, 0);  // actions do not bring the window forward
    }

    void calendarAction()
    {
        await(local.initialize());
        QList<CalendarVisit> asked;
        // Returning true reports the visit as added, which leads to the confirmation checked
        // below.
        local.setCalendarHandler([&](CalendarVisit visit) -> QCoro::Task<bool> {
            asked.append(visit);
            co_return true;
        });
        // The time is left out on purpose, so that the visit must arrive with the default of
        // 09:00.
        const QJsonObject meta{{"companyName", "Acme"}, {"date", "2025-04-02"}, {"expectedAttendees", 12}};
        // Kept as a running task instead of being awaited, because the confirmation comes only
        // after the test clock has been moved on by 500 ms below.
        auto tapped = local.onNotificationTapped(json({{"type", "X"}, {"metadata", meta}}), QStringLiteral("calendar"));
        QTRY_COMPARE(asked.size(), 1);
        QCOMPARE(asked.first().companyName, QStringLiteral("Acme"));
        QCOMPARE(asked.first().time, QStringLiteral("09:00"));
        QCOMPARE(asked.first().expectedAttendees, 12);
        // The handler has been asked by now, but the confirmation must not appear before the delay
        // has passed.
        QVERIFY(f->native->shown.isEmpty());
        f->clock.advance(500);
        QTRY_COMPARE(f->native->shown.size(), 1);
        QCOMPARE(f->native->shown.first().title, QStringLiteral("✅ Added to Calendar"));
        // Without metadata, nothing is asked.
        await(local.onNotificationTapped(json({{"type", "X"}}), QStringLiteral("calendar")));
        QCOMPARE(asked.size(), 1);
    }

    // Notifications shown in the same millisecond keep their own payloads; a click on each opens
    // its own target; clicks on other programs' notifications are ignored.
    void eachNotificationKeepsItsPayload()
    {
        auto auth = signedIn({QStringLiteral("USER")});
        await(local.initialize());
        await(local.showGenericNotification(std::nullopt, "A", "", {{"path", "/app/pending"}}));
        await(local.showGenericNotification(std::nullopt, "B", "", {{"path", "/app/my-area"}}));
        QCOMPARE(f->native->shown.size(), 2);
        const quint32 a = f->native->shown[0].id;
        const quint32 b = f->native->shown[1].id;
        QVERIFY(a != b);
        // The later notification is clicked first. A service that remembered only the latest
        // payload would pass this click but fail the next one.
        f->native->click(b);
        QTRY_COMPARE(host->navigations, QStringList{"/app/my-area"});
        f->native->click(a);
        QTRY_COMPARE(host->navigations.size(), 2);
        QCOMPARE(host->navigations.last(), QStringLiteral("/app/pending"));
        f->native->click(4242);
        // An ignored click leaves nothing to wait for, so a known one is sent after it. Once its
        // navigation arrives as the third, the foreign click has been dealt with, and the exact
        // list shows that it added nothing. It also shows that a payload can be opened more than
        // once.
        f->native->click(a);  // handled after the foreign click
        QTRY_COMPARE(host->navigations.size(), 3);
        QCOMPARE(host->navigations, QStringList({"/app/my-area", "/app/pending", "/app/pending"}));
    }

    // Without a notification service the tray's balloon shows it; a service that appears later is
    // initialised and used from then on.
    void balloonUntilTheServiceAppears()
    {
        auto auth = signedIn({QStringLiteral("USER")});
        // Set before initialize(), so that the service finds nothing to use and falls back to the
        // tray.
        f->native->available = false;
        f->tray->visible = true;
        await(local.initialize());
        QVERIFY(!local.usesNotificationService());
        await(local.showGenericNotification(std::nullopt, "Title", "Body", {{"path", "/app/pending"}}));
        QCOMPARE(f->tray->balloons.size(), 1);
        QCOMPARE(f->tray->balloons.first().title, QStringLiteral("Title"));
        QVERIFY(auth->isSignedIn());
        // The click carries no id, so the target has to come from the payload the service kept for
        // the balloon.
        f->tray->clickBalloon();
        QTRY_COMPARE(host->navigations, QStringList{"/app/pending"});

        f->native->setAvailable(true);
        QTRY_VERIFY(local.usesNotificationService());
        // One call was made by initialize() while the service was absent, and one when it
        // appeared.
        QCOMPARE(f->native->initializeCalls, 2);
        await(local.showGenericNotification(std::nullopt, "Later", "", {}));
        QCOMPARE(f->native->shown.size(), 1);
        // The balloon count stays at one: the second notification went to the service and was not
        // shown twice.
        QCOMPARE(f->tray->balloons.size(), 1);
    }

    // A notification meant for another role the user holds switches to it, says so, then opens.
    void clickSwitchesRole_data()
    {
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<QString>("forRole");
        QTest::addColumn<QString>("activeAfter");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("held") << QStringList{"USER", "MANAGER"} << "MANAGER" << "MANAGER" << QStringList{"Viewing as Manager"};
        QTest::newRow("not held") << QStringList{"USER"} << "MANAGER" << "USER" << QStringList{};
        // The role is held, but its name is matched with case, so no switch takes place. The
        // address is still opened, as it is in every row.
        QTest::newRow("lower case") << QStringList{"USER", "MANAGER"} << "manager" << "USER" << QStringList{};
    }
    void clickSwitchesRole()
    {
        QFETCH(QStringList, roles);
        QFETCH(QString, forRole);
        QFETCH(QString, activeAfter);
        QFETCH(QStringList, toasts);
        auto auth = signedIn(roles);
        await(local.onNotificationTapped(json({{"metadata", QJsonObject{{"path", "/app/pending"}, {"forRole", forRole}}}}),
                                          std::nullopt));
        QCOMPARE(enumName(auth->user()->role), activeAfter);
        QCOMPARE(host->toasts, toasts);
        QCOMPARE(host->navigations, QStringList{"/app/pending"});
        // Each toast stands for one switch request, so rows without a toast must not have asked
        // the backend at all.
        QCOMPARE(f->backend->countRequests("POST", QStringLiteral("/api/auth/switch-role")), toasts.size());
    }

    // Opened from outside: the window comes forward, then the click waits (up to 10 s) for a
    // signed-in screen.
    void waitsForASignedInScreen()
    {
        f->window->visible = false;
        f->window->focused = false;
        // The task runs at once up to its first wait, which is why the window can be checked right
        // after this call without running the event loop.
        auto opening = openNotificationPath(QStringLiteral("/app/pending"), std::nullopt);
        QVERIFY(f->window->visible);
        QVERIFY(f->window->focused);
        f->clock.advance(3000);
        QVERIFY(host->navigations.isEmpty());
        auto auth = signedIn({QStringLiteral("USER")});  // the session is restored after 3 s
        // The clock now stands at 3.3 s, well inside the 10 s limit, so the waiting click goes on
        // to its target.
        f->clock.advance(300);
        QTRY_COMPARE(host->navigations, QStringList{"/app/pending"});

        // Nobody signs in: after 10 s the address is dropped.
        host->auth = nullptr;
        auto dropped = openNotificationPath(QStringLiteral("/app/my-area"), std::nullopt);
        f->clock.advance(9900);
        // The login returns at 9.9 s and the next step takes the clock to 10.1 s, past the limit.
        // The address must stay dropped although a login is there by then, and the extra second
        // shows that it does not open late.
        host->auth = auth.get();
        f->clock.advance(200);
        f->clock.advance(1000);
        QVERIFY(dropped.isReady());  // gave up on the clock, without a signed-in screen
        // The one navigation is that of the first opening.
        QCOMPARE(host->navigations.size(), 1);
    }

    void blankAddressOpensNothing()
    {
        // Signed in, so that a missing login cannot be the reason why nothing opens. The blank
        // address is turned away before the window is brought forward.
        auto auth = signedIn({QStringLiteral("USER")});
        await(openNotificationPath(QStringLiteral("   "), std::nullopt));
        QVERIFY(host->navigations.isEmpty());
        QCOMPARE(f->window->showCalls, 0);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included here, after the
// class definition, or the program would not link.
ORVO_TEST_GUILESS_MAIN(TestNotificationOpening)
#include "tst_notification_opening.moc"
