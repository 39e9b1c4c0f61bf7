#pragma once

#include "platform/keep_awake.h"

namespace orvo::host {

// Keeps the screen on through org.freedesktop.ScreenSaver's Inhibit.
class LinuxKeepAwake : public platform::KeepAwake {
    Q_OBJECT
public:
    bool setEnabled(bool on) override;
    bool isEnabled() const override { return cookie_ != 0; }

private:
    quint32 cookie_ = 0;
};

}  // namespace orvo::host
