/*
 * Opens panels through the host and keeps the location in step with them. openDrawer records the
 * drawer, writes its address, waits in the host's show and then undoes both; closeDrawer merely
 * pops the panel, which lets that waiting coroutine finish. The list of open drawers is shared by
 * all these calls: it stops duplicates and decides whether closing restores the address beneath or
 * goes to a base route. Without a host, nothing opens.
 */
#include "shell/drawer_service.h"

#include "core/url_encoding.h"

#include <QDebug>
#include <algorithm>

namespace orvo {

DrawerService& DrawerService::instance()
{
    static DrawerService service;
    return service;
}

std::optional<DrawerService::OpenDrawer> DrawerService::newest() const
{
    if (open_.isEmpty()) return std::nullopt;
    return open_.last();
}

QString DrawerService::pathOf(const QString& location)
{
    const qsizetype q = location.indexOf(QLatin1Char('?'));
    return q < 0 ? location : location.left(q);
}

std::optional<QString> DrawerService::targetOf(DrawerType type, const DrawerParams& params)
{
    // A missing key gives nullopt, while a key with empty text still counts as an identifier.
    auto value = [&params](const char* key) -> std::optional<QString> {
        const auto it = params.constFind(QString::fromLatin1(key));
        if (it == params.constEnd()) return std::nullopt;
        return *it;
    };
    switch (type) {
    case DrawerType::bookingDetails: return value("bookingId");
    case DrawerType::ticket: return value("ticketId");
    case DrawerType::roomBookingDetails: return value("roomBookingId");
    case DrawerType::notifications:
    case DrawerType::createBooking: return std::nullopt;
    }
    return std::nullopt;
}

// Booking and room booking drawers put their id on the page beneath, so they need a previous
// route; tickets and notifications have addresses of their own. The route must come without a
// query, since "?" is appended as is: from "/app/my-bookings", booking 7 gives
// "/app/my-bookings?bookingId=7".
std::optional<QString> DrawerService::buildUrlForDrawer(DrawerType type, const DrawerParams& params,
                                                         const std::optional<QString>& previousRoute)
{
    const std::optional<QString> id = targetOf(type, params);
    switch (type) {
    case DrawerType::bookingDetails:
        if (!id || !previousRoute || previousRoute->isEmpty()) return std::nullopt;
        return *previousRoute + QStringLiteral("?bookingId=") + queryComponent(*id);
    case DrawerType::roomBookingDetails:
        if (!id || !previousRoute || previousRoute->isEmpty()) return std::nullopt;
        return *previousRoute + QStringLiteral("?roomBookingId=") + queryComponent(*id);
    case DrawerType::notifications: return QStringLiteral("/app/notifications");
    case DrawerType::ticket:
        if (!id) return std::nullopt;
        return QStringLiteral("/app/support/") + pathSegment(*id);
    case DrawerType::createBooking: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> DrawerService::baseRouteAfterClose(DrawerType type, const std::optional<QString>& previousRoute)
{
    if (previousRoute && !previousRoute->isEmpty()) {
        // A drawer opened from a drawer's own address ("/app/booking/9") returns to the home of
        // the role, not into a booking flow that nobody asked for.
        if (previousRoute->startsWith(QLatin1String("/app/booking/"))) return QStringLiteral("/app");
        return pathOf(*previousRoute);
    }
    // With no previous route, the drawer's type picks a fitting page.
    switch (type) {
    case DrawerType::bookingDetails:
    case DrawerType::notifications: return QStringLiteral("/app");
    case DrawerType::ticket: return QStringLiteral("/app/support");
    case DrawerType::createBooking:
    case DrawerType::roomBookingDetails: return std::nullopt;
    }
    return std::nullopt;
}

bool DrawerService::isOpen(DrawerType type, const std::optional<QString>& target) const
{
    // Two absent targets compare equal, so a second notifications or createBooking drawer counts
    // as already open.
    for (const OpenDrawer& d : open_)
        if (d.type == type && targetOf(d.type, d.params) == target) return true;
    return false;
}

// Completes with the value the panel was closed with, or with nullopt at once when the same drawer
// is already open or there is no host or context. With updateUrl false the location is left alone
// both on opening and on closing.
QCoro::Task<std::optional<QVariant>> DrawerService::openDrawer(QObject* context, DrawerType type, DrawerParams params,
                                                               bool updateUrl)
{
    // A page that opens its drawer from a query the service just wrote gets no second drawer.
    if (isOpen(type, targetOf(type, params))) co_return std::nullopt;
    Host* host = host_;
    if (!host || !context) co_return std::nullopt;
    // The context may be destroyed while the drawer is shown; the guard then turns null and the
    // location is not touched.
    QPointer<QObject> guard(context);

    OpenDrawer drawer;
    drawer.id = nextId_++;
    drawer.type = type;
    drawer.params = params;
    // Both must be read before the address is rewritten below, or the way back would lead to the
    // drawer itself.
    drawer.previousLocation = host->currentLocation(context);
    drawer.previousRoute = pathOf(drawer.previousLocation);
    drawer.updateUrl = updateUrl;
    // Recorded before the location changes, because the page may react to the new query by opening
    // this same drawer, and isOpen must already find it.
    open_.append(drawer);
    const int id = drawer.id;

    if (updateUrl) {
        if (const auto url = buildUrlForDrawer(type, params, drawer.previousRoute)) host->replaceLocation(context, *url);
    }

    // A failure is held back so that the drawer is forgotten first; otherwise its stale entry
    // would block opening it again.
    std::optional<QVariant> result;
    std::exception_ptr failure;
    try {
        result = co_await host->show(context, type, params);
    } catch (...) {
        failure = std::current_exception();
    }
    // Forget this drawer only; any drawer beneath it is still open.
    open_.removeIf([id](const OpenDrawer& d) { return d.id == id; });
    if (failure) std::rethrow_exception(failure);

    // A host swapped during the wait gets no navigation meant for the old one.
    if (updateUrl && guard && host_ == host) {
        // This drawer has already been removed, so only others count, and only those that write
        // addresses.
        const bool drawerBeneath = std::any_of(open_.cbegin(), open_.cend(), [](const OpenDrawer& d) { return d.updateUrl; });
        if (drawerBeneath) {
            // The drawer beneath is still open: put its address back.
            host->replaceLocation(guard, drawer.previousLocation);
        } else if (const auto base = baseRouteAfterClose(type, drawer.previousRoute)) {
            host->goTo(guard, *base);
        }
    }
    co_return result;
}

void DrawerService::closeDrawer(QObject* context)
{
    // The waiting openDrawer forgets this drawer and returns to its previous place.
    if (host_) host_->popPanelOf(context);
}

}  // namespace orvo
