#pragma once

#include <QVariantMap>
#include <QCoro/QCoroTask>

namespace orvo {

// Describes the application and the machine for a support ticket: "appName", "appVersion",
// "buildNumber", "platform" ("LINUX"), then "model" (only where the machine's model is known),
// "hostName", "osRelease" and "kernelVersion" (or "error" with the failure when the machine's
// details cannot be read).
class DeviceInfoHelper {
public:
    // Fails only when the package information cannot be read.
    static QCoro::Task<QVariantMap> getDeviceInfo();
    // The keys in their order (a QVariantMap sorts its keys).
    static QStringList keyOrder(const QVariantMap& info);
};

}  // namespace orvo
