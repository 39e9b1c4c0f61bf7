#include "notifications/ui/notifications_pages.h"

#include "core/fire_and_forget.h"
#include "notifications/ui/notification_bell.h"
#include "notifications/ui/notifications_drawer.h"
#include "notifications/unified_notification_service.h"
#include "shell/registry.h"

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// The hub starts with the first signed-in frame of the run; a failure leaves the frame working
// without it, and nothing is shown.
void startHubOnce()
{
    UnifiedNotificationService& hub = UnifiedNotificationService::instance();
    if (hub.isInitialized()) return;
    fireAndForget(
        [](UnifiedNotificationService& service) -> QCoro::Task<void> {
            try {
                co_await service.initialize();
            } catch (...) {
            }
        }(hub),
        u"[Notifications] start"_s);
}

}  // namespace

void registerNotificationsPages(Registry& registry)
{
    registry.addHeaderWidget([](QWidget* parent) -> QWidget* {
        startHubOnce();
        return new NotificationBell(parent);
    });
    registry.addDrawer(DrawerType::notifications,
                       [](const QString&, QScrollArea* controller, std::function<void()> close, QWidget* parent) {
                           return new NotificationsDrawer(controller, parent, std::move(close));
                       });
    registry.addCommand({.label = u"Notifications"_s,
                         .route = u"/app/notifications"_s,
                         .icon = u"notifications_none"_s,
                         .keyCap = ctrlKey(Qt::Key_I),
                         .roles = {},  // every role
                         .keywords = {u"alertas"_s, u"inbox"_s, u"caixa"_s},
                         .order = 3});
}

}  // namespace orvo
