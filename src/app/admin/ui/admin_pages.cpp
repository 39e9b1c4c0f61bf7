/*
 * Hooks the two administration pages into the shell's registry: a factory for each route, a menu
 * entry for each, and a command for the users page alone. The role lists here cover only the menu
 * entries and the command; the routes are registered without one.
 */
#include "admin/ui/admin_pages.h"

#include "admin/ui/audit_log_screen.h"
#include "admin/ui/users_screen.h"
#include "shell/registry.h"

namespace orvo {

using namespace Qt::StringLiterals;

void registerAdminPages(Registry& registry)
{
    // The factory creates the page under the parent it is given, which then owns the widget. The
    // menu entry and the command repeat this path and must change with it.
    registry.addPage(u"/app/users"_s, [](const RouteMatch&, QWidget* parent) { return new UsersScreen(parent); });
    registry.addPage(u"/app/audit"_s, [](const RouteMatch&, QWidget* parent) { return new AuditLogScreen(parent); });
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
                         .keyCap = std::nullopt,
                         .roles = {UserRole::ADMIN, UserRole::MANAGER},
                         .keywords = {u"acesso"_s, u"aprovar usuario"_s, u"people"_s},
                         .order = 8});
}

}  // namespace orvo
