// The realtime channel against the stand-in backend: address and query, ping cadence, reconnect
// delays on an injected clock, message dispatch, listener lists and many drops in a row.
#include "realtime_fixture.h"
#include "test_main.h"

#include <QJsonDocument>

using namespace orvo;
using namespace orvo::test;
using standin::RealtimeEvents;

namespace {

// A screen-like listener owner that records what it receives.
class Listener : public QObject {
    Q_OBJECT
public:
    QList<QJsonObject> bookings;
    QStringList deleted;
    // Optional hook; an empty std::function is skipped, so a Listener without one just records.
    std::function<void()> onBooking;
    // Records before running the hook, so a hook that throws still leaves its booking in the list.
    void booking(const QJsonObject& b)
    {
        bookings.append(b);
        if (onBooking) onBooking();
    }
    // Same signature and effect as booking(), but a different member pointer. The identity test
    // needs two handlers of one owner that differ in nothing else.
    void other(const QJsonObject& b) { bookings.append(b); }
    void removed(const QString& id) { deleted.append(id); }
};

// Builds one message as compact JSON. Undefined data leaves the "data" key out, while null is
// kept: a default-built QJsonValue is null, so frame("pong", QJsonValue()) gives
// {"data":null,"type":"pong"}.
QString frame(const QString& type, const QJsonValue& data)
{
    QJsonObject o{{QStringLiteral("type"), type}};
    if (!data.isUndefined()) o.insert(QStringLiteral("data"), data);
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

QJsonObject booking(const QString& id) { return {{QStringLiteral("id"), id}}; }

}  // namespace

class TestRealtimeService : public QObject {
    Q_OBJECT

    std::unique_ptr<RealtimeFixture> f;
    RealtimeService& rt = RealtimeService::instance();

    // Connects with the stand-in and waits for the handshake; returns the server's socket id.
    int connectNow()
    {
        // The spy has to exist before connect(), because the channel may open while await() is
        // still running.
        QSignalSpy opened(&rt, &RealtimeService::channelOpened);
        await(rt.connect());
        // isConnected() covers a handshake that finished inside await(); a spy's wait() counts new
        // signals only and would then time out. The result is -1 when the channel does not open
        // within five seconds.
        if (!rt.isConnected() && !opened.wait(5000)) return -1;
        // On failure QTRY_COMPARE executes a plain "return;", which does not compile in a function
        // returning int. The lambda gives it a void function to leave; the test is still marked as
        // failed and connectNow() goes on to its own return.
        [&] { QTRY_COMPARE(f->realtimeSockets().size(), 1); }();
        return f->realtimeSockets().value(0, -1);
    }
    // The single-shot reconnection delay currently pending, or -1.
    int pendingReconnect() const
    {
        // active(false) leaves out repeating timers, so the ping timer does not count here. Two
        // single-shot timers at once also give -1, which makes a doubled reconnection fail the
        // comparisons against an expected delay.
        const QList<FakeTimer*> once = f->clock.active(false);
        return once.size() == 1 ? once.first()->interval() : -1;
    }

private slots:
    void init()
    {
        f = std::make_unique<RealtimeFixture>();
        // Without jitter the first wait is exactly 5000 ms, which tests compare directly. A test
        // that wants jitter sets its own value afterwards.
        f->clock.jitterValue = 0;
    }
    // Destroys the fixture here rather than by the assignment in init(), where the new fixture
    // would be built while the old one was still alive.
    void cleanup() { f.reset(); }

    void address_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("address");
        QTest::newRow("https, no port") << "https://api.orvo.example" << "wss://api.orvo.example/ws";
        // A port that is the default of its scheme is left out of the socket address, 443 for wss
        // here and 80 for ws below; other ports such as 8080 and 8443 are kept.
        QTest::newRow("https, 443") << "https://api.orvo.example:443" << "wss://api.orvo.example/ws";
        QTest::newRow("http, 8080") << "http://api.orvo.example:8080" << "ws://api.orvo.example:8080/ws";
        QTest::newRow("http, 80") << "http://api.orvo.example:80" << "ws://api.orvo.example/ws";
        QTest::newRow("https, 8443") << "https://api.orvo.example:8443" << "wss://api.orvo.example:8443/ws";
        QTest::newRow("path dropped") << "https://api.orvo.example/base/" << "wss://api.orvo.example/ws";
        QTest::newRow("127.0.0.1 goes to 7777") << "http://127.0.0.1:3000" << "ws://127.0.0.1:7777/ws";
        QTest::newRow("localhost goes to 7777") << "http://localhost:3000" << "ws://localhost:7777/ws";
        QTest::newRow("localhost https") << "https://localhost" << "wss://localhost:7777/ws";
        // The rule matches the two host names exactly and not the whole 127.x.x.x range, so this
        // loopback address keeps 41234.
        QTest::newRow("other loopback keeps port") << "http://127.0.0.2:41234" << "ws://127.0.0.2:41234/ws";
    }
    void address()
    {
        QFETCH(QString, origin);
        QFETCH(QString, address);
        QCOMPARE(RealtimeService::socketAddress(origin), address);
    }

    void sessionId_data()
    {
        QTest::addColumn<QString>("cookie");
        QTest::addColumn<QString>("id");  // null: none
        QTest::newRow("first part") << "auth_session=abc; Path=/" << "abc";
        QTest::newRow("second part") << "theme=dark; auth_session=xyz" << "xyz";
        QTest::newRow("blanks around") << "  auth_session=abc  " << "abc";
        QTest::newRow("no session") << "theme=dark; Path=/" << QString();
        QTest::newRow("empty") << "" << QString();
        // The cookie name must match as a whole; a search for the text "auth_session=" anywhere in
        // the string would wrongly return "abc" here.
        QTest::newRow("only inside another name") << "x_auth_session=abc" << QString();
    }
    void sessionId()
    {
        QFETCH(QString, cookie);
        QFETCH(QString, id);
        const std::optional<QString> found = RealtimeService::sessionIdFromCookie(cookie);
        // Presence is compared separately because QString treats null and empty as equal: an id
        // found but empty would otherwise pass for a row that expects none.
        QCOMPARE(found.has_value(), !id.isNull());
        if (found) QCOMPARE(*found, id);
    }

    // The handshake carries the session id in the query and nothing else: no subprotocol, no
    // credentials in headers.
    void handshakeCarriesTheSessionInTheQuery()
    {
        const QString user = f->addUser(QStringLiteral("ana"));
        const QString token = f->signIn(user);
        // A positive id also guards the dereference two lines down, since connectNow() returns -1
        // when there is no handshake to look up.
        const int socket = connectNow();
        QVERIFY(socket > 0);
        const standin::Request handshake = *f->backend->handshakeFor(socket);
        QCOMPARE(handshake.path, QStringLiteral("/ws"));
        // The whole raw query is compared, so an additional parameter or a different encoding of
        // the token fails as well.
        QCOMPARE(handshake.rawQuery, ("sessionId=" + token).toUtf8());
        QVERIFY(!handshake.hasHeader("Sec-WebSocket-Protocol"));
        QVERIFY(!handshake.hasHeader("Authorization"));
        QCOMPARE(RealtimeEvents::userOf(*f->backend, handshake), user);
        QCOMPARE(rt.reconnectAttempts(), 0);
    }

    void pingsEveryThirtySeconds()
    {
        f->signIn(f->addUser(QStringLiteral("ana")));
        QVERIFY(connectNow() > 0);
        QSignalSpy messages(f->backend.get(), &standin::StandInBackend::socketMessage);
        // Stops one millisecond short of the interval, so that a ping sent too early would already
        // be on its way.
        f->clock.advance(29999);
        // Not yet: the one repeating timer falls due in a millisecond.
        const QList<FakeTimer*> pings = f->clock.active(true);
        QCOMPARE(pings.size(), 1);
        QCOMPARE(pings.first()->interval(), ReconnectingSocket::kPingIntervalMs);
        // The clock stands at 29999 ms after the connection, so a due time one millisecond ahead
        // means 30000 ms.
        QCOMPARE(pings.first()->due(), f->clock.nowMs() + 1);
        f->clock.advance(1);
        // Frames on one socket arrive in order: anything sent before this ping came before it.
        QTRY_VERIFY(!messages.isEmpty());
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.at(0).at(1).toString(), QStringLiteral(R"({"type":"ping"})"));
        // Another 60000 ms crosses two more due times, 60 s and 90 s after the connection, which
        // makes three pings together with the first.
        f->clock.advance(60000);
        // Waits for at least three and then compares exactly, so a surplus ping that has arrived
        // by then is reported as a wrong count.
        QTRY_VERIFY(messages.count() >= 3);
        QCOMPARE(messages.count(), 3);
    }

    // No cookie, or one without a session: nothing is opened and the waits grow 5, 10, 20, 30,
    // 30 s (plus jitter below one second); a completed handshake starts again at 5 s.
    void reconnectDelaysGrowAndReset()
    {
        f->clock.jitterValue = 321;
        // This cookie exists but has no auth_session part, so each attempt ends without a socket
        // and the next wait is armed.
        await(ApiService::instance().setSessionCookie(QStringLiteral("theme=dark")));
        await(rt.connect());
        QCOMPARE(pendingReconnect(), 5321);
        // The base doubles from 5000 to 10000 and 20000; the next doubling, 40000, is held at
        // 30000. Jitter is added after that limit, which is why the longest wait is 30321 and not
        // 30000.
        const QList<int> expected{10321, 20321, 30321, 30321};
        for (int delay : expected) {
            f->clock.fireNext();
            // The attempt started by the timer runs on through the event loop, so the next wait
            // may not be armed yet when fireNext() returns.
            QTRY_COMPARE(pendingReconnect(), delay);
        }
        QVERIFY(f->realtimeSockets().isEmpty());
        // Five waits were armed above, the first one and four in the loop, and each draws its own
        // jitter. The check below shows that the bound asked for is 1000 each time.
        QVERIFY(f->clock.jitterBounds.size() >= 5);
        QVERIFY(std::all_of(f->clock.jitterBounds.cbegin(), f->clock.jitterBounds.cend(), [](int b) { return b == 1000; }));

        // A session now exists: the next attempt opens, and a later drop waits 5 s again.
        f->signIn(f->addUser(QStringLiteral("ana")));
        QSignalSpy opened(&rt, &RealtimeService::channelOpened);
        f->clock.fireNext();
        QVERIFY(opened.wait());
        QCOMPARE(rt.reconnectAttempts(), 0);
        QTRY_COMPARE(f->realtimeSockets().size(), 1);
        f->backend->dropSocket(f->realtimeSockets().first());
        // The wait before this handshake was 30321, so 5321 shows that the completed handshake,
        // and not merely the sign-in, put the sequence back to its start.
        QTRY_COMPARE(pendingReconnect(), 5321);
    }

    // The cookie is read once more 100 ms later before giving up for this attempt.
    void cookieIsReadAgainAfterOneHundredMilliseconds()
    {
        const QString user = f->addUser(QStringLiteral("ana"));
        // Here there is no cookie at all, unlike the cookie without a session in the test above.
        await(ApiService::instance().setSessionCookie(std::nullopt));
        // The attempt is held and not awaited: it is waiting on the fake clock, which does not
        // move until the advance further down.
        auto attempt = rt.connect();
        QVERIFY(rt.isOpening());
        // A single pending timer with the retry interval shows that the attempt is still going on;
        // a reconnection wait would have 5000 ms or more.
        QCOMPARE(f->clock.active(false).size(), 1);
        QCOMPARE(f->clock.active(false).first()->interval(), RealtimeService::kCookieRetryMs);
        // The session appears between the two reads, so the first has already missed it and the
        // second must find it.
        f->signIn(user);
        QSignalSpy opened(&rt, &RealtimeService::channelOpened);
        f->clock.advance(100);
        QVERIFY(opened.wait());
    }

    void messagesReachTheirLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("created");
        QTest::addColumn<int>("updated");
        QTest::addColumn<int>("approved");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("rooms");
        // Each number is how many calls that list should get from the one message in "text". Rows
        // with six zeros are messages that must be dropped without any listener being called.
        QTest::addColumn<int>("notifications");
        const QJsonObject b = booking(QStringLiteral("b1"));
        const QJsonObject room{{QStringLiteral("roomBooking"), QJsonObject{{QStringLiteral("id"), QStringLiteral("r1")}}}};
        QTest::newRow("created") << frame("booking_created", QJsonObject{{"booking", b}}) << 1 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("updated") << frame("booking_updated", QJsonObject{{"booking", b}}) << 0 << 1 << 0 << 0 << 0 << 0;
        QTest::newRow("approved") << frame("booking_approved", QJsonObject{{"booking", b}}) << 0 << 0 << 1 << 0 << 0 << 0;
        QTest::newRow("deleted") << frame("booking_deleted", QJsonObject{{"bookingId", "b1"}}) << 0 << 0 << 0 << 1 << 0 << 0;
        QTest::newRow("room created") << frame("room_booking_created", room) << 0 << 0 << 0 << 0 << 1 << 0;
        // Both room message types feed the one room list, so this row and the one above expect the
        // same column.
        QTest::newRow("room updated") << frame("room_booking_updated", room) << 0 << 0 << 0 << 0 << 1 << 0;
        QTest::newRow("notification") << frame("notification", QJsonObject{{"id", "n1"}}) << 0 << 0 << 0 << 0 << 0 << 1;
        QTest::newRow("connected") << frame("connected", QJsonObject{}) << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("pong") << frame("pong", QJsonValue()) << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("unknown type") << frame("booking_exploded", QJsonObject{{"booking", b}}) << 0 << 0 << 0 << 0 << 0 << 0;
        // The id must be a JSON string; the number 7 is not turned into "7".
        QTest::newRow("deleted id is a number") << frame("booking_deleted", QJsonObject{{"bookingId", 7}}) << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("deleted data null") << frame("booking_deleted", QJsonValue(QJsonValue::Null)) << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("booking not an object") << frame("booking_created", QJsonObject{{"booking", "b1"}}) << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("booking null") << frame("booking_updated", QJsonObject{{"booking", QJsonValue::Null}}) << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("notification data a list") << frame("notification", QJsonArray{1}) << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("not json") << "booking_created" << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("array") << "[1,2]" << 0 << 0 << 0 << 0 << 0 << 0;
    }
    void messagesReachTheirLists()
    {
        QFETCH(QString, text);
        Listener l;
        Listener u;
        Listener a;
        Listener d;
        Listener r;
        int notifications = 0;
        rt.setNotificationCallback([&](const QJsonObject&) { ++notifications; });
        // Each list has a Listener of its own, so a message sent to the wrong list shows up as a
        // count in the wrong column.
        rt.addBookingCreatedListener(&l, &Listener::booking);
        rt.addBookingUpdatedListener(&u, &Listener::booking);
        rt.addBookingApprovedListener(&a, &Listener::booking);
        rt.addBookingDeletedListener(&d, &Listener::removed);
        rt.addRoomBookingChangedListener(&r, &Listener::booking);
        f->signIn(f->addUser(QStringLiteral("ana")));
        const int socket = connectNow();
        f->backend->sendToSocket(socket, text);
        // A marker after the message under test: once it arrives, the message has been handled.
        f->backend->sendToSocket(socket, frame("booking_created", QJsonObject{{"booking", booking("marker")}}));
        QTRY_VERIFY(!l.bookings.isEmpty() && l.bookings.last().value("id") == QStringLiteral("marker"));
        // The marker is a created booking too and lands in this list, so it is taken off: two
        // entries give 1 for the "created" row, and the marker alone gives 0 for the others. The
        // cast matches the int type of the columns, which QTEST requires.
        QTEST(int(l.bookings.size()) - 1, "created");
        QTEST(int(u.bookings.size()), "updated");
        QTEST(int(a.bookings.size()), "approved");
        QTEST(int(d.deleted.size()), "deleted");
        QTEST(int(r.bookings.size()), "rooms");
        QTEST(notifications, "notifications");
        // Malformed or unknown messages are ignored and must not cost the connection.
        QVERIFY(rt.isConnected());
    }

    // Every listener registered when a message arrives receives it once, in order, even when an
    // earlier one throws or changes the list.
    void everyListenerGetsTheEventDespiteEarlierOnes()
    {
        Listener first;
        Listener thrower;
        Listener remover;
        Listener last;
        Listener added;
        QStringList order;
        first.onBooking = [&] { order << "first"; };
        thrower.onBooking = [&] {
            order << "thrower";
            // The service has to catch this around each single call. Otherwise "remover" and
            // "last" would miss the event, and Qt does not support exceptions passing through its
            // event loop.
            throw std::runtime_error("listener failure");
        };
        remover.onBooking = [&] {
            order << "remover";
            // Both changes are made while the list is being delivered to. Delivery must go by the
            // list as it was when the message arrived, or "last" could be skipped and "added"
            // called too soon.
            rt.removeBookingCreatedListener(&remover, &Listener::booking);
            rt.addBookingCreatedListener(&added, &Listener::booking);
        };
        last.onBooking = [&] { order << "last"; };
        for (Listener* l : {&first, &thrower, &remover, &last}) rt.addBookingCreatedListener(l, &Listener::booking);
        f->signIn(f->addUser(QStringLiteral("ana")));
        connectNow();
        RealtimeEvents::bookingCreated(*f->backend, booking(QStringLiteral("b1")));
        // "last" was registered last, so once it has the booking the three before it have had
        // their turn.
        QTRY_COMPARE(last.bookings.size(), 1);
        QCOMPARE(order, QStringList({"first", "thrower", "remover", "last"}));
        QCOMPARE(added.bookings.size(), 0);  // added during delivery: from the next event on
        // Four were registered, "remover" took itself out and put "added" in: 4 - 1 + 1.
        QCOMPARE(rt.listenerCount(RealtimeService::List::BookingCreated), 4);
        RealtimeEvents::bookingCreated(*f->backend, booking(QStringLiteral("b2")));
        QTRY_COMPARE(added.bookings.size(), 1);
        // Waiting for "added", now at the end of the list, makes this count final for the second
        // event: "remover" would have been called before it.
        QCOMPARE(remover.bookings.size(), 1);
        QVERIFY(rt.isConnected());
    }

    void listenerIdentityIsOwnerAndHandler()
    {
        // Allocated on the heap so that the test can destroy the owner halfway through, while
        // "other" lives on.
        auto* screen = new Listener;
        Listener other;
        rt.addBookingUpdatedListener(screen, &Listener::booking);
        rt.addBookingUpdatedListener(screen, &Listener::booking);
        rt.addBookingApprovedListener(screen, &Listener::booking);   // one handler in two lists
        rt.addBookingUpdatedListener(screen, &Listener::other);     // another handler of the same owner
        rt.addBookingUpdatedListener(&other, &Listener::booking);
        // The repeated registration is not stored twice. What remains is screen with booking,
        // screen with other, and the second owner with booking.
        QCOMPARE(rt.listenerCount(RealtimeService::List::BookingUpdated), 3);
        rt.removeBookingUpdatedListener(screen, &Listener::booking);
        QCOMPARE(rt.listenerCount(RealtimeService::List::BookingUpdated), 2);
        rt.removeBookingUpdatedListener(screen, &Listener::booking);  // not there: nothing happens
        QCOMPARE(rt.listenerCount(RealtimeService::List::BookingUpdated), 2);
        // Removal works on one list at a time: the same owner and handler are still registered for
        // approved bookings.
        QCOMPARE(rt.listenerCount(RealtimeService::List::BookingApproved), 1);
        delete screen;  // a closed screen leaves no listener behind
        // The entry left belongs to the second owner; destroying screen took its remaining handler
        // out of this list and its entry out of the approved list.
        QCOMPARE(rt.listenerCount(RealtimeService::List::BookingUpdated), 1);
        QCOMPARE(rt.listenerCount(RealtimeService::List::BookingApproved), 0);
    }

    // 100 drops in a row: after each reconnection there is one socket, one handshake callback, and
    // each event reaches each listener exactly once.
    void hundredDropsInARow()
    {
        Listener screen;
        rt.addBookingCreatedListener(&screen, &Listener::booking);
        int handshakes = 0;
        int drops = 0;
        rt.setConnectedCallback([&] { ++handshakes; });
        rt.setDisconnectedCallback([&] { ++drops; });
        const QString user = f->addUser(QStringLiteral("ana"));
        f->signIn(user);
        QVERIFY(connectNow() > 0);
        for (int i = 1; i <= 100; ++i) {
            const QList<int> before = f->realtimeSockets();
            QCOMPARE(before.size(), 1);
            // A new spy in each round counts this drop alone. The count is tested before waiting
            // because the signal may already have been delivered.
            QSignalSpy closed(&rt, &RealtimeService::channelClosed);
            f->backend->dropSocket(before.first());
            QVERIFY(closed.count() == 1 || closed.wait());
            // Stays at 5000 in each round because the handshake before it reset the sequence;
            // without that reset the second round would wait 10000.
            QCOMPARE(pendingReconnect(), 5000);
            QSignalSpy opened(&rt, &RealtimeService::channelOpened);
            f->clock.fireNext();
            QVERIFY(opened.wait());
            QTRY_COMPARE(f->realtimeSockets().size(), 1);
            RealtimeEvents::bookingCreated(*f->backend, booking(QString::number(i)), user);
            // The total must equal the round number. A listener registered again on reconnection
            // would add two bookings in a round and break the count.
            QTRY_COMPARE(screen.bookings.size(), i);
            QCOMPARE(screen.bookings.last().value("id").toString(), QString::number(i));
        }
        // The first connection and one reconnection for each of the 100 drops.
        QCOMPARE(handshakes, 101);
        QCOMPARE(drops, 100);
        QCOMPARE(rt.listenerCount(RealtimeService::List::BookingCreated), 1);
        // Nothing arrives twice, late: one more event, on the same socket after them all, arrives alone.
        RealtimeEvents::bookingCreated(*f->backend, booking(QStringLiteral("last")), user);
        QTRY_VERIFY(screen.bookings.last().value("id").toString() == QStringLiteral("last"));
        QStringList ids;
        for (const QJsonObject& b : std::as_const(screen.bookings)) ids << b.value("id").toString();
        QStringList expected;
        for (int i = 1; i <= 100; ++i) expected << QString::number(i);
        // Compares the whole sequence, "1" to "100" and then "last", so a late duplicate, a gap or
        // a changed order fails here even if the totals above passed.
        QCOMPARE(ids, expected << QStringLiteral("last"));
    }

    void disconnectCancelsAPendingReconnection()
    {
        await(ApiService::instance().setSessionCookie(QStringLiteral("theme=dark")));
        await(rt.connect());
        QCOMPARE(pendingReconnect(), 5000);
        // With a valid session in place, an attempt that escaped the disconnect could really open
        // a socket, so the checks below have something to catch.
        f->signIn(f->addUser(QStringLiteral("ana")));
        await(rt.disconnect());
        QCOMPARE(pendingReconnect(), -1);
        // Two minutes is well past the longest reconnection wait of about 31 s, so a timer that
        // had survived would have fired.
        f->clock.advance(120000);
        // No attempt began (an attempt is "opening" from its first step) and none is waiting.
        QVERIFY(!rt.isOpening());
        QVERIFY(!rt.isConnected());
        QVERIFY(f->clock.active(false).isEmpty());
        QVERIFY(f->realtimeSockets().isEmpty());
    }

    // A disconnect while the handshake is under way ends the opening: no socket survives it.
    void disconnectDuringOpeningLeavesNoSocket()
    {
        f->signIn(f->addUser(QStringLiteral("ana")));
        QSignalSpy opened(&rt, &RealtimeService::channelOpened);
        // Kept and not awaited, so that the disconnect below falls in the middle of the opening.
        auto attempt = rt.connect();
        QVERIFY(rt.isOpening());
        await(rt.disconnect());
        // The attempt ends; after that nothing of it can open.
        QTRY_VERIFY(attempt.isReady());
        QCOMPARE(opened.count(), 0);
        QVERIFY(!rt.isConnected());
        QVERIFY(!rt.isOpening());
        QTRY_VERIFY(f->realtimeSockets().isEmpty());
        f->clock.advance(120000);
        QVERIFY(!rt.isOpening());
        // Ending an opening on purpose must not count as a drop: no reconnection is waiting even
        // after two minutes.
        QVERIFY(f->clock.active(false).isEmpty());
        QCOMPARE(opened.count(), 0);
        QVERIFY(f->realtimeSockets().isEmpty());
    }

    // A second connect while one is opening or open keeps a single socket.
    void repeatedConnectKeepsOneSocket()
    {
        f->signIn(f->addUser(QStringLiteral("ana")));
        auto a = rt.connect();
        // Starts while the first attempt is still opening. connectNow() adds a third call, and the
        // one after it comes when the channel is already open.
        auto b = rt.connect();
        QVERIFY(connectNow() > 0);
        await(rt.connect());
        // Attempts that found another under way must finish too; one left pending would hang
        // whoever awaits it.
        QTRY_VERIFY(a.isReady() && b.isReady());
        QVERIFY(rt.isConnected());
        QVERIFY(!rt.isOpening());
        f->settle();
        QCOMPARE(f->realtimeSockets().size(), 1);
    }

    void eventsWithoutListenersAreNotKept()
    {
        f->signIn(f->addUser(QStringLiteral("ana")));
        connectNow();
        Listener marker;
        // The marker listens to a different list, so the created list is still empty when the
        // early event arrives.
        rt.addBookingUpdatedListener(&marker, &Listener::booking);
        RealtimeEvents::bookingCreated(*f->backend, booking(QStringLiteral("early")));
        RealtimeEvents::bookingUpdated(*f->backend, booking(QStringLiteral("marker")));
        QTRY_COMPARE(marker.bookings.size(), 1);  // the early event, sent before it, is handled
        Listener late;
        rt.addBookingCreatedListener(&late, &Listener::booking);
        RealtimeEvents::bookingCreated(*f->backend, booking(QStringLiteral("b2")));
        QTRY_COMPARE(late.bookings.size(), 1);
        // Had the early event been stored for later listeners, it would be the first entry here
        // instead of "b2".
        QCOMPARE(late.bookings.first().value("id").toString(), QStringLiteral("b2"));
    }
};

ORVO_TEST_GUILESS_MAIN(TestRealtimeService)
#include "tst_realtime_service.moc"
