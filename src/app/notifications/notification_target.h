#pragma once

#include "session/user.h"

#include <QJsonObject>
#include <QString>
#include <QVariantMap>
#include <QCoro/QCoroTask>
#include <optional>

namespace orvo {

class AuthProvider;

// What opening a notification's target needs from the running application. The application
// installs one at start; until then a notification opens nothing.
class NotificationHost {
public:
    virtual ~NotificationHost() = default;
    // The login state seen from the root navigator, when a router is shown and a user is signed
    // in; nullptr otherwise.
    virtual AuthProvider* signedInAuth() = 0;
    // Whether the route table has a page for the path of `location` (its query aside).
    virtual bool isKnownRoute(const QString& location) = 0;
    virtual void navigateTo(const QString& location) = 0;
    // The info toast over the current screen.
    virtual void showInfoToast(const QString& text, int durationMs) = 0;
};

// The host in use (nullptr when none); the caller keeps ownership.
NotificationHost* notificationHost();
void setNotificationHost(NotificationHost* host);

// How long a notification opened from outside waits for a signed-in screen, and how often it looks.
inline constexpr int kAppWaitMs = 10000;
inline constexpr int kWaitIntervalMs = 300;

// Opens an address that came from outside the running screens (a push message, a native
// notification): brings the window forward, waits up to 10 s for a signed-in screen, switches
// the role when the notification was meant for another role the user holds ("Viewing as %s"),
// then goes to the address. Never fails.
QCoro::Task<void> openNotificationPath(QString path, std::optional<QString> forRole);

// Switches to the role a notification was meant for, when the user holds it and it is not the
// active one, and tells the user. A failed switch is silent.
QCoro::Task<void> switchRoleIfNeeded(AuthProvider* auth, std::optional<QString> forRole);

// The role to switch to before opening a notification meant for `forRole`, or none.
std::optional<UserRole> roleToOpen(const QList<UserRole>& roles, UserRole activeRole,
                                       const std::optional<QString>& forRole);

// An address of a notification as a location of the application: "/app" in front when missing;
// "/app/schedule?booking=X" becomes "/app/pending?bookingId=X" (X encoded).
QString normalize(const QString& path);

// A location that the application follows: its path is one the route table knows. Anything else
// (another scheme, a host, a path without a page) is not followed.
bool isFollowableLocation(const QString& location);

// Where a push message or a native notification's payload leads: "path" if not blank; else the
// ticket; else the booking; else the inbox.
QString targetFor(const QString& path, const QString& ticketId, const QString& bookingId);

}  // namespace orvo
