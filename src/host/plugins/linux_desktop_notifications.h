#pragma once

#include "platform/desktop_notifications.h"

namespace orvo::host {

// Plain notifications through org.freedesktop.Notifications.
class LinuxDesktopNotifications : public platform::DesktopNotifications {
    Q_OBJECT
public:
    bool notify(const QString& title, const QString& body) override;
};

}  // namespace orvo::host
