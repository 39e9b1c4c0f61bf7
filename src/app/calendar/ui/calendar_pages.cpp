#include "calendar/ui/calendar_pages.h"

#include "shell/registry.h"

namespace orvo {

using namespace Qt::StringLiterals;

void registerCalendarPages(Registry& registry)
{
    registry.addPlaceholder(u"/app/agenda"_s, u"AgendaScreen"_s);
    registry.addMenuItem({.path = u"/app/agenda"_s,
                          .label = u"Agenda"_s,
                          .icon = u"view_timeline"_s,
                          .roles = {UserRole::MANAGER, UserRole::ADMIN},
                          .order = 6});
    registry.addCommand({.label = u"Agenda"_s,
                         .route = u"/app/agenda"_s,
                         .icon = u"view_timeline"_s,
                         .roles = {UserRole::ADMIN, UserRole::MANAGER},
                         .keywords = {u"calendario"_s, u"calendar"_s, u"dia"_s},
                         .order = 7});
}

}  // namespace orvo
