#pragma once

#include <QObject>
#include <QPointer>
#include <QCoro/QCoroTask>

class QPushButton;
class QTimer;
class QWidget;

namespace orvo {

class AuthProvider;
class Router;

// The way back or out of the full-window pages (the watch, the TV wall and the kiosk), which have
// no header: Esc, Alt+Left and Backspace go back (to the page before, else the role's home), and
// a small button at the foot of the page says so and does the same. An account whose home is one
// of these pages (the kiosk) has nothing to go back to: the same keys, the button and a press held
// for two seconds anywhere ask whether to sign out, and sign out only with that account's password
// (the backend checks it). The button steps aside when nobody has touched
// the screen for a few seconds (it would sit over the page's foot on a wall), and comes back with
// the next move of the mouse, key or press.
class WayOut : public QObject {
    Q_OBJECT
public:
    static constexpr int kHoldMs = 2000;
    static constexpr int kRestMs = 6000;

    WayOut(Router* router, AuthProvider* auth);

    // Whether `path` is a full-window page that gets a way out.
    static bool isFullWindow(const QString& path);
    // Whether the signed-in account's home is a full-window page (a way out signs out).
    bool leavesBySigningOut() const;
    // The hold time (tests use a short one).
    void setHoldMs(int ms);
    // How long the button stays after the last touch (tests use a short one).
    void setRestMs(int ms);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pageShown(QWidget* page);
    void leave();
    static QCoro::Task<void> askToSignOut(QPointer<WayOut> self, QPointer<QWidget> page, QPointer<AuthProvider> auth);
    bool applies() const;
    void reveal();

    QPointer<Router> router_;
    QPointer<AuthProvider> auth_;
    QPointer<QWidget> page_;
    QPointer<QPushButton> button_;
    QTimer* hold_;
    QTimer* rest_;
    bool asking_ = false;
};

}  // namespace orvo
