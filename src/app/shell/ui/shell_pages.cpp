#include "shell/ui/shell_pages.h"

#include "shell/registry.h"
#include "shell/ui/drawer_route_page.h"

namespace orvo {

void registerShellPages(Registry& registry)
{
    const QString home = QStringLiteral("/app");
    registry.addPage(QStringLiteral("/app/booking/:id"), [home](const RouteMatch& match, QWidget* parent) {
        const DrawerParams params{{QStringLiteral("bookingId"), match.param(QStringLiteral("id"))}};
        return new DrawerRouteScreen(DrawerType::bookingDetails, params, home, parent);
    });
    registry.addPage(QStringLiteral("/app/notifications"), [home](const RouteMatch&, QWidget* parent) {
        return new DrawerRouteScreen(DrawerType::notifications, DrawerParams{}, home, parent);
    });
}

}  // namespace orvo
