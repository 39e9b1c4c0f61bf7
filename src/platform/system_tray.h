#pragma once

#include "plugin.h"

#include <QList>

namespace orvo::platform {

// The icon in the system tray with its menu.
class SystemTray : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "system_tray";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    struct MenuItem {
        QString key;      // empty key: a separator
        QString label;
        bool enabled = true;
    };
    // False when this desktop has no tray.
    virtual bool isAvailable() const = 0;
    virtual bool show(const QString& iconPath) = 0;
    virtual void setToolTip(const QString& text) = 0;
    virtual void setMenu(const QList<MenuItem>& items) = 0;
    // Shows a balloon message next to the icon, where the tray supports it.
    virtual bool showMessage(const QString& title, const QString& body) = 0;
    virtual void destroy() = 0;
    virtual bool isVisible() const = 0;

signals:
    void activated();
    void menuItemClicked(const QString& key);
    void messageClicked();
};

}  // namespace orvo::platform
