#include "tray_service.h"

#include "l10n/l10n.h"
#include "platform/plugin_registry.h"
#include "platform/system_tray.h"
#include "platform/window_manager.h"

#include <QCoreApplication>

namespace orvo {

TrayService& TrayService::instance()
{
    static auto* service = new TrayService();
    return *service;
}

bool TrayService::iniciar()
{
    auto* tray = platform::plugin<platform::SystemTray>();
    auto* window = platform::plugin<platform::WindowManager>();
    if (running_) return true;
    if (!tray || !tray->isAvailable() || !tray->show(QStringLiteral(":/orvo/icons/tray.svg"))) {
        if (window) window->setPreventClose(false);
        return false;
    }
    running_ = true;
    rebuildTexts();
    if (window) {
        window->setPreventClose(true);
        connect(window, &platform::WindowManager::closeRequested, this, [window] { window->hide(); });
    }
    connect(tray, &platform::SystemTray::activated, this, [window] {
        if (!window) return;
        window->show();
        window->focus();
    });
    connect(tray, &platform::SystemTray::menuItemClicked, this, [this, tray, window](const QString& key) {
        if (key == QLatin1String("open")) {
            if (window) {
                window->show();
                window->focus();
            }
        } else if (key == QLatin1String("quit")) {
            running_ = false;
            tray->destroy();
            if (window) window->destroy();
            QCoreApplication::quit();
        }
    });
    return true;
}

void TrayService::atualizarNaoLidos(int unread)
{
    unread_ = unread;
    if (running_) rebuildTexts();
}

void TrayService::rebuildTexts()
{
    auto* tray = platform::plugin<platform::SystemTray>();
    if (!tray) return;
    const QString count = unread_ > 99 ? QStringLiteral("99+") : QString::number(unread_);
    tray->setToolTip(unread_ > 0 ? QStringLiteral("Orvo Desk (%1)").arg(count) : QStringLiteral("Orvo Desk"));
    tray->setMenu({{QStringLiteral("open"), L10n::get(QStringLiteral("Open Orvo Desk"))},
                   {QString(), QString()},
                   {QStringLiteral("quit"), L10n::get(QStringLiteral("Quit"))}});
}

}  // namespace orvo
