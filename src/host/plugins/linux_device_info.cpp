/*
 * Collects facts about the machine into a map, adding the model read from a file. The file is read
 * anew on each info() call.
 */
#include "linux_device_info.h"

#include <QFile>
#include <QSysInfo>

namespace orvo::host {

namespace {

// The firmware's product name: one short line of text; nothing when it cannot be read or is blank.
QString productName(const QString& path)
{
    // At most 256 bytes are read. simplified() drops the closing line break and joins runs of
    // white space, so "Model  X\n" becomes "Model X"; unprintable characters go next, and the
    // result is cut to 120.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString name = QString::fromUtf8(file.read(256)).simplified();
    name.removeIf([](QChar c) { return !c.isPrint(); });
    return name.left(120);
}

}  // namespace

// The path is a parameter, so another file can stand in for the firmware's.
LinuxDeviceInfo::LinuxDeviceInfo(QString productNamePath) : productNamePath_(std::move(productNamePath)) {}

QVariantMap LinuxDeviceInfo::info() const
{
    QVariantMap info{{QStringLiteral("platform"), QStringLiteral("LINUX")},
                     {QStringLiteral("os"), QSysInfo::productType()},
                     {QStringLiteral("osVersion"), QSysInfo::productVersion()},
                     {QStringLiteral("prettyName"), QSysInfo::prettyProductName()},
                     {QStringLiteral("kernel"), QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion()},
                     {QStringLiteral("architecture"), QSysInfo::currentCpuArchitecture()},
                     {QStringLiteral("hostName"), QSysInfo::machineHostName()}};
    if (const QString model = productName(productNamePath_); !model.isEmpty()) info.insert(QStringLiteral("model"), model);
    return info;
}

}  // namespace orvo::host
