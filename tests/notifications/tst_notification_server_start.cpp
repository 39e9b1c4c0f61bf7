// The desktop's notification server as the start meets it: a session bus that holds its answers
// for a while (as one busy starting a service on demand does), a server that the bus starts on
// demand and that takes its time, and a desktop with no server at all. None of them may hold the
// window's thread, and a missing server is said in one plain line.
#include "await.h"
#include "plugins/linux_native_notifications.h"
#include "platform/plugin_registry.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>

using namespace orvo;
using namespace orvo::test;

namespace {

// A relay between the clients of this process and the session bus, on a thread of its own. While
// held, what the bus sends is kept back; releasing it passes it on. A hold ends by itself after
// kLongestHoldMs, so that a client that waits for the bus on the window's thread ends the test
// (failing it) instead of hanging it.
class HeldBus : public QObject {
    Q_OBJECT
public:
    static constexpr int kLongestHoldMs = 5000;

    // Relays to the bus at `busPath`; clients connect to address().
    explicit HeldBus(const QString& busPath) : busPath_(busPath)
    {
        dir_.setAutoRemove(true);
        thread_.start();
        moveToThread(&thread_);
        QMetaObject::invokeMethod(this, &HeldBus::listen, Qt::BlockingQueuedConnection);
    }
    ~HeldBus() override
    {
        QMetaObject::invokeMethod(this, [this] { delete server_; server_ = nullptr; moveToThread(QCoreApplication::instance()->thread()); },
                                  Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    QString address() const { return QStringLiteral("unix:path=") + dir_.filePath(QStringLiteral("bus")); }

    void hold()
    {
        held_ = true;
        QMetaObject::invokeMethod(this, [this] { QTimer::singleShot(kLongestHoldMs, this, &HeldBus::pass); });
    }
    void release() { QMetaObject::invokeMethod(this, &HeldBus::pass); }
    bool isHeld() const { return held_; }

private:
    struct Pair {
        QLocalSocket* client;
        QLocalSocket* bus;
        QByteArray kept;  // from the bus, while held
    };

    void listen()
    {
        server_ = new QLocalServer(this);
        QVERIFY(server_->listen(dir_.filePath(QStringLiteral("bus"))));
        connect(server_, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* client = server_->nextPendingConnection()) {
                auto* bus = new QLocalSocket(client);
                auto* pair = new Pair{client, bus, {}};
                pairs_.append(pair);
                connect(client, &QLocalSocket::readyRead, bus, [client, bus] { bus->write(client->readAll()); });
                connect(bus, &QLocalSocket::readyRead, client, [this, pair] {
                    pair->kept += pair->bus->readAll();
                    if (!held_) flush(pair);
                });
                connect(bus, &QLocalSocket::connected, client, [client, bus] { bus->write(client->readAll()); });
                connect(client, &QLocalSocket::disconnected, bus, [bus] { bus->disconnectFromServer(); });
                connect(bus, &QLocalSocket::disconnected, client, [client] { client->disconnectFromServer(); });
                bus->connectToServer(busPath_);
            }
        });
    }
    void flush(Pair* pair)
    {
        if (pair->kept.isEmpty()) return;
        pair->client->write(pair->kept);
        pair->kept.clear();
    }
    void pass()
    {
        held_ = false;
        for (Pair* pair : pairs_) flush(pair);
    }

    QString busPath_;
    QTemporaryDir dir_;
    QThread thread_;
    QLocalServer* server_ = nullptr;
    QList<Pair*> pairs_;
    std::atomic<bool> held_{false};
};

}  // namespace

class TestNotificationServerStart : public QObject {
    Q_OBJECT

    std::unique_ptr<HeldBus> bus;
    QStringList said;  // what the plug-ins reported, one entry a line

private slots:
    void initTestCase()
    {
        const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
        if (!address.startsWith(QStringLiteral("unix:path="))) QSKIP("no session bus: run this test under dbus-run-session");
        // Every connection of this process goes through the relay: the bus is not used before.
        bus = std::make_unique<HeldBus>(address.mid(10).section(QLatin1Char(','), 0, 0));
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus->address().toUtf8());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        platform::PluginRegistry::instance().setErrorHook([this](const QString& line) {
            said << line;
            return true;
        });
    }
    void init() { said.clear(); }
    void cleanupTestCase() { platform::PluginRegistry::instance().setErrorHook({}); }

    // The bus holds its answers while the plug-in sets up: the window's thread goes on (its
    // events run) and the set-up finishes once the bus answers. Here the desktop has no
    // notification server: that is said once, in a plain line.
    void busThatHoldsItsAnswersHoldsNotTheWindow()
    {
        auto plugin = std::make_shared<host::LinuxNativeNotifications>();
        bool windowTurned = false;
        QTimer::singleShot(0, this, [&] { windowTurned = true; });
        bus->hold();
        QCoro::Task<bool> started = plugin->initialize();
        QVERIFY2(bus->isHeld(), "the plug-in waited for the session bus on the window's thread");
        QTRY_VERIFY(windowTurned);
        QVERIFY(bus->isHeld());
        bus->release();
        QCOMPARE(await(std::move(started)), false);
        QCOMPARE(said, QStringList{QStringLiteral("native_notifications: ") + host::LinuxNativeNotifications::noServerText()});
    }

    // The desktop starts its notification server on demand and it dies as it starts (as one with
    // no display does): one plain line, no message of the bus.
    void serverThatDiesAtStartIsSaidPlainly()
    {
        if (qEnvironmentVariableIsEmpty("ORVO_TEST_SERVER_DIES")) QSKIP("needs the bus whose notification server dies");
        auto plugin = std::make_shared<host::LinuxNativeNotifications>();
        QCOMPARE(await(plugin->initialize()), false);
        QCOMPARE(said, QStringList{QStringLiteral("native_notifications: ") + host::LinuxNativeNotifications::noServerText()});
    }

    // A server that the bus starts on demand and that takes its time: the window goes on while it
    // starts, and once it is there the notifications go to it.
    void slowServerIsWaitedForOffTheWindow()
    {
        const QString startFile = qEnvironmentVariable("ORVO_TEST_SERVER_START_FILE");
        if (startFile.isEmpty()) QSKIP("needs the bus whose notification server starts slowly");
        QFile::remove(startFile);
        auto plugin = std::make_shared<host::LinuxNativeNotifications>();
        QCoro::Task<bool> started = plugin->initialize();
        bool windowTurned = false;
        QTimer::singleShot(0, this, [&] { windowTurned = true; });
        QTRY_VERIFY(windowTurned);
        // The server has been asked for and is starting; now it is up.
        QFile file(startFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(await(std::move(started)), true);
        QVERIFY(said.isEmpty());
        QVERIFY(await(plugin->show(QStringLiteral("Hello"), QString(), {})) != 0);
        QFile::remove(startFile);
    }
};

QTEST_GUILESS_MAIN(TestNotificationServerStart)
#include "tst_notification_server_start.moc"
