#include "ui/responsive_helper.h"

#include <QWidget>

namespace orvo {

DeviceType ResponsiveHelper::deviceTypeForWidth(int width)
{
    if (width < kTabletFrom) return DeviceType::mobile;
    if (width < kDesktopFrom) return DeviceType::tablet;
    return DeviceType::desktop;
}

DeviceType ResponsiveHelper::getDeviceType(const QWidget* context)
{
    if (!context) return DeviceType::desktop;
    return deviceTypeForWidth(context->window()->width());
}

QString ResponsiveHelper::toString(DeviceType type)
{
    switch (type) {
    case DeviceType::mobile: return QStringLiteral("DeviceType.mobile");
    case DeviceType::tablet: return QStringLiteral("DeviceType.tablet");
    case DeviceType::desktop: break;
    }
    return QStringLiteral("DeviceType.desktop");
}

}  // namespace orvo
