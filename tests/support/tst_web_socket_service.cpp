// The ticket-chat socket against the stand-in backend, and both sockets across sign-in and sign-out.
#include "realtime_fixture.h"

#include "closed_port.h"

#include "session/auth_provider.h"
#include "test_main.h"

#include <QJsonDocument>
#include <algorithm>

using namespace orvo;
using namespace orvo::test;
using standin::RealtimeEvents;

class TestWebSocketService : public QObject {
    Q_OBJECT

    std::unique_ptr<RealtimeFixture> f;
    WebSocketService& ws = WebSocketService::instance();

    int pendingReconnect() const
    {
        const QList<FakeTimer*> once = f->clock.active(false);
        return once.size() == 1 ? once.first()->interval() : -1;
    }
    bool openFor(const QString& userId)
    {
        QSignalSpy opened(&ws, &WebSocketService::opened);
        auto attempt = ws.connect(userId);
        return (ws.isOpen() || opened.wait(5000)) && QTest::qWaitFor([&] { return f->chatSockets(userId).size() == 1; });
    }

private slots:
    void init() { f = std::make_unique<RealtimeFixture>(); }
    void cleanup() { f.reset(); }

    void address_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("address");
        QTest::newRow("https") << "https://api.orvo.example" << "wss://api.orvo.example/ws?userId=u1";
        QTest::newRow("port kept") << "http://api.orvo.example:3000" << "ws://api.orvo.example:3000/ws?userId=u1";
        QTest::newRow("localhost not redirected") << "http://localhost:3000" << "ws://localhost:3000/ws?userId=u1";
        QTest::newRow("path kept") << "https://api.orvo.example/v2" << "wss://api.orvo.example/v2/ws?userId=u1";
    }
    void address()
    {
        QFETCH(QString, origin);
        QFETCH(QString, address);
        QCOMPARE(WebSocketService::socketAddress(origin, QStringLiteral("u1")), address);
    }

    void handshakeCarriesTokenHeadersAndSubprotocol()
    {
        const QString user = f->addUser(QStringLiteral("sofia"), {QStringLiteral("SUPPORT")});
        const QString token = f->signIn(user);
        QVERIFY(openFor(user));
        const standin::Request handshake = *f->backend->handshakeFor(f->chatSockets(user).first());
        QCOMPARE(handshake.path, QStringLiteral("/ws"));
        QCOMPARE(handshake.queryValue(QStringLiteral("userId")), user);
        QCOMPARE(handshake.header("Authorization"), ("Bearer " + token).toUtf8());
        QCOMPARE(handshake.cookie("auth_session"), token);
        QCOMPARE(handshake.header("Sec-WebSocket-Protocol"), QByteArray("websocket"));
    }

    void withoutTokenNothingOpensAndNothingRetries()
    {
        const QString user = f->addUser(QStringLiteral("sofia"));
        await(ws.connect(user));
        QVERIFY(!ws.isOpen());
        QVERIFY(!ws.isConnecting());
        QCOMPARE(pendingReconnect(), -1);
        QVERIFY(f->chatSockets().isEmpty());
    }

    // Frames reach every subscriber once, after the socket's callback, "pong" never does, and
    // malformed frames are dropped.
    void framesAreRepublished()
    {
        const QString user = f->addUser(QStringLiteral("sofia"));
        f->signIn(user);
        QVERIFY(openFor(user));
        QSignalSpy first(&ws, &WebSocketService::messageReceived);
        QSignalSpy second(&ws, &WebSocketService::messageReceived);
        const int socket = f->chatSockets(user).first();
        for (const char* text : {"not json", "[1]", R"({"type":7})", R"({"type":"pong"})"})
            f->backend->sendToSocket(socket, QString::fromUtf8(text));
        RealtimeEvents::pushChat(*f->backend, {user}, QStringLiteral("ticket_read"),
                                 {{QStringLiteral("ticketId"), QStringLiteral("T1")}, {QStringLiteral("readBy"), user}});
        f->backend->sendToSocket(socket, QStringLiteral(R"({"ticketId":"T2"})"));
        QTRY_COMPARE(first.count(), 2);
        QCOMPARE(second.count(), 2);
        const QJsonObject read = first.at(0).at(0).toJsonObject();
        QCOMPARE(read.value("type").toString(), QStringLiteral("ticket_read"));
        QCOMPARE(read.value("ticketId").toString(), QStringLiteral("T1"));
        QCOMPARE(read.value("readBy").toString(), user);
        QVERIFY(!first.at(1).at(0).toJsonObject().contains("type"));
        // A last frame on the same socket comes after them all: nothing else came in between.
        RealtimeEvents::pushChat(*f->backend, {user}, QStringLiteral("user_typing"));
        QTRY_COMPARE(first.count(), 3);
        QCOMPARE(first.at(2).at(0).toJsonObject().value("type").toString(), QStringLiteral("user_typing"));
    }

    void everyChatEventTypePassesThrough()
    {
        const QString user = f->addUser(QStringLiteral("sofia"));
        f->signIn(user);
        QVERIFY(openFor(user));
        QSignalSpy frames(&ws, &WebSocketService::messageReceived);
        QStringList sent;
        for (const QString& type : RealtimeEvents::chatTypes()) {
            RealtimeEvents::pushChat(*f->backend, {user}, type);
            if (type != QLatin1String("pong")) sent << type;
        }
        QTRY_COMPARE(frames.count(), sent.size());
        QStringList got;
        for (const auto& args : frames) got << args.at(0).toJsonObject().value("type").toString();
        QCOMPARE(got, sent);
    }

    // A flood already waiting on the socket (thousands of frames, one longer than a slice among
    // them) is read a slice at a time: no wake-up of the socket hands over more frames than a slice
    // holds, so the window paints in between; every frame still reaches subscribers once, whole and
    // in the order it was sent.
    void aFloodIsReadASliceAtATimeAndArrivesInOrder()
    {
        const QString user = f->addUser(QStringLiteral("sofia"));
        f->signIn(user);
        QVERIFY(openFor(user));
        auto* socket = ws.findChild<ReconnectingSocket*>();
        QVERIFY(socket);
        // Frames the socket reads per wake-up of its notifier.
        struct Wakeups : QObject {
            int current = 0;
            QList<int> frames{0};
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::SockAct) {
                    ++current;
                    frames.append(0);
                }
                return false;
            }
        } wakeups;
        QCoreApplication::instance()->installEventFilter(&wakeups);
        QObject::connect(socket, &ReconnectingSocket::textReceived, &wakeups, [&wakeups] { ++wakeups.frames[wakeups.current]; });
        QSignalSpy frames(&ws, &WebSocketService::messageReceived);
        constexpr int kFrames = 4000, kLong = 1234;
        const QString filler(100, QLatin1Char('x'));
        const QString longText(3 * ReconnectingSocket::kReadSliceBytes, QLatin1Char('y'));
        const int id = f->chatSockets(user).first();
        for (int i = 0; i < kFrames; ++i) {
            const QJsonObject frame{{QStringLiteral("type"), QStringLiteral("ticket_message")}, {QStringLiteral("n"), i},
                                    {QStringLiteral("text"), i == kLong ? longText : filler}};
            f->backend->sendToSocket(id, QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
        }
        // The burst is on the connection before the client reads any of it.
        QVERIFY(f->backend->flushSocket(id));
        QTRY_COMPARE_WITH_TIMEOUT(frames.count(), kFrames, 20000);
        QCoreApplication::instance()->removeEventFilter(&wakeups);
        for (int i = 0; i < kFrames; ++i) {
            const QJsonObject frame = frames.at(i).at(0).toJsonObject();
            QCOMPARE(frame.value("n").toInt(-1), i);
            QCOMPARE(frame.value("text").toString().size(), i == kLong ? longText.size() : filler.size());
        }
        // A frame of this flood takes about 150 bytes on the wire.
        const int most = *std::max_element(wakeups.frames.cbegin(), wakeups.frames.cend());
        QVERIFY2(most <= ReconnectingSocket::kReadSliceBytes / 140, qPrintable(QStringLiteral("%1 frames in one wake-up").arg(most)));
    }

    void heartbeatEveryThirtySeconds()
    {
        const QString user = f->addUser(QStringLiteral("sofia"));
        f->signIn(user);
        QVERIFY(openFor(user));
        QSignalSpy messages(f->backend.get(), &standin::StandInBackend::socketMessage);
        f->clock.advance(29999);
        // Not yet: the one repeating timer falls due in a millisecond.
        const QList<FakeTimer*> beats = f->clock.active(true);
        QCOMPARE(beats.size(), 1);
        QCOMPARE(beats.first()->interval(), ReconnectingSocket::kPingIntervalMs);
        QCOMPARE(beats.first()->due(), f->clock.nowMs() + 1);
        f->clock.advance(1);
        // Frames on one socket arrive in order: anything sent before this ping came before it.
        QTRY_VERIFY(!messages.isEmpty());
        QCOMPARE(messages.count(), 1);
        QCOMPARE(QJsonDocument::fromJson(messages.at(0).at(1).toString().toUtf8()).object().value("type").toString(),
                 QStringLiteral("ping"));
    }

    // Drops in a row wait about 3, 6, 12, 24, 30, 30 s; a decoded frame resets the next wait.
    void reconnectDelaysGrowAndAFrameResetsThem()
    {
        f->clock.jitterValue = 999;
        const QString user = f->addUser(QStringLiteral("sofia"));
        f->signIn(user);
        QVERIFY(openFor(user));
        const ClosedPort closed;  // an origin where nothing listens: every opening fails
        ApiConfig::setBaseUrlForTesting(closed.origin());
        f->backend->dropSocket(f->chatSockets(user).first());
        QTRY_COMPARE(pendingReconnect(), 3999);
        for (int delay : {6999, 12999, 24999, 30999, 30999}) {
            f->clock.fireNext();
            QTRY_COMPARE(pendingReconnect(), delay);
        }
        ApiConfig::setBaseUrlForTesting(f->backend->origin().toString());
        QSignalSpy opened(&ws, &WebSocketService::opened);
        f->clock.fireNext();
        QVERIFY(opened.wait());
        // Set-up resets the count too; a frame keeps it at zero.
        RealtimeEvents::pushChat(*f->backend, {user}, QStringLiteral("user_typing"));
        QSignalSpy frames(&ws, &WebSocketService::messageReceived);
        QVERIFY(frames.wait());
        QCOMPARE(ws.reconnectAttempts(), 0);
        f->backend->dropSocket(f->chatSockets(user).first());
        QTRY_COMPARE(pendingReconnect(), 3999);
    }

    void connectTwiceKeepsOneSocket()
    {
        const QString user = f->addUser(QStringLiteral("sofia"));
        f->signIn(user);
        QVERIFY(openFor(user));
        await(ws.connect(user));
        QVERIFY(ws.isOpen());
        QVERIFY(!ws.isConnecting());  // nothing else is being opened
        f->settle();
        QCOMPARE(f->chatSockets().size(), 1);
    }

    // Another user: the first socket closes and one opens for the second; subscribers stay.
    void anotherUserReplacesTheSocket()
    {
        const QString a = f->addUser(QStringLiteral("ana"));
        const QString b = f->addUser(QStringLiteral("bia"));
        f->signIn(a);
        QVERIFY(openFor(a));
        QSignalSpy frames(&ws, &WebSocketService::messageReceived);
        f->signIn(b);
        QVERIFY(openFor(b));
        QTRY_VERIFY(f->chatSockets(a).isEmpty());
        QCOMPARE(f->chatSockets().size(), 1);
        RealtimeEvents::pushChat(*f->backend, {b}, QStringLiteral("ticket_message"));
        QVERIFY(frames.wait());
        QCOMPARE(frames.count(), 1);
    }

    // An opening for one user never becomes another user's socket, nor survives a disconnect.
    void anOpeningDoesNotOutliveItsUser()
    {
        const QString a = f->addUser(QStringLiteral("ana"));
        const QString b = f->addUser(QStringLiteral("bia"));
        f->signIn(a);
        auto opening = ws.connect(a);
        QVERIFY(ws.isConnecting());
        f->signIn(b);
        QVERIFY(openFor(b));
        QTRY_VERIFY(opening.isReady());  // the first opening has ended
        QVERIFY(f->chatSockets(a).isEmpty());
        QCOMPARE(ws.currentUserId(), b);

        ws.disconnect();
        QTRY_VERIFY(f->chatSockets().isEmpty());
        QSignalSpy opened(&ws, &WebSocketService::opened);
        auto again = ws.connect(a);
        QVERIFY(ws.isConnecting());
        ws.disconnect();
        QTRY_VERIFY(again.isReady());
        f->clock.advance(120000);
        QVERIFY(!ws.isConnecting());
        QVERIFY(f->clock.active(false).isEmpty());
        QCOMPARE(opened.count(), 0);
        QVERIFY(f->chatSockets().isEmpty());
        QVERIFY(!ws.isOpen());
    }

    void disconnectCancelsAPendingReconnection()
    {
        const QString user = f->addUser(QStringLiteral("sofia"));
        f->signIn(user);
        QVERIFY(openFor(user));
        f->backend->dropSocket(f->chatSockets(user).first());
        QTRY_VERIFY(pendingReconnect() > 0);
        ws.disconnect();
        QCOMPARE(pendingReconnect(), -1);
        f->clock.advance(120000);
        QVERIFY(!ws.isConnecting());
        QVERIFY(!ws.isOpen());
        QVERIFY(f->clock.active(false).isEmpty());
        QTRY_VERIFY(f->chatSockets().isEmpty());
    }

    // Sign-out through the login state closes both sockets; nothing reconnects afterwards, and
    // the next user's sockets are that user's.
    void signOutClosesBothSockets()
    {
        const QString ana = f->addUser(QStringLiteral("ana"));
        f->addUser(QStringLiteral("bia"));
        auto auth = std::make_unique<AuthProvider>();
        QTRY_VERIFY(!auth->isLoading());
        await(UnifiedNotificationService::instance().initialize());
        await(auth->login(QStringLiteral("ana"), QStringLiteral("pw-ana")));
        QVERIFY(auth->isSignedIn());
        QTRY_COMPARE(f->realtimeSockets(ana).size(), 1);
        QVERIFY(openFor(ana));

        await(auth->logout());
        QVERIFY(!auth->isSignedIn());
        QTRY_VERIFY(f->realtimeSockets().isEmpty() && f->chatSockets().isEmpty());
        f->clock.advance(10 * 60 * 1000);
        // Nothing is waiting to reconnect and nothing began to.
        QVERIFY(f->clock.active(false).isEmpty());
        QVERIFY(!RealtimeService::instance().isOpening());
        QVERIFY(!ws.isConnecting());
        QVERIFY(f->realtimeSockets().isEmpty());
        QVERIFY(f->chatSockets().isEmpty());
        QCOMPARE(UnifiedNotificationService::instance().unreadCount(), 0);

        await(auth->login(QStringLiteral("bia"), QStringLiteral("pw-bia")));
        const QString bia = auth->user()->id;
        QTRY_COMPARE(f->realtimeSockets(bia).size(), 1);
        QVERIFY(openFor(bia));
        QCOMPARE(f->realtimeSockets().size(), 1);
        QCOMPARE(f->chatSockets().size(), 1);
    }
};

ORVO_TEST_GUILESS_MAIN(TestWebSocketService)
#include "tst_web_socket_service.moc"
