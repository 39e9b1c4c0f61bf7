#pragma once

#include "plugin.h"

#include <QVariantMap>

namespace orvo::platform {

// Facts about this machine: operating system, its version, model, host name.
class DeviceInfo : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "device_info";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    virtual QVariantMap info() const = 0;
};

}  // namespace orvo::platform
