#include "admin/ui/admin_pages.h"

#include "shell/registry.h"

namespace orvo {

using namespace Qt::StringLiterals;

void registerAdminPages(Registry& registry)
{
    registry.addPlaceholder(u"/app/users"_s, u"UsersScreen"_s);
    registry.addPlaceholder(u"/app/audit"_s, u"ActivityLogsScreen"_s);
    registry.addMenuItem({.path = u"/app/users"_s,
                          .label = u"Users"_s,
                          .icon = u"group"_s,
                          .roles = {UserRole::MANAGER, UserRole::ADMIN},
                          .order = 7});
    registry.addMenuItem(
        {.path = u"/app/audit"_s, .label = u"Audit"_s, .icon = u"history"_s, .roles = {UserRole::ADMIN}, .order = 8});
    registry.addCommand({.label = u"Users"_s,
                         .route = u"/app/users"_s,
                         .icon = u"people"_s,
                         .roles = {UserRole::ADMIN, UserRole::MANAGER},
                         .keywords = {u"acesso"_s, u"aprovar usuario"_s, u"people"_s},
                         .order = 8});
}

}  // namespace orvo
