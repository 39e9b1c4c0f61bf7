/*
 * Hooks the bookings into the shell through its registry: a route that builds the list page, the
 * body of a drawer, two menu entries and a keyboard command. The entries and the command all lead
 * to the page's route, while the drawer is built from an id.
 */
#include "bookings/ui/bookings_pages.h"

#include "bookings/ui/booking_details_screen.h"
#include "bookings/ui/my_bookings_screen.h"
#include "shell/registry.h"

namespace orvo {

using namespace Qt::StringLiterals;

void registerBookingsPages(Registry& registry)
{
    // Either id may be absent from the query. The screen takes both as optionals and opens the
    // matching drawer itself after it is built.
    registry.addPage(u"/app/my-bookings"_s, [](const RouteMatch& match, QWidget* parent) -> QWidget* {
        return new MyBookingsScreen(match.queryValue(u"bookingId"_s), match.queryValue(u"roomBookingId"_s), parent);
    });
    registry.addDrawer(DrawerType::bookingDetails,
                       [](const QString& id, QScrollArea* controller, std::function<void()> close, QWidget* parent) {
                           return new BookingDetailsScreen(id, controller, std::move(close), parent);
                       });
    // Two entries share one route because the place in the menu depends on the role: order 3 for
    // users, order 5 for managers and administrators.
    registry.addMenuItem({.path = u"/app/my-bookings"_s,
                          .label = u"My Bookings"_s,
                          .icon = u"event_note"_s,
                          .roles = {UserRole::USER},
                          .order = 3});
    registry.addMenuItem({.path = u"/app/my-bookings"_s,
                          .label = u"My Bookings"_s,
                          .icon = u"event_note"_s,
                          .roles = {UserRole::MANAGER, UserRole::ADMIN},
                          .order = 5});
    registry.addCommand({.label = u"My Bookings"_s,
                         .route = u"/app/my-bookings"_s,
                         .icon = u"event_note"_s,
                         .keyCap = ctrlKey(Qt::Key_B),
                         .roles = {},  // every role
                         .keywords = {u"agenda"_s, u"reservas"_s, u"bookings"_s},
                         .order = 2});
}

}  // namespace orvo
