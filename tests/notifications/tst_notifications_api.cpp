// The notification endpoints against the stand-in backend: what each call sends (verb, encoded path,
// query, body keys in order) and what the callers read back.

#include "endpoint_table.h"

#include "notifications/notifications_api.h"
#include "stand_in_data.h"
#include "notification_endpoints.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

using namespace orvo;
using namespace orvo::test;

// Runs each notification call through the fixture, which keeps the reply and the last status, and
// compares them with the backend's own store. The wire, cookie and dotted id tests are tables
// whose rows wrap a call, and a shared check does the work. The others run calls by hand, one
// after the other, and their order matters: calls go out as the user who signed in last, and
// lastStatus() speaks of the latest call only. Each test and row starts with a new fixture signed
// in as an administrator.
class TstNotificationsApi : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wire_data();
    void wire();
    void sendsTheCookieInMemoryOnly_data();
    void sendsTheCookieInMemoryOnly();

    void notificationsPageAndCount();
    void notificationReadMarksAndDeletion();
    void notificationPushedToOwnSocketOnly();
    void pushRegistrationFollowsTheDevice();
    void dottedIdsAreNeverSent_data();
    void dottedIdsAreNeverSent();

private:
    std::unique_ptr<EndpointFixture> f;
    QString adminId;
};

void TstNotificationsApi::init()
{
    f = std::make_unique<EndpointFixture>();
    // The helper writes into the fixture, so the fixture comes first. Among its records is one
    // unread notification of the administrator with the id kOddId, which the totals below include.
    adminId = signInAdminWithOddRecords(*f);
}

void TstNotificationsApi::cleanup() { f.reset(); }

void TstNotificationsApi::wire_data()
{
    // The columns must exist before the first row. Each row then fills them in order and with
    // matching types: call, verb, path, query, body, status, and a text that stays empty for the
    // call without a result.
    addWireColumns();
    const QByteArray none;
    const QString noQuery;
    // The calls are given the raw kOddId while the rows expect this encoded form, so the encoding
    // has to happen inside the call.
    const QString oddPath = kOddIdEncoded;

    // Without a read filter the query carries no isRead at all.
    QTest::newRow("getNotifications, page") << call([](ApiService& a) { return notifications_api::getNotifications(a, 20, 40); })
                                            << QByteArray("GET") << QStringLiteral("/api/notifications")
                                            << QStringLiteral("limit=20&offset=40") << none << 200
                                            << QStringLiteral("notifications");
    // The count does not depend on the page size, so asking for one entry is enough to learn it.
    // The filter comes before limit and offset in the query.
    QTest::newRow("getNotifications, unread count")
        << call([](ApiService& a) { return notifications_api::getNotifications(a, 1, 0, false); }) << QByteArray("GET")
        << QStringLiteral("/api/notifications") << QStringLiteral("isRead=false&limit=1&offset=0") << none << 200
        << QStringLiteral("unreadCount");
    // This POST has nothing to say but still sends an empty JSON object, while the PATCH and
    // DELETE below send no body.
    QTest::newRow("markAllNotificationsAsRead") << call([](ApiService& a) { return notifications_api::markAllNotificationsAsRead(a); })
                                                << QByteArray("POST") << QStringLiteral("/api/notifications/mark-all-read")
                                                << noQuery << QByteArray("{}") << 200 << QStringLiteral("success");
    QTest::newRow("markNotificationAsRead") << call([](ApiService& a) { return notifications_api::markNotificationAsRead(a, kOddId); })
                                            << QByteArray("PATCH")
                                            << QStringLiteral("/api/notifications/%1/read").arg(oddPath) << noQuery
                                            << none << 200 << QStringLiteral("notification");
    QTest::newRow("deleteNotification") << call([](ApiService& a) { return notifications_api::deleteNotification(a, kOddId); })
                                        << QByteArray("DELETE") << QStringLiteral("/api/notifications/%1").arg(oddPath)
                                        << noQuery << none << 200 << QStringLiteral("success");
    // The body is compared as bytes: token before deviceInfo and no blanks between them.
    QTest::newRow("registerFCMToken") << callVoid([](ApiService& a) {
        return notifications_api::registerFCMToken(a, QStringLiteral("tok-1"), QStringLiteral("macOS Device"));
    }) << QByteArray("POST") << QStringLiteral("/api/fcm/register") << noQuery
       << QByteArray(R"({"token":"tok-1","deviceInfo":"macOS Device"})") << 200 << QString();
}

void TstNotificationsApi::wire() { checkWire(*f); }

void TstNotificationsApi::sendsTheCookieInMemoryOnly_data()
{
    QTest::addColumn<EndpointCall>("method");
    QTest::newRow("markNotificationAsRead") << call([](ApiService& a) { return notifications_api::markNotificationAsRead(a, kOddId); });
}

void TstNotificationsApi::sendsTheCookieInMemoryOnly()
{
    QFETCH(EndpointCall, method);
    checkSendsTheCookieInMemoryOnly(*f, adminId, method);
}

void TstNotificationsApi::notificationsPageAndCount()
{
    auto& store = f->backend().data().notifications;
    const QString otherId = f->addUser(QStringLiteral("outra"), {QStringLiteral("USER")});
    // Adds n00 to n44, one minute apart, with every third one read: 0, 3, up to 42 makes 15 read
    // and 30 unread. Ids and minutes are padded to two digits, so 5 becomes "05" and the time
    // stays valid.
    for (int i = 0; i < 45; ++i) {
        store.add(QJsonObject{{QStringLiteral("id"), QStringLiteral("n%1").arg(i, 2, 10, QLatin1Char('0'))},
                              {QStringLiteral("type"), QStringLiteral("BOOKING_UPDATED")},
                              {QStringLiteral("title"), QStringLiteral("t")},
                              {QStringLiteral("message"), QStringLiteral("m")},
                              {QStringLiteral("userId"), adminId},
                              {QStringLiteral("isRead"), i % 3 == 0},
                              {QStringLiteral("createdAt"), QStringLiteral("2025-01-01T10:%1:00.000Z").arg(i, 2, 10, QLatin1Char('0'))}});
    }
    // Belongs to another user and must not show in any number below: the total is 46 and not 47.
    store.add(QJsonObject{{QStringLiteral("id"), QStringLiteral("other")}, {QStringLiteral("userId"), otherId}});
    // 46 of the admin's own (the fixture's one is newest), 15 of them read.

    Outcome outcome = f->run(call([](ApiService& a) { return notifications_api::getNotifications(a, 20, 0); }));
    QJsonArray page = ApiService::listIn(outcome.reply, QStringLiteral("notifications"));
    QCOMPARE(page.size(), 20);
    // Newest first: the fixture's own entry leads, followed by n44, the last one added by the
    // loop.
    QCOMPARE(page.at(0).toObject().value(QStringLiteral("id")).toString(), kOddId);
    QCOMPARE(page.at(1).toObject().value(QStringLiteral("id")).toString(), QStringLiteral("n44"));
    // 30 unread from the loop and the fixture's one. Both numbers cover all the user's entries and
    // not just the 20 on this page.
    QCOMPARE(outcome.reply.value(QStringLiteral("unreadCount")).toInt(), 31);
    QCOMPARE(outcome.reply.value(QStringLiteral("total")).toInt(), 46);

    outcome = f->run(call([](ApiService& a) { return notifications_api::getNotifications(a, 20, 40); }));
    page = ApiService::listIn(outcome.reply, QStringLiteral("notifications"));
    // The last page is short: 46 less the 40 skipped leaves 6, from n05 down to n00.
    QCOMPARE(page.size(), 6);
    QCOMPARE(page.last().toObject().value(QStringLiteral("id")).toString(), QStringLiteral("n00"));

    outcome = f->run(call([](ApiService& a) { return notifications_api::getNotifications(a, 1, 0, true); }));
    // With the filter set, the total counts the matching entries only, while the limit still cuts
    // the page to one.
    QCOMPARE(outcome.reply.value(QStringLiteral("total")).toInt(), 15);
    QCOMPARE(ApiService::listIn(outcome.reply, QStringLiteral("notifications")).size(), 1);

    // The address is written by hand because the wrapper takes a boolean and could not send
    // "maybe". The backend must refuse such a value instead of ignoring the filter.
    outcome = f->run(call([](ApiService& a) { return a.get(QStringLiteral("/api/notifications?isRead=maybe")); }));
    QCOMPARE(f->lastStatus(), 400);
}

void TstNotificationsApi::notificationReadMarksAndDeletion()
{
    const QString otherId = f->addUser(QStringLiteral("outra"), {QStringLiteral("USER")});
    // Carries no isRead, which has to count as unread: marking all as read later reports one
    // change.
    f->backend().data().notifications.add(QJsonObject{{QStringLiteral("id"), QStringLiteral("theirs")},
                                                      {QStringLiteral("userId"), otherId}});

    Outcome outcome = f->run(call([](ApiService& a) { return notifications_api::markNotificationAsRead(a, kOddId); }));
    const QJsonObject read = outcome.reply.value(QStringLiteral("notification")).toObject();
    QCOMPARE(read.value(QStringLiteral("isRead")).toBool(), true);
    // A text that does not parse gives a null date, so this checks that the read time is present
    // and well formed.
    QVERIFY(!QDateTime::fromString(read.value(QStringLiteral("readAt")).toString(), Qt::ISODateWithMs).isNull());
    outcome = f->run(call([](ApiService& a) { return notifications_api::getNotifications(a, 1, 0, false); }));
    // The administrator had one unread entry, the one just read.
    QCOMPARE(outcome.reply.value(QStringLiteral("unreadCount")).toInt(), 0);

    // Someone else's notification is out of reach.
    QVERIFY(f->run(call([](ApiService& a) { return notifications_api::markNotificationAsRead(a, QStringLiteral("theirs")); })).failed);
    // The answer is 404, the same as for an id that does not exist.
    QCOMPARE(f->lastStatus(), 404);
    QVERIFY(f->run(call([](ApiService& a) { return notifications_api::deleteNotification(a, QStringLiteral("theirs")); })).failed);
    QCOMPARE(f->lastStatus(), 404);

    // From here on the calls are made by the owner, for whom the deletion that just failed goes
    // through.
    f->signIn(otherId);
    outcome = f->run(call([](ApiService& a) { return notifications_api::markAllNotificationsAsRead(a); }));
    QCOMPARE(outcome.reply.value(QStringLiteral("count")).toInt(), 1);
    QVERIFY(!f->run(call([](ApiService& a) { return notifications_api::deleteNotification(a, QStringLiteral("theirs")); })).failed);
    QCOMPARE(f->backend().data().notifications.forUser(otherId).size(), 0);
    // The administrator's entry is read but still there: neither call of the other user touched
    // it.
    QCOMPARE(f->backend().data().notifications.forUser(adminId).size(), 1);
}

void TstNotificationsApi::notificationPushedToOwnSocketOnly()
{
    // The realtime channel of two users; only the recipient's socket hears of the notification.
    const QString otherId = f->addUser(QStringLiteral("outra"), {QStringLiteral("USER")});
    // All the spies are set up before the sockets open, so that no early signal is lost.
    QSignalSpy connected(&f->backend(), &standin::StandInBackend::socketConnected);
    QWebSocket mine, theirs;
    QSignalSpy mineText(&mine, &QWebSocket::textMessageReceived);
    QSignalSpy theirText(&theirs, &QWebSocket::textMessageReceived);
    const auto channel = [this](const QString& userId) {
        // The session in the query ties the socket to its user, which is how the backend can tell
        // the two apart.
        QUrl url = f->backend().url(QStringLiteral("/ws?sessionId=") + f->backend().sessionFor(userId));
        url.setScheme(QStringLiteral("ws"));
        return url;
    };
    mine.open(channel(adminId));
    theirs.open(channel(otherId));
    // Both sockets must be known to the backend before the notification goes out. Otherwise the
    // other user's silence could just mean that their socket was not there yet.
    QTRY_COMPARE(connected.size(), 2);

    // The fourth value is the booking, which comes back as bookingId in the frame.
    standin::NotificationEndpoints::notify(f->backend(), adminId,
                                           {QStringLiteral("BOOKING_APPROVED"), QStringLiteral("Approved"),
                                            QStringLiteral("ok"), QStringLiteral("bk_1")});
    // Frames of one kind, in order of arrival (the channel may also greet with "connected").
    const auto framesOf = [](const QSignalSpy& spy, const QString& type) {
        QList<QJsonObject> frames;
        for (const QList<QVariant>& args : spy) {
            // Text that is not JSON gives an empty object, whose type matches nothing, so such a
            // frame is passed over.
            const QJsonObject frame = QJsonDocument::fromJson(args.first().toString().toUtf8()).object();
            if (frame.value(QStringLiteral("type")).toString() == type)
                frames.append(frame);
        }
        return frames;
    };
    QTRY_COMPARE(framesOf(mineText, QStringLiteral("notification")).size(), 1);
    const QJsonObject data = framesOf(mineText, QStringLiteral("notification")).first().value(QStringLiteral("data")).toObject();
    QCOMPARE(data.value(QStringLiteral("bookingId")).toString(), QStringLiteral("bk_1"));
    QCOMPARE(data.value(QStringLiteral("userId")).toString(), adminId);
    QCOMPARE(framesOf(theirText, QStringLiteral("notification")).size(), 0);
}

void TstNotificationsApi::pushRegistrationFollowsTheDevice()
{
    QVERIFY(!f->run(callVoid([](ApiService& a) { return notifications_api::registerFCMToken(a, QStringLiteral("tok"), QStringLiteral("macOS Device")); })).failed);
    // The same device registered again by another account moves to it.
    const QString otherId = f->addUser(QStringLiteral("outra"), {QStringLiteral("USER")});
    f->signIn(otherId);
    // The device is described by an object this time and by a string before. Both forms are
    // accepted, and the object is stored as it was sent.
    QVERIFY(!f->run(callVoid([](ApiService& a) { return notifications_api::registerFCMToken(a, QStringLiteral("tok"), QJsonObject{{QStringLiteral("os"), QStringLiteral("linux")}}); })).failed);
    const auto& registrations = f->backend().data().pushRegistrations;
    // The token identifies the device: the second registration replaces the owner and the
    // description instead of adding an entry.
    QCOMPARE(registrations.size(), 1);
    QCOMPARE(registrations.first().userId, otherId);
    QCOMPARE(registrations.first().deviceInfo.toObject().value(QStringLiteral("os")).toString(), QStringLiteral("linux"));
    // An empty token names no device, so the call must fail.
    QVERIFY(f->run(callVoid([](ApiService& a) { return notifications_api::registerFCMToken(a, QString(), QStringLiteral("x")); })).failed);

}

void TstNotificationsApi::dottedIdsAreNeverSent_data()
{
    // These are the two notification calls that put an id into the path. Each row takes the id as
    // a parameter, so that the shared check can supply the dotted ones.
    addDottedIdRows({
        {"markNotificationAsRead", [](ApiService& a, const QString& id) { return notifications_api::markNotificationAsRead(a, id); }},
        {"deleteNotification", [](ApiService& a, const QString& id) { return notifications_api::deleteNotification(a, id); }},
    });
}

void TstNotificationsApi::dottedIdsAreNeverSent() { checkDottedIdRefused(*f); }

ORVO_TEST_GUILESS_MAIN(TstNotificationsApi)
#include "tst_notifications_api.moc"
