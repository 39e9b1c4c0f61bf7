/*
 * Runs the tray icon and decides what closing the main window does, through two platform plug-ins
 * looked up at each use. start() connects their signals; afterwards a new count or a language
 * change rebuilds tooltip and menu from unread_. Menu clicks come back as keys to onMenuItem,
 * which shows the window or ends the program. The connections are kept in connections_ so that a
 * failed start, quitting and a reset can undo them.
 */
#include "notifications/tray_service.h"

#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "platform/plugin_registry.h"
#include "platform/system_tray.h"
#include "platform/window_manager.h"
#include "core/l10n/locale_provider.h"

#include <QCoreApplication>
#include <QDebug>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

std::function<void()>& quitHandler()
{
    static std::function<void()> quit = [] { QCoreApplication::quit(); };
    return quit;
}

QString countText(int count) { return count >= 100 ? u"99+"_s : LocalFormat::number(count); }

// "1 new notification", or "%s new notifications" with the count (99+ from 100 on).
QString newNotificationsText(int count)
{
    if (count == 1) return orvo::tr(u"1 new notification"_s);
    return orvo::trArgs(u"%s new notifications"_s, {countText(count)});
}

}  // namespace

TrayService& TrayService::instance()
{
    static auto* service = new TrayService();
    return *service;
}

QString TrayService::trayTooltip(int count)
{
    const QString product = u"Orvo Desk"_s;
    // Zero and negative counts show the name alone; in English, 1 gives "Orvo Desk — 1 new
    // notification" and 120 gives "Orvo Desk — 99+ new notifications".
    if (count < 1) return product;
    return product + u" — "_s + newNotificationsText(count);
}

bool TrayService::start()
{
    if (started_) return true;
    started_ = true;
    auto* tray = platform::plugin<platform::SystemTray>();
    auto* window = platform::plugin<platform::WindowManager>();
    if (window) {
        connections_ << QObject::connect(window, &platform::WindowManager::closeRequested, this, &TrayService::onWindowClose);
        window->setPreventClose(true);
    }
    QString failure;
    // The order matters: each test relies on the one before it, and show(), the only step with a
    // visible effect, runs last.
    if (!tray)
        failure = u"no tray plug-in"_s;
    else if (!tray->isAvailable())
        failure = u"this desktop has no system tray"_s;
    else if (!tray->show(QString::fromLatin1(kIconPath)))
        failure = u"the tray icon could not be shown"_s;
    if (!failure.isEmpty()) {
        qDebug().noquote() << "[Tray] not available: " + failure;
        // Clearing the flag lets a later start() try again. Preventing the close is undone as
        // well; otherwise the window would refuse to close with no icon to offer another way out.
        started_ = false;
        disconnectAll();
        if (window) window->setPreventClose(false);
        return false;
    }
    connections_ << QObject::connect(tray, &platform::SystemTray::activated, this, &TrayService::showWindow);
    connections_ << QObject::connect(tray, &platform::SystemTray::menuItemClicked, this, &TrayService::onMenuItem);
    // The texts are translated when they are built, so a language change has to build them again.
    connections_ << QObject::connect(&LocaleProvider::instance(), &LocaleProvider::changed, this, [this] {
        updateHint();
        buildMenu();
    });
    updateHint();
    buildMenu();
    return true;
}

void TrayService::refreshUnread(int count)
{
    // A count that arrives while the icon is not up is dropped, not remembered; an unchanged one
    // saves the rebuild.
    if (!started_ || count == unread_) return;
    unread_ = count;
    updateHint();
    buildMenu();
}

void TrayService::showWindow()
{
    if (auto* window = platform::plugin<platform::WindowManager>()) {
        window->show();
        window->focus();
    }
}

void TrayService::onWindowClose()
{
    if (auto* window = platform::plugin<platform::WindowManager>()) window->hide();
}

void TrayService::updateHint()
{
    if (auto* tray = platform::plugin<platform::SystemTray>()) tray->setToolTip(trayTooltip(unread_));
}

void TrayService::buildMenu()
{
    auto* tray = platform::plugin<platform::SystemTray>();
    if (!tray) return;
    QList<platform::SystemTray::MenuItem> items;
    items.append({u"abrir"_s, orvo::tr(u"Open Orvo Desk"_s)});
    if (unread_ > 0) items.append({u"avisos"_s, newNotificationsText(unread_)});
    items.append({QString(), QString()});
    items.append({u"sair"_s, orvo::tr(u"Quit"_s)});
    tray->setMenu(items);
}

void TrayService::onMenuItem(const QString& key)
{
    // Entries are told apart by fixed keys, not by their translated labels, so the language has no
    // influence here. Any other key does nothing.
    if (key == QLatin1String("abrir") || key == QLatin1String("avisos"))
        showWindow();
    else if (key == QLatin1String("sair"))
        signOutNow();
}

// Despite its name this ends the program and touches no login state. The signals are disconnected
// and the close prevention lifted before the window is destroyed, so that its closing is not
// caught and turned into hiding again.
void TrayService::signOutNow()
{
    auto* tray = platform::plugin<platform::SystemTray>();
    auto* window = platform::plugin<platform::WindowManager>();
    started_ = false;
    disconnectAll();
    if (window) window->setPreventClose(false);
    if (tray) tray->destroy();
    if (window) window->destroy();
    // The window was hidden: its closing alone may not end the event loop.
    if (quitHandler()) quitHandler()();
}

void TrayService::disconnectAll()
{
    for (const auto& c : std::as_const(connections_)) QObject::disconnect(c);
    connections_.clear();
}

void TrayService::setQuitHandlerForTesting(std::function<void()> quit)
{
    // An empty function restores the default, so the stored handler is not left empty by this
    // call.
    quitHandler() = quit ? std::move(quit) : [] { QCoreApplication::quit(); };
}

// Resets only this object's own state: the icon, the window's close prevention and a replaced quit
// handler stay as they are.
void TrayService::resetForTesting()
{
    disconnectAll();
    started_ = false;
    unread_ = 0;
}

}  // namespace orvo
