#pragma once

#include "platform/native_notifications.h"

#include <QPointer>

namespace orvo::host {

class NotificationBusHooks;

// Notifications through the desktop's org.freedesktop.Notifications service on the session bus.
class LinuxNativeNotifications : public platform::NativeNotifications {
    Q_OBJECT
public:
    LinuxNativeNotifications();
    ~LinuxNativeNotifications() override;
    QCoro::Task<bool> initialize() override;
    QCoro::Task<quint32> show(QString title, QString body, QList<Action> actions) override;
    void close(quint32 id) override;

    // The line said once where the desktop has no notification server.
    static QString noServerText();

private:
    void adopt(NotificationBusHooks* hooks);

    // The server's signals and its coming and going, set up once the bus is there (on a worker).
    QPointer<NotificationBusHooks> hooks_;
    bool settingUp_ = false;
};

}  // namespace orvo::host
