#include "notifications/unified_notification_service.h"

#include "notifications/notifications_api.h"
#include "core/l10n/l10n.h"
#include "core/api_service.h"
#include "notifications/fcm_service.h"
#include "notifications/local_notification_service.h"
#include "notifications/realtime_service.h"
#include "core/fire_and_forget.h"
#include "core/json_fields.h"

#include <QDebug>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// An integer JSON value, or none for anything else.
std::optional<int> integerIn(const QJsonValue& value)
{
    const std::optional<qint64> n = json::wholeNumber(value, 0, 1'000'000'000);
    if (!n) return std::nullopt;
    return int(*n);
}

// A text field: none when absent or null; an error when present with another type.
std::optional<QString> textField(const QJsonObject& data, const char* key)
{
    const QJsonValue value = data.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) return std::nullopt;
    if (!value.isString()) throw std::invalid_argument(key);
    return value.toString();
}

}  // namespace

UnifiedNotificationService& UnifiedNotificationService::instance()
{
    static auto* service = new UnifiedNotificationService();
    return *service;
}

QCoro::Task<void> UnifiedNotificationService::initialize()
{
    if (initialized_) co_return;
    try {
        co_await LocalNotificationService::instance().initialize();
    } catch (const std::exception& e) {
        qInfo().noquote() << "[Notifications] native notifications failed to start:" << e.what();
        co_return;
    }
    if (initialized_) co_return;
    auto& realtime = RealtimeService::instance();
    realtime.setNotificationCallback([this](const QJsonObject& data) { onLiveNotification(data); });
    realtime.setConnectedCallback([this] { fireAndForget(refreshUnreadCount(), u"[Notifications]"_s); });
    realtime.setDisconnectedCallback([] {});
    initialized_ = true;
}

AuthProvider::SessionServices UnifiedNotificationService::sessionServices()
{
    AuthProvider::SessionServices services;
    services.start = []() -> QCoro::Task<void> { co_await instance().requestPermissionsAfterLogin(); };
    services.stop = []() -> QCoro::Task<void> { co_await instance().disconnectWebSocket(); };
    return services;
}

QCoro::Task<bool> UnifiedNotificationService::requestPermissionsAfterLogin()
{
    try {
        fireAndForget(RealtimeService::instance().connect(), u"[Realtime]"_s);
        const bool permitted = co_await LocalNotificationService::instance().requestPermissions();
        pushTaken_ = true;
        fireAndForget(FCMService::instance().initialize(), u"[Push]"_s);
        fireAndForget(refreshUnreadCount(), u"[Notifications]"_s);
        co_return permitted;
    } catch (const std::exception& e) {
        qInfo().noquote() << "[Notifications] signed-in services failed to start:" << e.what();
    }
    co_return false;
}

QCoro::Task<void> UnifiedNotificationService::refreshUnreadCount()
{
    const quint64 asked = ++countAsked_;
    try {
        const QJsonObject reply = co_await notifications_api::getNotifications(ApiService::instance(), 1, 0, false);
        if (asked <= countSettled_) co_return;  // settled since it was asked
        QJsonValue value = reply.value(QLatin1String("unreadCount"));
        if (value.isUndefined() || value.isNull()) value = reply.value(QLatin1String("total"));
        int count = 0;
        if (!value.isUndefined() && !value.isNull()) {
            const std::optional<int> parsed = integerIn(value);
            if (!parsed) co_return;  // not an integer: the count stays as it was
            count = *parsed;
        }
        countSettled_ = asked;
        setUnreadCount(count);
    } catch (const std::exception& e) {
        qDebug().noquote() << "[Notifications] unread count not refreshed:" << e.what();
    }
}

QCoro::Task<void> UnifiedNotificationService::markAsRead(QString id)
{
    std::exception_ptr failure;
    try {
        co_await notifications_api::markNotificationAsRead(ApiService::instance(), id);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await refreshUnreadCount();
        std::rethrow_exception(failure);
    }
    countSettled_ = countAsked_;
    if (unread_ > 0) setUnreadCount(unread_ - 1);
    fireAndForget(refreshUnreadCount(), u"[Notifications]"_s);
}

QCoro::Task<void> UnifiedNotificationService::markAllAsRead()
{
    std::exception_ptr failure;
    try {
        co_await notifications_api::markAllNotificationsAsRead(ApiService::instance());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await refreshUnreadCount();
        std::rethrow_exception(failure);
    }
    countSettled_ = countAsked_;
    setUnreadCount(0);
    fireAndForget(refreshUnreadCount(), u"[Notifications]"_s);
}

void UnifiedNotificationService::noteDeleted(bool wasUnread)
{
    countSettled_ = countAsked_;
    if (wasUnread && unread_ > 0) setUnreadCount(unread_ - 1);
    fireAndForget(refreshUnreadCount(), u"[Notifications]"_s);
}

QCoro::Task<void> UnifiedNotificationService::disconnectWebSocket()
{
    countSettled_ = countAsked_;
    try {
        co_await RealtimeService::instance().disconnect();
    } catch (const std::exception& e) {
        qInfo().noquote() << "[Realtime] stop failed:" << e.what();
    }
    if (pushTaken_) {
        try {
            co_await FCMService::instance().dispose();
        } catch (const std::exception& e) {
            qInfo().noquote() << "[Push] stop failed:" << e.what();
        }
    }
    // Anything counted while stopping belongs to the session that ended.
    countSettled_ = countAsked_;
    setUnreadCount(0);
}

void UnifiedNotificationService::onLiveNotification(const QJsonObject& data)
{
    emit notificationReceived(data);
    fireAndForget(showNative(data), u"[Notifications]"_s);
    setUnreadCount(unread_ + 1);
}

QCoro::Task<void> UnifiedNotificationService::showNative(QJsonObject data)
{
    std::optional<QString> bookingId;
    QString title;
    QString body;
    QJsonObject payload;
    try {
        title = textField(data, "title").value_or(orvo::tr(u"New Notification"_s));
        body = textField(data, "message").value_or(QString());
        const std::optional<QString> type = textField(data, "type");
        bookingId = textField(data, "bookingId");

        QJsonObject extra;
        const QJsonValue metadata = data.value(QLatin1String("metadata"));
        if (metadata.isObject())
            extra = metadata.toObject();
        else if (!metadata.isUndefined() && !metadata.isNull())
            throw std::invalid_argument("metadata");
        const QJsonValue actionUrl = data.value(QLatin1String("actionUrl"));
        if (!actionUrl.isUndefined() && !actionUrl.isNull()) extra.insert(u"path"_s, actionUrl);
        const QJsonValue forRole = data.value(QLatin1String("forRole"));
        if (!forRole.isUndefined() && !forRole.isNull()) extra.insert(u"forRole"_s, forRole);

        if (type) payload.insert(u"type"_s, *type);
        for (auto it = extra.constBegin(); it != extra.constEnd(); ++it) payload.insert(it.key(), it.value());
    } catch (const std::exception& e) {
        qDebug().noquote() << "[Notifications] live notification not shown natively:" << e.what();
        co_return;
    }
    co_await LocalNotificationService::instance().showGenericNotification(bookingId, title, body, payload);
}

void UnifiedNotificationService::setUnreadCount(int unread)
{
    if (unread == unread_) return;
    unread_ = unread;
    emit badgeChanged(unread_);
}

void UnifiedNotificationService::resetForTesting()
{
    unread_ = 0;
    initialized_ = false;
    pushTaken_ = false;
    countSettled_ = countAsked_;
}

}  // namespace orvo
