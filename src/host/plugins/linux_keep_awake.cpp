/*
 * Asks the desktop's screen saver to stay off and later releases that request. The cookie it
 * answers with links the two calls: nonzero means a request is held, so repeating the same setting
 * sends nothing.
 */
#include "linux_keep_awake.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>

namespace orvo::host {

namespace {
QDBusMessage screenSaverCall(const QString& method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}
}  // namespace

bool LinuxKeepAwake::setEnabled(bool on)
{
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        reportFailure(QStringLiteral("no session bus: ") + bus.lastError().message());
        return false;
    }
    if (on && cookie_ == 0) {
        QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
        call << QStringLiteral("Orvo Desk") << QStringLiteral("Display mode");
        // Waits for the reply, at most 2000 ms, because the cookie is needed to release the
        // request. On failure it stays 0, so a later call can try again.
        const QDBusReply<quint32> reply = bus.call(call, QDBus::Block, 2000);
        if (!reply.isValid()) {
            reportFailure(QStringLiteral("the screen saver refused to stay off: ") + reply.error().message());
            return false;
        }
        cookie_ = reply.value();
    } else if (!on && cookie_ != 0) {
        QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
        call << cookie_;
        // No answer is awaited: the request counts as released once this is sent.
        bus.call(call, QDBus::NoBlock);
        cookie_ = 0;
    }
    return true;
}

}  // namespace orvo::host
