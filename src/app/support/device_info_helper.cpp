/*
 * Gathers a flat map about the application and its machine in two stages that fail differently.
 * Package details come first, outside the try block, so a failure there reaches the awaiting
 * caller and no map is returned. Machine details come second, and a failure there is turned into
 * an entry of the map, which is still returned with what it held by then.
 */
#include "support/device_info_helper.h"

#include "platform/device_info.h"
#include "platform/package_info.h"
#include "platform/plugin_registry.h"
#include "core/api_errors.h"

#include <QSysInfo>

namespace orvo {

QCoro::Task<QVariantMap> DeviceInfoHelper::getDeviceInfo()
{
    auto* package = platform::plugin<platform::PackageInfo>();
    if (!package) throw platform::PlatformException(QString::fromUtf8("package information unavailable"));
    const platform::PackageDetails details = package->details();
    QVariantMap info;
    info.insert(QString::fromUtf8("appName"), details.appName);
    info.insert(QString::fromUtf8("appVersion"), details.version);
    info.insert(QString::fromUtf8("buildNumber"), details.buildNumber);
    info.insert(QString::fromUtf8("platform"), QString::fromUtf8("LINUX"));
    try {
        // A missing plugin is thrown here just to be caught below, so it ends as "error" text
        // beside the four application entries, the same way as a failure inside info().
        auto* device = platform::plugin<platform::DeviceInfo>();
        if (!device) throw platform::PlatformException(QString::fromUtf8("device information unavailable"));
        const QVariantMap machine = device->info();
        // The machine's model only where the system knows it.
        if (const QString model = machine.value(QString::fromUtf8("model")).toString(); !model.isEmpty())
            info.insert(QString::fromUtf8("model"), model);
        info.insert(QString::fromUtf8("hostName"), machine.value(QString::fromUtf8("hostName")).toString());
        info.insert(QString::fromUtf8("osRelease"), machine.value(QString::fromUtf8("prettyName")).toString());
        info.insert(QString::fromUtf8("kernelVersion"), QSysInfo::kernelVersion());
    } catch (const std::exception& e) {
        info.insert(QString::fromUtf8("error"), errorText(e));
    }
    co_return info;
}

QStringList DeviceInfoHelper::keyOrder(const QVariantMap& info)
{
    // This list is a filter as well as an order: a key that is not named here is left out of the
    // result. A new entry in getDeviceInfo has to be added here too, or callers walking this order
    // never see it.
    static const QStringList order{QStringLiteral("appName"),  QStringLiteral("appVersion"),
                                   QStringLiteral("buildNumber"), QStringLiteral("platform"),
                                   QStringLiteral("model"),    QStringLiteral("hostName"),
                                   QStringLiteral("osRelease"), QStringLiteral("kernelVersion"),
                                   QStringLiteral("error")};
    QStringList keys;
    for (const QString& key : order)
        if (info.contains(key)) keys.append(key);
    return keys;
}

}  // namespace orvo
