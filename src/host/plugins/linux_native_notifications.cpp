#include "linux_native_notifications.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusServiceWatcher>
#include <QCoro/QCoroDBus>

namespace {
const QString kService = QString::fromUtf8("org.freedesktop.Notifications");
const QString kPath = QString::fromUtf8("/org/freedesktop/Notifications");
const QString kInterface = QString::fromUtf8("org.freedesktop.Notifications");
}  // namespace

namespace orvo::host {

LinuxNativeNotifications::LinuxNativeNotifications() = default;

// The service is watched from the first initialisation on: only then does anyone ask whether it is
// there. Watching earlier would wait for the session bus while the window is still being shown.
void LinuxNativeNotifications::watchService(const QDBusConnection& bus)
{
    if (watcher_) return;
    watcher_ = new QDBusServiceWatcher(kService, bus, QDBusServiceWatcher::WatchForRegistration |
                                                          QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher_, &QDBusServiceWatcher::serviceRegistered, this, [this] { emit serviceAvailabilityChanged(true); });
    connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this, [this] { emit serviceAvailabilityChanged(false); });
}

QCoro::Task<bool> LinuxNativeNotifications::initialize()
{
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        reportFailure(QStringLiteral("no session bus: ") + bus.lastError().message());
        co_return false;
    }
    watchService(bus);
    if (!connected_) {
        bus.connect(kService, kPath, kInterface, QString::fromUtf8("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
        bus.connect(kService, kPath, kInterface, QString::fromUtf8("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
        connected_ = true;
    }
    const QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QString::fromUtf8("GetServerInformation"));
    const QDBusMessage reply = co_await bus.asyncCall(call, 3000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        reportFailure(QStringLiteral("no notification server: ") + reply.errorMessage());
        co_return false;
    }
    co_return true;
}

QCoro::Task<quint32> LinuxNativeNotifications::show(QString title, QString body, QList<Action> actions)
{
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) co_return quint32(0);
    QStringList flatActions;
    for (const Action& a : actions) flatActions << a.key << a.label;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QString::fromUtf8("Notify"));
    call << QString::fromUtf8("Orvo Desk") << quint32(0) << QString::fromUtf8("orvo-desk") << title << body << flatActions
         << QVariantMap{{QString::fromUtf8("desktop-entry"), QString::fromUtf8("orvo-desk")}} << qint32(-1);
    const QDBusMessage reply = co_await bus.asyncCall(call, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        reportFailure(QStringLiteral("the notification was not shown: ") + reply.errorMessage());
        co_return quint32(0);
    }
    co_return reply.arguments().constFirst().toUInt();
}

void LinuxNativeNotifications::close(quint32 id)
{
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QString::fromUtf8("CloseNotification"));
    call << id;
    bus.asyncCall(call);
}

void LinuxNativeNotifications::onActionInvoked(uint id, const QString& action) { emit actionInvoked(id, action); }

void LinuxNativeNotifications::onClosed(uint id, uint) { emit closed(id); }

}  // namespace orvo::host
