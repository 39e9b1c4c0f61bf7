#include "linux_native_notifications.h"

#include "platform/worker_pool.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusServiceWatcher>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <QCoro/QCoroDBus>
#include <QCoro/QCoroFuture>

#include <memory>

namespace {
const QString kService = QString::fromUtf8("org.freedesktop.Notifications");
const QString kPath = QString::fromUtf8("/org/freedesktop/Notifications");
const QString kInterface = QString::fromUtf8("org.freedesktop.Notifications");
}  // namespace

namespace orvo::host {

// What listens to the notification server: its ActionInvoked and NotificationClosed signals and
// the watch on its name. Made on a worker, where waiting for the session bus holds nobody (the
// first use of the bus waits for its connection, and routing a signal from a named service waits
// for the bus to say who owns that name), then handed to the window's thread.
class NotificationBusHooks : public QObject {
    Q_OBJECT
public:
    // On a worker. Null (with `error` set) when there is no session bus.
    static NotificationBusHooks* make(QThread* home, QString* error)
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            *error = bus.lastError().message();
            return nullptr;
        }
        auto* hooks = new NotificationBusHooks();
        auto* watcher = new QDBusServiceWatcher(kService, bus, QDBusServiceWatcher::WatchForRegistration |
                                                                   QDBusServiceWatcher::WatchForUnregistration, hooks);
        connect(watcher, &QDBusServiceWatcher::serviceRegistered, hooks, [hooks] { emit hooks->availabilityChanged(true); });
        connect(watcher, &QDBusServiceWatcher::serviceUnregistered, hooks, [hooks] { emit hooks->availabilityChanged(false); });
        bus.connect(kService, kPath, kInterface, QString::fromUtf8("ActionInvoked"), hooks, SLOT(onActionInvoked(uint, QString)));
        bus.connect(kService, kPath, kInterface, QString::fromUtf8("NotificationClosed"), hooks, SLOT(onClosed(uint, uint)));
        hooks->moveToThread(home);
        return hooks;
    }

signals:
    void actionInvoked(quint32 id, const QString& action);
    void closed(quint32 id);
    void availabilityChanged(bool available);

private slots:
    void onActionInvoked(uint id, const QString& action) { emit actionInvoked(id, action); }
    void onClosed(uint id, uint) { emit closed(id); }
};

namespace {

struct SetUp {
    NotificationBusHooks* hooks = nullptr;
    QString error;
};

// Sets the hooks up on a worker; the window's thread only waits for the answer as an event.
QFuture<SetUp> setUpOffThread()
{
    auto promise = std::make_shared<QPromise<SetUp>>();
    QFuture<SetUp> done = promise->future();
    promise->start();
    QThread* home = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : QThread::currentThread();
    platform::workerPool().start([promise, home] {
        SetUp result;
        result.hooks = NotificationBusHooks::make(home, &result.error);
        promise->addResult(result);
        promise->finish();
    });
    return done;
}

}  // namespace

LinuxNativeNotifications::LinuxNativeNotifications() = default;

LinuxNativeNotifications::~LinuxNativeNotifications() { delete hooks_.data(); }

QString LinuxNativeNotifications::noServerText()
{
    return QStringLiteral("no notification server on this desktop; desktop notifications are off");
}

void LinuxNativeNotifications::adopt(NotificationBusHooks* hooks)
{
    hooks_ = hooks;
    hooks->setParent(this);
    connect(hooks, &NotificationBusHooks::actionInvoked, this, &LinuxNativeNotifications::actionInvoked);
    connect(hooks, &NotificationBusHooks::closed, this, &LinuxNativeNotifications::closed);
    connect(hooks, &NotificationBusHooks::availabilityChanged, this, &LinuxNativeNotifications::serviceAvailabilityChanged);
}

QCoro::Task<bool> LinuxNativeNotifications::initialize()
{
    QPointer<LinuxNativeNotifications> self(this);
    if (!hooks_ && !settingUp_) {
        settingUp_ = true;
        const SetUp setUp = co_await setUpOffThread();
        if (!self) {
            delete setUp.hooks;
            co_return false;
        }
        settingUp_ = false;
        if (!setUp.hooks) {
            reportFailure(QStringLiteral("no session bus: ") + setUp.error);
            co_return false;
        }
        adopt(setUp.hooks);
    }
    if (!hooks_) co_return false;  // another call is still setting up; it reports the outcome
    // A server that the desktop starts on demand may take seconds: the answer is awaited (the
    // bus's own time-out), and a server that appears later is heard through the watch.
    const QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QString::fromUtf8("GetServerInformation"));
    const QDBusMessage reply = co_await QDBusConnection::sessionBus().asyncCall(call);
    if (!self) co_return false;
    if (reply.type() != QDBusMessage::ReplyMessage) {
        reportFailure(noServerText());
        co_return false;
    }
    co_return true;
}

QCoro::Task<quint32> LinuxNativeNotifications::show(QString title, QString body, QList<Action> actions)
{
    // Only once the bus is set up (initialize): the bus's first use waits for its connection.
    if (!hooks_) co_return quint32(0);
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) co_return quint32(0);
    QStringList flatActions;
    for (const Action& a : actions) flatActions << a.key << a.label;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QString::fromUtf8("Notify"));
    call << QString::fromUtf8("Orvo Desk") << quint32(0) << QString::fromUtf8("orvo-desk") << title << body << flatActions
         << QVariantMap{{QString::fromUtf8("desktop-entry"), QString::fromUtf8("orvo-desk")}} << qint32(-1);
    QPointer<LinuxNativeNotifications> self(this);
    const QDBusMessage reply = co_await bus.asyncCall(call, 5000);
    if (!self) co_return quint32(0);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        reportFailure(QStringLiteral("the notification was not shown: ") + reply.errorMessage());
        co_return quint32(0);
    }
    co_return reply.arguments().constFirst().toUInt();
}

void LinuxNativeNotifications::close(quint32 id)
{
    if (!hooks_) return;
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QString::fromUtf8("CloseNotification"));
    call << id;
    bus.asyncCall(call);
}

}  // namespace orvo::host

#include "linux_native_notifications.moc"
