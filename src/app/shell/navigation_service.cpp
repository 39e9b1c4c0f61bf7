#include "shell/navigation_service.h"

#include "core/url_encoding.h"

namespace orvo {

NavigationService& NavigationService::instance()
{
    static auto* service = new NavigationService();
    return *service;
}

QWidget* NavigationService::context() const { return navigator_ ? navigator_->context() : nullptr; }

QString NavigationService::currentLocation() const { return navigator_ ? navigator_->location() : QString(); }

void NavigationService::detach(Navigator* navigator)
{
    if (navigator_ == navigator) navigator_ = nullptr;
}

void NavigationService::navigateTo(const QString& route)
{
    if (navigator_ && navigator_->context()) navigator_->go(route);
}

void NavigationService::push(const QString& route)
{
    if (navigator_ && navigator_->context()) navigator_->push(route);
}

void NavigationService::replace(const QString& route)
{
    if (navigator_ && navigator_->context()) navigator_->replace(route);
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

}  // namespace orvo
