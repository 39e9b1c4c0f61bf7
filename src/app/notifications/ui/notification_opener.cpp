#include "notifications/ui/notification_opener.h"

#include "session/app_context.h"
#include "session/auth_provider.h"
#include "shell/navigation_service.h"
#include "notifications/notification_target.h"
#include "core/url_encoding.h"
#include "ui/adaptive_panel.h"
#include "ui/toast_notification.h"

#include <QDebug>
#include <QPointer>
#include <QWidget>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// Opening a notification as the running application sees it.
class AppNotificationHost : public NotificationHost {
public:
    AuthProvider* signedInAuth() override
    {
        if (!NavigationService::instance().hasNavigator()) return nullptr;
        AuthProvider* auth = AppContext::auth();
        return auth && auth->isSignedIn() ? auth : nullptr;
    }
    bool isKnownRoute(const QString& location) override { return NavigationService::isKnownLocation(location); }
    void navigateTo(const QString& location) override { NavigationService::instance().navigateTo(location); }
    void showInfoToast(const QString& text, int durationMs) override
    {
        if (QWidget* context = NavigationService::instance().context())
            ToastNotification::show(context, text, ToastType::info, durationMs);
    }
};

AppNotificationHost appHost;
const bool installed = [] {
    if (!notificationHost()) setNotificationHost(&appHost);
    return true;
}();

}  // namespace

std::optional<QString> navigateByLegacyMap(const AppNotification& n)
{
    QString screen;
    if (n.metadata) {
        const QJsonValue value = n.metadata->value(u"screen"_s);
        if (!value.isUndefined() && !value.isNull() && !value.isString()) return std::nullopt;
        screen = value.toString().trimmed();
    }
    const QString booking = n.bookingId.value_or(QString());
    const bool hasBooking = !booking.isEmpty();
    if (screen == QLatin1String("approvals"))
        return hasBooking ? u"/app/pending?bookingId="_s + queryComponent(booking) : u"/app/pending"_s;
    if (screen == QLatin1String("area_queue")) return u"/app/my-area"_s;
    if (screen == QLatin1String("schedule")) return u"/app/schedule"_s;
    return hasBooking ? u"/app/my-bookings?bookingId="_s + queryComponent(booking) : u"/app/notifications"_s;
}

QCoro::Task<void> openNotification(QWidget* contextIn, AppNotification notification, std::function<void()> closeInbox)
{
    QPointer<QWidget> context(contextIn);
    co_await switchRoleIfNeeded(AppContext::auth(), notification.forRole);
    if (!context) co_return;
    // The inbox as a sheet or a drawer goes away before the target shows.
    if (closeInbox)
        closeInbox();
    else
        closePanel(context);

    std::optional<QString> location;
    const QString actionUrl = notification.actionUrl.value_or(QString());
    if (actionUrl.trimmed().isEmpty()) {
        location = navigateByLegacyMap(notification);
    } else {
        location = normalize(actionUrl);
        if (*location == QLatin1String("/app/notifications")) co_return;
    }
    if (!location) co_return;
    if (!isFollowableLocation(*location)) {
        qDebug().noquote() << "[Notifications] address without a page, not followed:" << *location;
        co_return;
    }
    NavigationService::instance().navigateTo(*location);
}

}  // namespace orvo
