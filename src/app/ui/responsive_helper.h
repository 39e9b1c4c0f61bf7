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

// The window sizes at which layouts change, in logical pixels: the one set of breakpoints. No
// widget compares a window's size with a number of its own.
// Width classes: below kTabletFrom mobile, below kDesktopFrom tablet, otherwise desktop.
class ResponsiveHelper {
public:
    // The dashboards' chart cards show their colour legends from here.
    static constexpr int kChartLegendsFrom = 520;
    // Panels open as centred dialogs from here; below, as bottom sheets (mobile).
    static constexpr int kTabletFrom = 600;
    // The signed-in layout has its sidebar from here; below, a bottom bar.
    static constexpr int kSidebarFrom = 768;
    // The sign-in page shows its brand panel beside the form from here.
    static constexpr int kBrandPanelFrom = 980;
    // Pages with two lists show them side by side from here (the own bookings).
    static constexpr int kTwoListsFrom = 1024;
    static constexpr int kDesktopFrom = 1200;
    // A window at least kTabletFrom wide and this tall has room for open sections in side sheets.
    static constexpr int kRoomyHeightFrom = 700;

    static DeviceType deviceTypeForWidth(int width);
    // The class of the window that holds `context`.
    static DeviceType getDeviceType(const QWidget* context);
    static bool isMobile(const QWidget* context) { return getDeviceType(context) == DeviceType::mobile; }
    // The window that holds `context` is at least kTabletFrom wide and kRoomyHeightFrom tall.
    static bool isRoomy(const QWidget* context);
};

}  // namespace orvo
