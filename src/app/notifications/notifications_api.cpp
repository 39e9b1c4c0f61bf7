/*
 * Builds the request for each inbox or push registration operation and hands it to the ApiService
 * that the caller supplies. No state is kept between calls and no failure is caught here, so an
 * exception from the service reaches whoever awaits the task.
 */
#include "notifications/notifications_api.h"

#include "core/api_service.h"
#include "core/url_encoding.h"

namespace orvo::notifications_api {

using namespace Qt::StringLiterals;

QCoro::Task<QJsonObject> getNotifications(ApiService& api, int limit, int offset, std::optional<bool> isRead)
{
    QueryString query;
    query.addIf(u"isRead"_s, isRead).add(u"limit"_s, limit).add(u"offset"_s, offset);
    return api.get(u"/api/notifications"_s + query.toString());
}

QCoro::Task<QJsonObject> markAllNotificationsAsRead(ApiService& api)
{
    return api.post(u"/api/notifications/mark-all-read"_s, JsonBody());
}

QCoro::Task<QJsonObject> markNotificationAsRead(ApiService& api, QString notificationId)
{
    return api.sendWithMemoryCookie("PATCH", u"/api/notifications/"_s + pathSegment(notificationId) + u"/read"_s,
                                    std::nullopt);
}

QCoro::Task<QJsonObject> deleteNotification(ApiService& api, QString notificationId)
{
    return api.del(u"/api/notifications/"_s + pathSegment(notificationId));
}

// Unlike its neighbours, which pass on the service's own task, this is a coroutine: it waits for
// the request to end and drops the reply, leaving the caller only completion or an exception.
QCoro::Task<void> registerFCMToken(ApiService& api, QString token, QJsonValue deviceInfo)
{
    JsonBody body;
    body.insert(QString::fromUtf8("token"), token);
    body.insert(QString::fromUtf8("deviceInfo"), deviceInfo);
    co_await api.post(QString::fromUtf8("/api/fcm/register"), std::move(body));
}

}  // namespace orvo::notifications_api
