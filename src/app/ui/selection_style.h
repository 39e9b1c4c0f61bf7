#pragma once

#include <QColor>

namespace orvo {

// The background of a selected card or option: emerald at 12 % in the dark theme, 8 % in the light one.
class SelectionStyle {
public:
    static QColor selectedSurface(bool isDark)
    {
        QColor emerald(0x10, 0xB9, 0x81);
        emerald.setAlphaF(isDark ? 0.12f : 0.08f);
        return emerald;
    }
};

}  // namespace orvo
