#pragma once

#include <QList>
#include <QObject>
#include <QVariantMap>
#include <QCoro/QCoroTask>

namespace orvo {

// Push messaging of the signed-in session: asks for permission, registers this device's token with
// the backend and keeps it current, and opens the target of a message the user opens. Messages that
// arrive while the application is in front are ignored: the realtime channel brings the same news.
// On a desktop without a push service the permission is refused and nothing is registered.
class FCMService : public QObject {
    Q_OBJECT
public:
    static FCMService& instance();

    // Once per signed-in session; a refused permission leaves it for the next sign-in. Never fails.
    QCoro::Task<void> initialize();
    // Stops push messaging for this device: subscriptions cancelled, token deleted.
    QCoro::Task<void> dispose();
    // Asks the push service to forget this device's token; failures are ignored.
    QCoro::Task<void> deleteToken();

    bool isInitialized() const { return initialized_; }
    // The device text sent with the token: names this platform.
    static QString deviceInfo();
    // Where a push message leads ("path", else the ticket, else the booking, else the inbox).
    static QString targetOf(const QVariantMap& data);

    // Test seam.
    void resetForTesting();

private:
    using QObject::QObject;
    QCoro::Task<void> registerToken(QString token);
    void openMessage(const QVariantMap& data);
    void cancelSubscriptions();

    bool initialized_ = false;
    bool initializing_ = false;
    quint64 generation_ = 0;
    QList<QMetaObject::Connection> subscriptions_;
};

}  // namespace orvo
