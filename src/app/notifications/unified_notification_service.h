#pragma once

#include "session/auth_provider.h"

#include <QJsonObject>
#include <QObject>
#include <QCoro/QCoroTask>

namespace orvo {

// The hub of notifications: it starts and stops the realtime channel and push messaging with the
// signed-in session, owns the unread count, turns every live notification into an inbox entry
// (notificationReceived), a native notification and a higher count, and passes the inbox's read
// marks to the backend.
class UnifiedNotificationService : public QObject {
    Q_OBJECT
public:
    static UnifiedNotificationService& instance();

    // What follows the session (AuthProvider::addSessionServices): after a sign-in the hub starts
    // (requestPermissionsAfterLogin), at sign-out it stops (disconnectWebSocket).
    static AuthProvider::SessionServices sessionServices();

    // Prepares native notifications and fills the realtime channel's callbacks, once per run; a
    // failed preparation is tried again by the next call. Connects nothing.
    QCoro::Task<void> initialize();
    // Starts what a signed-in user needs: realtime channel, notification permission, push token,
    // unread count. Returns whether native notifications are permitted; never fails.
    QCoro::Task<bool> requestPermissionsAfterLogin();
    // Asks the backend for the unread count; emits badgeChanged when it changed. An answer older
    // than the count shown (a later answer, a read mark, a deletion, a stop) is dropped. Never fails.
    QCoro::Task<void> refreshUnreadCount();
    // Marks one notification / all notifications read. On failure the count is refreshed from the
    // backend first, then the failure is raised.
    QCoro::Task<void> markAsRead(QString id);
    QCoro::Task<void> markAllAsRead();
    // A notification was deleted on the backend: one unread less when it was unread, then the
    // count is refreshed.
    void noteDeleted(bool wasUnread);
    // Stops the signed-in services (sign-out, expired session): channel, push, count 0.
    QCoro::Task<void> disconnectWebSocket();

    int unreadCount() const { return unread_; }
    bool isInitialized() const { return initialized_; }

    // Test seam: forgets the count, the flags and the push service.
    void resetForTesting();

signals:
    // The unread count, followed by the bell and the tray.
    void badgeChanged(int unread);
    // A notification that arrived live (the keys of an AppNotification); an open inbox adds it.
    void notificationReceived(const QJsonObject& notification);

protected:
    void setUnreadCount(int unread);

private:
    using QObject::QObject;
    void onLiveNotification(const QJsonObject& data);
    QCoro::Task<void> showNative(QJsonObject data);

    int unread_ = 0;
    bool initialized_ = false;
    bool pushTaken_ = false;
    // Requests for the count are numbered. An answer counts unless the count was settled after the
    // request was made: by the answer to a later request, a read mark, a deletion or a stop. So a
    // slow answer never undoes what came after it.
    quint64 countAsked_ = 0;
    quint64 countSettled_ = 0;
};

}  // namespace orvo
