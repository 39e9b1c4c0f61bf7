#pragma once

#include "platform/device_info.h"

namespace orvo::host {

// Facts about this machine from QSysInfo, and its model from the firmware's product name (DMI)
// where the system lets it be read; without it there is no "model".
class LinuxDeviceInfo : public platform::DeviceInfo {
    Q_OBJECT
public:
    static constexpr const char* kProductNamePath = "/sys/class/dmi/id/product_name";
    explicit LinuxDeviceInfo(QString productNamePath = QString::fromLatin1(kProductNamePath));
    QVariantMap info() const override;

private:
    QString productNamePath_;
};

}  // namespace orvo::host
