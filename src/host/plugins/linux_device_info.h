#pragma once

#include "platform/device_info.h"

namespace orvo::host {

// Facts about this machine from QSysInfo.
class LinuxDeviceInfo : public platform::DeviceInfo {
    Q_OBJECT
public:
    QVariantMap info() const override;
};

}  // namespace orvo::host
