#pragma once

#include "plugin.h"

#include <QCoro/QCoroTask>

namespace orvo::platform {

// Runtime permissions. Desktops without such a service grant everything; the application then
// uses its built-in layer when no plug-in of this name is registered.
class Permissions : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "permissions";
    enum class Kind { Notification, Microphone, Camera, Storage };
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    virtual QCoro::Task<bool> isGranted(Kind kind) = 0;
    virtual QCoro::Task<bool> request(Kind kind) = 0;
};

}  // namespace orvo::platform
