#include "unified_notification_service.h"

namespace orvo {

UnifiedNotificationService& UnifiedNotificationService::instance()
{
    static auto* service = new UnifiedNotificationService();
    return *service;
}

QCoro::Task<void> UnifiedNotificationService::initialize() { co_return; }

QCoro::Task<void> UnifiedNotificationService::requestPermissionsAfterLogin() { co_return; }

QCoro::Task<void> UnifiedNotificationService::disconnectWebSocket()
{
    setUnreadCount(0);
    co_return;
}

void UnifiedNotificationService::setUnreadCount(int unread)
{
    if (unread == unread_) return;
    unread_ = unread;
    emit badgeChanged(unread_);
}

}  // namespace orvo
