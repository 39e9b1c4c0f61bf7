#include "shell/ui/drawer_route_page.h"

#include "shell/navigation_service.h"
#include "core/fire_and_forget.h"
#include "ui/style.h"

#include <QPointer>
#include <QTimer>
#include <QCoro/QCoroTimer>

namespace orvo {

DrawerRouteScreen::DrawerRouteScreen(DrawerType type, DrawerParams params, QString returnPath, QWidget* parent)
    : QWidget(parent), type_(type), params_(std::move(params)), returnPath_(std::move(returnPath))
{
    setObjectName(QStringLiteral("drawerRouteScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#drawerRouteScreen { background: %1; }")
                      .arg(ShellStyle::css(ShellStyle::tokens().appBarBackground)));
}

void DrawerRouteScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (started_) return;
    started_ = true;
    // At the end of the current turn: leave for the home page, then open the drawer over it.
    QPointer<DrawerRouteScreen> self(this);
    const DrawerType type = type_;
    const DrawerParams params = params_;
    const QString returnPath = returnPath_;
    QTimer::singleShot(0, qApp, [self, type, params, returnPath] {
        if (!self) return;
        fireAndForget(openOverHome(type, params, returnPath), QStringLiteral("[DrawerRoute] open"));
    });
}

QCoro::Task<void> DrawerRouteScreen::openOverHome(DrawerType type, DrawerParams params, QString returnPath)
{
    NavigationService& navigation = NavigationService::instance();
    if (!navigation.hasNavigator()) co_return;
    navigation.navigateTo(returnPath);
    // The drawer opens over the page the router now shows (this page has left by then), so it
    // does not depend on how long the leaving page stays on screen.
    QTimer delay;
    delay.setSingleShot(true);
    delay.start(kOpenDelayMs);
    co_await delay;
    QWidget* context = navigation.currentPage() ? navigation.currentPage() : navigation.context();
    if (!context) co_return;
    co_await DrawerService::instance().openDrawer(context, type, params, false);
}

}  // namespace orvo
