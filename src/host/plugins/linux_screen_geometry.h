#pragma once

#include "platform/screen_geometry.h"

namespace orvo::host {

// Displays through QGuiApplication's screens.
class LinuxScreenGeometry : public platform::ScreenGeometry {
    Q_OBJECT
public:
    QList<QRect> availableAreas() const override;
    QRect pointerScreenArea() const override;
};

}  // namespace orvo::host
