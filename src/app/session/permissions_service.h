#pragma once

#include "platform/permissions.h"

#include <QObject>
#include <QCoro/QCoroTask>

namespace orvo {

// Asks for the device permissions the signed-in application needs. Without a "permissions"
// plug-in (desktops have no runtime permissions) everything counts as granted.
class PermissionsService : public QObject {
    Q_OBJECT
public:
    static PermissionsService& instance();

    // Notification, microphone, camera and storage in turn, each requested only when not granted.
    QCoro::Task<void> requestInitialPermissions();
    // One permission: its state, after a request when it was not granted.
    QCoro::Task<bool> ensure(platform::Permissions::Kind kind);

private:
    using QObject::QObject;
};

}  // namespace orvo
