#pragma once

#include "plugin.h"

namespace orvo::platform {

// Haptic feedback: a selection click and light, medium and heavy impacts. A desktop without a
// haptic device does nothing.
class Haptics : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "haptics";
    enum class Impact { light, medium, heavy };
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    virtual void selectionClick() = 0;
    virtual void impact(Impact strength) = 0;
};

}  // namespace orvo::platform
