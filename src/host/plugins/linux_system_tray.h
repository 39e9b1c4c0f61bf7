#pragma once

#include "platform/system_tray.h"

class QSystemTrayIcon;
class QMenu;

namespace orvo::host {

// The icon in the desktop's system tray (StatusNotifierItem or XEmbed, as Qt finds it).
class LinuxSystemTray : public platform::SystemTray {
    Q_OBJECT
public:
    ~LinuxSystemTray() override;
    bool isAvailable() const override;
    bool show(const QString& iconPath) override;
    void setToolTip(const QString& text) override;
    void setMenu(const QList<MenuItem>& items) override;
    bool showMessage(const QString& title, const QString& body) override;
    void destroy() override;
    bool isVisible() const override;

private:
    QSystemTrayIcon* icon_ = nullptr;
    QMenu* menu_ = nullptr;
};

}  // namespace orvo::host
