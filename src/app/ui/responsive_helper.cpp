/*
 * Sorts windows by size: 599 wide is mobile, 600 tablet, 1200 desktop. The window around a widget
 * is measured, not the widget itself. A null widget counts as desktop, yet never as roomy.
 */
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

bool ResponsiveHelper::isRoomy(const QWidget* context)
{
    const QWidget* window = context ? context->window() : nullptr;
    return window && window->width() >= kTabletFrom && window->height() >= kRoomyHeightFrom;
}

}  // namespace orvo
