/*
 * Fills the registry with the shell's warm-up steps and its two drawer addresses, each shown by a
 * DrawerRouteScreen that is given /app as its home.
 */
#include "shell/ui/shell_pages.h"

#include "session/auth_provider.h"
#include "shell/registry.h"
#include "shell/ui/app_layout.h"
#include "shell/ui/drawer_route_page.h"

namespace orvo {

void registerShellPages(Registry& registry)
{
    // While the start waits for the backend, the faces of the first page are opened.
    for (std::function<void()>& step : AppLayout::warmUpSteps()) registry.addWarmUp(std::move(step));
    // The lambda reads the registry when it is called, so warm-ups added after this point are
    // included.
    AuthProvider::setWarmUpWhileWaiting([] { return Registry::instance().warmUps(); });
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
