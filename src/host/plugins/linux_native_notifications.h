#pragma once

#include "platform/native_notifications.h"

class QDBusConnection;
class QDBusServiceWatcher;

namespace orvo::host {

// Notifications through the desktop's org.freedesktop.Notifications service on the session bus.
class LinuxNativeNotifications : public platform::NativeNotifications {
    Q_OBJECT
public:
    LinuxNativeNotifications();
    QCoro::Task<bool> initialize() override;
    QCoro::Task<quint32> show(QString title, QString body, QList<Action> actions) override;
    void close(quint32 id) override;

private slots:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

private:
    void watchService(const QDBusConnection& bus);

    bool connected_ = false;
    QDBusServiceWatcher* watcher_ = nullptr;
};

}  // namespace orvo::host
