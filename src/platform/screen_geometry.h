#pragma once

#include "plugin.h"

#include <QList>
#include <QRect>

namespace orvo::platform {

// The displays and where the pointer is.
class ScreenGeometry : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "screen_geometry";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    virtual QList<QRect> availableAreas() const = 0;
    // Visible area of the display under the pointer, or of the primary display.
    virtual QRect pointerScreenArea() const = 0;
};

}  // namespace orvo::platform
