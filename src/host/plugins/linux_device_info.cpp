#include "linux_device_info.h"

#include <QSysInfo>

namespace orvo::host {

QVariantMap LinuxDeviceInfo::info() const
{
    return {{QStringLiteral("platform"), QStringLiteral("LINUX")},
            {QStringLiteral("os"), QSysInfo::productType()},
            {QStringLiteral("osVersion"), QSysInfo::productVersion()},
            {QStringLiteral("prettyName"), QSysInfo::prettyProductName()},
            {QStringLiteral("kernel"), QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion()},
            {QStringLiteral("architecture"), QSysInfo::currentCpuArchitecture()},
            {QStringLiteral("hostName"), QSysInfo::machineHostName()},
            {QStringLiteral("model"), QSysInfo::prettyProductName()}};
}

}  // namespace orvo::host
