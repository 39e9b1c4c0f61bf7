#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

namespace orvo {

class ApiService;

// The notification inbox and the push registration.
// Each call sends one request through `api`: values placed into a path are encoded as one path
// segment, query values as query components; replies are the mapped JSON objects.
namespace notifications_api {

// "notifications", "unreadCount" (else "total").
QCoro::Task<QJsonObject> getNotifications(ApiService& api, int limit, int offset,
                                          std::optional<bool> isRead = std::nullopt);
QCoro::Task<QJsonObject> markAllNotificationsAsRead(ApiService& api);
// Sends the cookie in memory only (ApiService::sendWithMemoryCookie).
QCoro::Task<QJsonObject> markNotificationAsRead(ApiService& api, QString notificationId);
QCoro::Task<QJsonObject> deleteNotification(ApiService& api, QString notificationId);
QCoro::Task<void> registerFCMToken(ApiService& api, QString token, QJsonValue deviceInfo);

}  // namespace notifications_api
}  // namespace orvo
