#pragma once

#include "core/wire_enum.h"

#include <QString>

class QWidget;

namespace orvo {

enum class DeviceType { mobile, tablet, desktop };

// Text form "DeviceType.mobile", ... through enumTextForm().
template <>
struct WireEnum<DeviceType> {
    static constexpr QLatin1StringView typeName{"DeviceType"};
    static constexpr std::array<QLatin1StringView, 3> names{QLatin1StringView("mobile"), QLatin1StringView("tablet"),
                                                            QLatin1StringView("desktop")};
    static constexpr DeviceType fallback = DeviceType::desktop;
};

// Window width classes: below 600 logical pixels mobile, below 1200 tablet, otherwise desktop.
class ResponsiveHelper {
public:
    static constexpr int kTabletFrom = 600;
    static constexpr int kDesktopFrom = 1200;

    static DeviceType deviceTypeForWidth(int width);
    // The class of the window that holds `context`.
    static DeviceType getDeviceType(const QWidget* context);
    static bool isMobile(const QWidget* context) { return getDeviceType(context) == DeviceType::mobile; }
};

}  // namespace orvo
