#pragma once

#include <QObject>
#include <QCoro/QCoroTask>

namespace orvo {

// The hub of notifications: push registration, the realtime channel and the unread count.
class UnifiedNotificationService : public QObject {
    Q_OBJECT
public:
    static UnifiedNotificationService& instance();

    // Prepares the hub at start; connects nothing.
    QCoro::Task<void> initialize();
    // Starts what a signed-in user needs: realtime channel, notification permission, push token,
    // unread count. Failures are logged, never raised.
    QCoro::Task<void> requestPermissionsAfterLogin();
    // Stops the signed-in services (sign-out, expired session).
    QCoro::Task<void> disconnectWebSocket();

    int unreadCount() const { return unread_; }

signals:
    // The unread count, followed by the bell and the tray.
    void badgeChanged(int unread);

protected:
    void setUnreadCount(int unread);

private:
    using QObject::QObject;
    int unread_ = 0;
};

}  // namespace orvo
