#include "bookings/ui/bookings_pages.h"

#include "shell/registry.h"

namespace orvo {

using namespace Qt::StringLiterals;

void registerBookingsPages(Registry& registry)
{
    registry.addPlaceholder(u"/app/my-bookings"_s, u"MyBookingsScreen"_s);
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
                         .keywords = {u"agenda"_s, u"reservas"_s, u"bookings"_s},
                         .order = 2});
}

}  // namespace orvo
