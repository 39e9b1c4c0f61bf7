#pragma once

#include <QString>

class QWidget;

namespace orvo {

enum class DeviceType { mobile, tablet, desktop };

// Window width classes: below 600 logical pixels mobile, below 1200 tablet, otherwise desktop.
class ResponsiveHelper {
public:
    static constexpr int kTabletFrom = 600;
    static constexpr int kDesktopFrom = 1200;

    static DeviceType deviceTypeForWidth(int width);
    // The class of the window that holds `context`.
    static DeviceType getDeviceType(const QWidget* context);
    static bool isMobile(const QWidget* context) { return getDeviceType(context) == DeviceType::mobile; }
    // "DeviceType.mobile", ...
    static QString toString(DeviceType type);
};

}  // namespace orvo
