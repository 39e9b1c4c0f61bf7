// The support socket under a flood: a server on a thread of its own writes a burst of
// ticket_message frames (2,000; 40,500) at once to the client's chat socket, as a flooding peer
// does, and the client (the chat socket service on the reconnecting socket, nothing subscribed but
// a counter) takes them in. Timed from the burst's start to the last frame handed to subscribers,
// with the longest single event of the window's thread ("longest_event_ms", goal under 50 ms; its
// event type and receiver class on standard error) and the share of that time the window's thread
// was busy ("busy_share"). Run on one core: taskset -c 0 build/<dir>/bench/bench_support_socket.
#include "core/api_config.h"
#include "timed_application.h"
#include "platform/plugin_registry.h"
#include "platform/secure_storage.h"
#include "session/token_storage.h"
#include "support/web_socket_service.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QWebSocket>
#include <QWebSocketServer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace orvo;

namespace {

using Timed = TimedApplication<QGuiApplication>;

// The token the socket opens with.
class MemorySecrets : public platform::SecureStorage {
public:
    // Answers the token key alone; for another key it gives nullopt, as storage that holds no such
    // entry would. Neither path suspends, so the coroutine runs through in one go.
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        if (key == QLatin1String(TokenStorage::kTokenKey)) co_return QStringLiteral("bench-token");
        co_return std::nullopt;
    }
    // Writes and removals are dropped, so the token stays the same for the whole run.
    QCoro::Task<void> write(QString, QString) override { co_return; }
    QCoro::Task<void> remove(QString) override { co_return; }
};

// Frame i has an id of its own while its content counts from one: i = 0 gives "storm0" and "Storm
// message 1". The timestamps are the same in all of them.
QString frameText(int i)
{
    const QString at = QStringLiteral("2026-01-01T08:00:00.000Z");
    const QJsonObject frame{{QStringLiteral("type"), QStringLiteral("ticket_message")},
                            {QStringLiteral("data"),
                             QJsonObject{{QStringLiteral("id"), QStringLiteral("storm%1").arg(i)},
                                         {QStringLiteral("ticketId"), QStringLiteral("t1")},
                                         {QStringLiteral("content"), QStringLiteral("Storm message %1").arg(i + 1)},
                                         {QStringLiteral("isInternal"), false},
                                         {QStringLiteral("author"), QJsonObject{{QStringLiteral("id"), QStringLiteral("storm-support")},
                                                                                {QStringLiteral("email"), QStringLiteral("storm@orvo.example")},
                                                                                {QStringLiteral("name"), QStringLiteral("Storm")}}},
                                         {QStringLiteral("attachments"), QJsonArray()},
                                         {QStringLiteral("readAt"), QJsonValue::Null},
                                         {QStringLiteral("createdAt"), at},
                                         {QStringLiteral("updatedAt"), at}}}};
    return QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact));
}

// The peer: a WebSocket server living on its own thread.
struct Peer {
    QThread thread;
    QWebSocketServer* server = nullptr;
    // Set and used on the peer's thread only; the server is its parent, so it goes when the server
    // is deleted.
    QWebSocket* client = nullptr;
    quint16 port = 0;

    Peer()
    {
        thread.start();
        server = new QWebSocketServer(QStringLiteral("flood"), QWebSocketServer::NonSecureMode);
        server->setSupportedSubprotocols({QStringLiteral("websocket")});
        // Moved before it listens, so that its sockets are created on the peer's thread and served
        // by that thread's event loop.
        server->moveToThread(&thread);
        QMetaObject::invokeMethod(
            server,
            [this] {
                // Port 0 lets the system pick a free one. The blocking call has stored it in port
                // by the time the constructor returns, so the benchmark can read it without a
                // lock.
                server->listen(QHostAddress::LocalHost, 0);
                port = server->serverPort();
                QObject::connect(server, &QWebSocketServer::newConnection, server, [this] { client = server->nextPendingConnection(); });
            },
            Qt::BlockingQueuedConnection);
    }
    ~Peer()
    {
        // The server must be deleted on the thread it lives in, while that thread's event loop
        // still runs; only then is the loop ended and waited for, since a QThread must not be
        // destroyed while running.
        QMetaObject::invokeMethod(server, [this] { delete server; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    bool connected()
    {
        bool yes = false;
        // Asked on the peer's thread, where client is written. Capturing the local by reference
        // works because the call blocks until the lambda has run.
        QMetaObject::invokeMethod(server, [this, &yes] { yes = client != nullptr; }, Qt::BlockingQueuedConnection);
        return yes;
    }
    void flood(const QStringList& frames)
    {
        // Queued, not blocking: the caller returns at once and can take frames in while the peer
        // still writes. The list is therefore captured by value.
        QMetaObject::invokeMethod(server, [this, frames] {
            for (const QString& text : frames) client->sendTextMessage(text);
        });
    }
};

void BM_SocketFlood(benchmark::State& state)
{
    auto* app = static_cast<Timed*>(QCoreApplication::instance());
    const int count = int(state.range(0));
    QStringList frames;
    for (int i = 0; i < count; ++i) frames << frameText(i);
    Peer peer;
    platform::PluginRegistry::instance().add(std::make_shared<MemorySecrets>());
    ApiConfig::setBaseUrlForTesting(QStringLiteral("http://127.0.0.1:%1").arg(peer.port));
    WebSocketService& ws = WebSocketService::instance();
    int received = 0;
    // Counts into a local of this function, while the service is a shared instance that outlives
    // it; hence the disconnect after the loop.
    const QMetaObject::Connection counting = QObject::connect(&ws, &WebSocketService::messageReceived, [&received] { ++received; });
    auto opening = ws.connect(QStringLiteral("me"));
    QElapsedTimer wait;
    wait.start();
    while (!(ws.isOpen() && peer.connected()) && wait.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!ws.isOpen()) {
        state.SkipWithError("the socket did not open");
        return;
    }
    double longest = 0, busy = 0;
    QByteArray what;
    for (auto _ : state) {
        received = 0;
        // Lets events left from the opening or the previous burst run out before the measurements
        // are reset, so they don't count towards this burst.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        app->reset();
        QElapsedTimer total;
        total.start();
        peer.flood(frames);
        while (received < count && total.elapsed() < 120000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double seconds = double(total.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        if (double(app->longestNs) / 1e6 > longest) {
            longest = double(app->longestNs) / 1e6;
            what = app->longestWhat;
        }
        // The highest share of the iterations is kept: 0.6 s busy in a burst of 1.5 s gives 0.4.
        busy = std::max(busy, double(app->busyNs) / 1e9 / seconds);
        // Reached with too few frames only when the 120 s limit ended the wait.
        if (received < count) state.SkipWithError("not every frame arrived");
    }
    QObject::disconnect(counting);
    ws.disconnect();
    state.counters["longest_event_ms"] = longest;
    state.counters["busy_share"] = busy;
    std::fprintf(stderr, "%d frames: the longest event was %s\n", count, what.constData());
}
// Manual time, because the draining turns before each burst must stay out of the result.
BENCHMARK(BM_SocketFlood)->Arg(2000)->Arg(40500)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to be a Timed, as the benchmark casts the application instance to it unchecked.
    Timed app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
