/*
 * Hooks the dashboard into the shell by handing the registry a page factory, a menu entry and a
 * command. The three meet only in the path "/app/dashboard", so a changed path has to change in
 * all three calls.
 */
#include "dashboard/ui/dashboard_pages.h"

#include "dashboard/ui/dashboard_screen.h"
#include "shell/registry.h"

namespace orvo {

using namespace Qt::StringLiterals;

void registerDashboardPages(Registry& registry)
{
    // The factory runs per request for the page; the new screen belongs to the parent passed in.
    registry.addPage(u"/app/dashboard"_s, [](const RouteMatch&, QWidget* parent) { return new DashboardScreen(parent); });
    registry.addMenuItem({.path = u"/app/dashboard"_s,
                          .label = u"Dashboard"_s,
                          .icon = u"dashboard"_s,
                          .roles = {UserRole::MANAGER, UserRole::ADMIN},
                          .order = 1});
    registry.addCommand({.label = u"Dashboard"_s,
                         .route = u"/app/dashboard"_s,
                         .icon = u"dashboard"_s,
                         .keyCap = ctrlKey(Qt::Key_D),
                         .roles = {UserRole::ADMIN, UserRole::MANAGER},
                         .keywords = {u"metricas"_s, u"numeros"_s, u"metrics"_s},
                         .order = 6});
}

}  // namespace orvo
