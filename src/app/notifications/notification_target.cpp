/*
 * Turns a notification's address into navigation inside the running application.
 * openNotificationPath polls until a signed-in screen exists, passes its login state to
 * switchRoleIfNeeded, and only then normalizes, checks and follows the address, so the page opens
 * under the role in force by then. The application is reached through one process-wide host
 * pointer, which is read again after each suspension because it may have been replaced or cleared
 * meanwhile.
 */
#include "notifications/notification_target.h"

#include "core/l10n/l10n.h"
#include "platform/plugin_registry.h"
#include "platform/window_manager.h"
#include "session/auth_provider.h"
#include "core/service_clock.h"
#include "core/url_encoding.h"

#include <QDebug>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>
#include <QCoro/QCoroSignal>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// The getter and the setter share this one slot, returned by reference so that setNotificationHost
// can assign to it.
NotificationHost*& currentHost()
{
    static NotificationHost* host = nullptr;
    return host;
}

QCoro::Task<void> delayMs(int ms)
{
    ClockTimer* timer = ServiceClock::instance().createTimer(nullptr);
    timer->start(ms, false);
    co_await qCoro(timer, &ClockTimer::timeout);
    timer->deleteLater();
}

// The login state seen from a signed-in screen, within 10 seconds; nullptr after that.
QCoro::Task<AuthProvider*> waitForAppReady()
{
    // Deadline and delays both run on ServiceClock, so they keep step with each other. With exact
    // timers the looks come at 0, 300, ... 9900 ms, and nullptr is returned after the wait that
    // ends at 10200 ms.
    const QDateTime deadline = ServiceClock::instance().now().addMSecs(kAppWaitMs);
    while (ServiceClock::instance().now() < deadline) {
        if (NotificationHost* host = notificationHost()) {
            AuthProvider* auth = host->signedInAuth();
            if (auth && auth->isSignedIn()) co_return auth;
        }
        co_await delayMs(kWaitIntervalMs);
    }
    co_return nullptr;
}

}  // namespace

NotificationHost* notificationHost() { return currentHost(); }

void setNotificationHost(NotificationHost* host) { currentHost() = host; }

std::optional<UserRole> roleToOpen(const QList<UserRole>& roles, UserRole activeRole,
                                       const std::optional<QString>& forRole)
{
    if (!forRole) return std::nullopt;
    const QString name = forRole->trimmed();
    if (name.isEmpty()) return std::nullopt;
    const std::optional<UserRole> role = enumFromName<UserRole>(name);
    // An unknown name, the role already active and a role the user does not hold all mean "stay":
    // a notification cannot lead to a role outside `roles`.
    if (!role || *role == activeRole || !roles.contains(*role)) return std::nullopt;
    return role;
}

QString normalize(const QString& path)
{
    QString location = path;
    // Both "schedule" and "/schedule" become "/app/schedule".
    if (!location.startsWith(QLatin1String("/app")))
        location = (location.startsWith(QLatin1Char('/')) ? u"/app"_s : u"/app/"_s) + location;
    const QUrl url(location, QUrl::StrictMode);
    // An address that strict parsing refuses still goes back to the caller; isFollowableLocation
    // parses it the same way and turns it down.
    if (!url.isValid()) return location;
    if (url.path() == QLatin1String("/app/schedule")) {
        const QUrlQuery query(url);
        // Decoded first, then encoded once for its new place, so an already encoded id is not
        // encoded twice. Other parameters of the schedule address are dropped; without a booking
        // the address stays as it is.
        const QString booking = query.queryItemValue(u"booking"_s, QUrl::FullyDecoded);
        if (!booking.isEmpty()) return u"/app/pending?bookingId="_s + queryComponent(booking);
    }
    return location;
}

bool isFollowableLocation(const QString& location)
{
    // "//name/page" also begins with a slash, but a URL parser reads "name" as a host, hence the
    // second test.
    if (!location.startsWith(QLatin1Char('/')) || location.startsWith(u"//"_s)) return false;
    const QUrl url(location, QUrl::StrictMode);
    if (!url.isValid() || !url.scheme().isEmpty() || !url.host().isEmpty()) return false;
    NotificationHost* host = notificationHost();
    return host && host->isKnownRoute(location);
}

QString targetFor(const QString& path, const QString& ticketId, const QString& bookingId)
{
    if (!path.isEmpty()) return path;
    if (!ticketId.isEmpty()) return u"/app/support/"_s + pathSegment(ticketId);
    if (!bookingId.isEmpty()) return u"/app/my-bookings?bookingId="_s + queryComponent(bookingId);
    return u"/app/notifications"_s;
}

QCoro::Task<void> switchRoleIfNeeded(AuthProvider* authIn, std::optional<QString> forRole)
{
    // The login state may be destroyed while the switch is awaited; the guarded pointer then reads
    // null and the toast is skipped.
    QPointer<AuthProvider> auth(authIn);
    if (!auth || !auth->user()) co_return;
    const User user = *auth->user();
    const std::optional<UserRole> role = roleToOpen(user.roles, user.role, forRole);
    if (!role) co_return;
    // A lost answer is looked up; a switch that cannot be told leaves the role as the client knows it.
    const WriteResult result = co_await auth->switchRoleSettled(*role);
    if (!result.done()) {
        qDebug().noquote() << "[Notifications] role not switched:" << result.message;
        co_return;
    }
    if (!auth) co_return;
    if (NotificationHost* host = notificationHost())
        host->showInfoToast(trArgs(u"Viewing as %s"_s, {roleLabel(*role)}), 2000);
}

// The arguments are taken by value because the coroutine still needs them after suspending, when
// the caller's own may be gone.
QCoro::Task<void> openNotificationPath(QString path, std::optional<QString> forRole)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty()) co_return;
    if (auto* window = platform::plugin<platform::WindowManager>()) {
        // Bringing the window forward is a courtesy: a standard exception from it is logged and
        // the address is still opened.
        try {
            window->show();
            window->focus();
        } catch (const std::exception& e) {
            qDebug().noquote() << "[Notifications] window not brought forward:" << e.what();
        }
    }
    QPointer<AuthProvider> auth = co_await waitForAppReady();
    if (!auth) co_return;
    co_await switchRoleIfNeeded(auth, forRole);
    const QString location = normalize(trimmed);
    if (!isFollowableLocation(location)) {
        qDebug().noquote() << "[Notifications] address without a page, not followed:" << location;
        co_return;
    }
    if (NotificationHost* host = notificationHost()) host->navigateTo(location);
}

}  // namespace orvo
