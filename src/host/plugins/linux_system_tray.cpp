/*
 * Shows a tray icon with a menu and passes clicks on either of them, and on messages, to the
 * client as signals. show() has to come first: the icon is made there, and until then, or after
 * destroy(), the tooltip, menu and message calls do nothing.
 */
#include "linux_system_tray.h"

#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace orvo::host {

LinuxSystemTray::~LinuxSystemTray() { destroy(); }

bool LinuxSystemTray::isAvailable() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool LinuxSystemTray::show(const QString& iconPath)
{
    if (!isAvailable()) {
        reportFailure(QStringLiteral("the desktop shows no tray"));
        return false;
    }
    if (!icon_) {
        icon_ = new QSystemTrayIcon(QIcon(iconPath));
        connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            // A right click (Context) opens the menu and is not reported as an activation.
            if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) emit activated();
        });
        connect(icon_, &QSystemTrayIcon::messageClicked, this, &LinuxSystemTray::messageClicked);
    }
    icon_->show();
    return true;
}

void LinuxSystemTray::setToolTip(const QString& text)
{
    if (icon_) icon_->setToolTip(text);
}

void LinuxSystemTray::setMenu(const QList<MenuItem>& items)
{
    if (!icon_) return;
    if (!menu_) {
        menu_ = new QMenu();
        icon_->setContextMenu(menu_);
    }
    // Clearing deletes the old actions and their connections with them, so setting a menu again
    // does not report one click twice.
    menu_->clear();
    for (const MenuItem& item : items) {
        // An item without a key stands for a separator.
        if (item.key.isEmpty()) {
            menu_->addSeparator();
            continue;
        }
        QAction* action = menu_->addAction(item.label);
        action->setEnabled(item.enabled);
        // The lambda outlives the caller's list, so it holds its own copy of the key.
        const QString key = item.key;
        connect(action, &QAction::triggered, this, [this, key] { emit menuItemClicked(key); });
    }
}

bool LinuxSystemTray::showMessage(const QString& title, const QString& body)
{
    if (!icon_ || !QSystemTrayIcon::supportsMessages()) return false;
    icon_->showMessage(title, body);
    return true;
}

void LinuxSystemTray::destroy()
{
    delete icon_;
    icon_ = nullptr;
    // setContextMenu left the menu's ownership here. The icon goes first, so it never refers to a
    // deleted menu; the nulls make a second destroy() harmless.
    delete menu_;
    menu_ = nullptr;
}

bool LinuxSystemTray::isVisible() const { return icon_ && icon_->isVisible(); }

}  // namespace orvo::host
