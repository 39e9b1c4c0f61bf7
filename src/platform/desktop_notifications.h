/*
 * Abstract interface with one synchronous call that takes a title and a body and answers with a
 * bool; implementations supply the delivery.
 */
#pragma once

#include "plugin.h"

namespace orvo::platform {

// Plain notifications without actions.
class DesktopNotifications : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "desktop_notifications";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    virtual bool notify(const QString& title, const QString& body) = 0;
};

}  // namespace orvo::platform
