#pragma once

#include "plugin.h"

namespace orvo::platform {

// Keeps the display from sleeping (kiosk and TV modes).
class KeepAwake : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "keep_awake";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    virtual bool setEnabled(bool on) = 0;
    virtual bool isEnabled() const = 0;
};

}  // namespace orvo::platform
