#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

namespace orvo {

// The icon in the system tray: the unread count in its tooltip and menu, a way back to the window
// and the way out. While the icon is up, closing the main window only hides it; without a tray,
// closing the window quits. The tooltip and menu follow the unread count and the language.
class TrayService : public QObject {
    Q_OBJECT
public:
    static TrayService& instance();

    static constexpr const char* kIconPath = ":/orvo/icons/tray.svg";

    // Shows the icon once per run; false when this desktop has no tray (the window then closes
    // normally).
    bool start();
    // Receives every unread count of the hub.
    void refreshUnread(int count);
    // Shows the main window and gives it the focus.
    void showWindow();
    // A request to close the main window while the icon is up: hides it.
    void onWindowClose();

    bool isRunning() const { return started_; }
    int unread() const { return unread_; }

    // The tooltip for a count: "Orvo Desk", then " — " and the count's text when there is one.
    static QString trayTooltip(int count);

    // Test seams: ending the program, and a clean state.
    static void setQuitHandlerForTesting(std::function<void()> quit);
    void resetForTesting();

private:
    using QObject::QObject;
    void updateHint();
    void buildMenu();
    void signOutNow();
    void onMenuItem(const QString& key);
    void disconnectAll();

    bool started_ = false;
    int unread_ = 0;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace orvo
