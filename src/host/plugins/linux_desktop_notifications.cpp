/*
 * Sends a notification over the session bus without waiting for the server's reply.
 */
#include "linux_desktop_notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace orvo::host {

bool LinuxDesktopNotifications::notify(const QString& title, const QString& body)
{
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                                       QStringLiteral("/org/freedesktop/Notifications"),
                                                       QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // Order and integer types must match Notify's signature. The 0 replaces no earlier
    // notification, and -1 leaves the display time to the server.
    call << QStringLiteral("Orvo Desk") << quint32(0) << QStringLiteral("orvo-desk") << title << body << QStringList{}
         << QVariantMap{} << qint32(-1);
    // True means the message was queued, not that it was shown.
    return bus.send(call);
}

}  // namespace orvo::host
