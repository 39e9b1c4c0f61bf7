#pragma once

#include "platform/haptics.h"

namespace orvo::host {

// Linux desktops have no haptic device to drive: every call does nothing.
class LinuxHaptics : public platform::Haptics {
    Q_OBJECT
public:
    void selectionClick() override {}
    void impact(Impact) override {}
};

}  // namespace orvo::host
