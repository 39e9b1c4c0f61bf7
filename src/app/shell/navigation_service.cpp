/*
 * Forwards navigation to the attached router and drawers to DrawerService, so callers hold
 * neither. The router pointer is not owned: it must be detached before the router dies. Calls that
 * change the location are dropped, not queued, until a router with a context is attached; the
 * getters then answer null or empty text.
 */
#include "shell/navigation_service.h"

#include "core/url_encoding.h"
#include "shell/route_table.h"

namespace orvo {

NavigationService& NavigationService::instance()
{
    // Allocated once and never deleted, so it stays usable while other statics are destroyed at
    // exit.
    static auto* service = new NavigationService();
    return *service;
}

// An attached router without a context widget does not count as ready.
bool NavigationService::ready() const { return navigator_ && navigator_->context(); }

QWidget* NavigationService::context() const { return navigator_ ? navigator_->context() : nullptr; }

QWidget* NavigationService::currentPage() const { return navigator_ ? navigator_->currentPage() : nullptr; }

QString NavigationService::currentLocation() const { return navigator_ ? navigator_->location() : QString(); }

QString NavigationService::currentPath() const
{
    return navigator_ ? RouteTable::pathOf(navigator_->location()) : QString();
}

// A match with an empty pattern means that no row fits.
bool NavigationService::isKnownLocation(const QString& location) { return !RouteTable::match(location).pattern.isEmpty(); }

void NavigationService::detach(Navigator* navigator)
{
    // Only the attached router can detach itself; when a new one has attached before the old one
    // goes away, the new one stays.
    if (navigator_ == navigator) navigator_ = nullptr;
}

void NavigationService::navigateTo(const QString& route)
{
    if (ready()) navigator_->go(route);
}

void NavigationService::push(const QString& route)
{
    if (ready()) navigator_->push(route);
}

void NavigationService::replace(const QString& route)
{
    if (ready()) navigator_->replace(route);
}

// Ids travel as query components, so an id holding "&" or "#" cannot add keys to the location.
void NavigationService::navigateToBookingDetails(const QString& bookingId)
{
    navigateTo(QStringLiteral("/app/my-bookings") + QueryString().add(QStringLiteral("bookingId"), bookingId).toString());
}

void NavigationService::navigateToApprovalsWithBooking(const QString& bookingId)
{
    navigateTo(QStringLiteral("/app/pending") + QueryString().add(QStringLiteral("bookingId"), bookingId).toString());
}

void NavigationService::navigateToNotifications() { navigateTo(QStringLiteral("/app/notifications")); }

void NavigationService::navigateToApprovals() { navigateTo(QStringLiteral("/app/pending")); }

QCoro::Task<std::optional<QVariant>> NavigationService::openDrawer(QObject* context, DrawerType type, DrawerParams params,
                                                                   bool updateUrl)
{
    // Passes on the service's own task, so results and exceptions reach the caller unchanged.
    return DrawerService::instance().openDrawer(context, type, std::move(params), updateUrl);
}

bool NavigationService::back() { return navigator_ && navigator_->back(); }

}  // namespace orvo
