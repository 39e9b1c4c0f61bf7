#pragma once

#include "shell/drawer_service.h"

#include <QObject>
#include <QString>

class QWidget;

namespace orvo {

// What the navigation service needs of the router. The router attaches itself while it is shown.
class Navigator {
public:
    virtual ~Navigator() = default;
    // Replaces the current location (nothing is pushed); the redirect applies.
    virtual void go(const QString& location) = 0;
    // Puts a location on top of the current one (back returns to it).
    virtual void push(const QString& location) = 0;
    // Swaps the top location for another without rebuilding what is under it.
    virtual void replace(const QString& location) = 0;
    virtual QString location() const = 0;
    // The widget over which dialogs of code without a screen open.
    virtual QWidget* context() const = 0;
    // The page on top of the stack.
    virtual QWidget* currentPage() const = 0;
    // Returns to the page under the current one; false when there is none.
    virtual bool back() { return false; }
};

// The one way to change the location: screens, drawers, shortcuts and code without a screen of its
// own (notification handling, calendar taps) all go through it, never to the router directly.
// One instance for the run; every call is ignored while no router is shown.
class NavigationService : public QObject {
    Q_OBJECT
public:
    static NavigationService& instance();

    bool hasNavigator() const { return navigator_ != nullptr; }
    Navigator* navigator() const { return navigator_; }
    // The router's view, or null while no router is shown.
    QWidget* context() const;
    // The page on top of the router's stack, or null.
    QWidget* currentPage() const;
    QString currentLocation() const;
    // The current location's path (without query), or the empty text while no router is shown.
    QString currentPath() const;
    // Whether the route table has a row for the location.
    static bool isKnownLocation(const QString& location);

    // Goes to `route` (the current location is replaced, nothing is pushed).
    void navigateTo(const QString& route);
    void push(const QString& route);
    void replace(const QString& route);
    // Returns to the page under the current one; false when there is none (or no router).
    bool back();
    void navigateToBookingDetails(const QString& bookingId);
    void navigateToApprovalsWithBooking(const QString& bookingId);
    void navigateToNotifications();
    void navigateToApprovals();
    // Opens a drawer over `context` (a feature's page reaches the drawers only through here);
    // completes when the drawer closes.
    QCoro::Task<std::optional<QVariant>> openDrawer(QObject* context, DrawerType type, DrawerParams params,
                                                    bool updateUrl = true);

    // The router attaches itself when it is created and detaches when it goes away.
    void attach(Navigator* navigator) { navigator_ = navigator; }
    void detach(Navigator* navigator);

signals:
    // The attached router's location changed.
    void locationChanged(const QString& location);

private:
    using QObject::QObject;
    bool ready() const;

    Navigator* navigator_ = nullptr;
};

}  // namespace orvo
