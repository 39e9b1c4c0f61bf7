#pragma once

#include "plugin.h"

#include <QList>
#include <QPair>
#include <QCoro/QCoroTask>

namespace orvo::platform {

// Notifications of the desktop with action buttons.
class NativeNotifications : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "native_notifications";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    struct Action {
        QString key;
        QString label;
    };
    // True when a notification service answered.
    virtual QCoro::Task<bool> initialize() = 0;
    // Shows a notification; returns the id the service gave it, 0 when nothing was shown.
    virtual QCoro::Task<quint32> show(QString title, QString body, QList<Action> actions) = 0;
    virtual void close(quint32 id) = 0;

signals:
    // `action` is "default" for a click on the notification itself.
    void actionInvoked(quint32 id, const QString& action);
    void closed(quint32 id);
    // The notification service appeared or vanished.
    void serviceAvailabilityChanged(bool available);
};

}  // namespace orvo::platform
