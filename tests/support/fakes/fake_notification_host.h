#pragma once

#include "session/auth_provider.h"
#include "notifications/notification_target.h"

#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QUrl>

namespace orvo::test {

// The running application as opening a notification sees it: a login state when a signed-in
// screen exists, a route table of path patterns, and a record of navigations and toasts.
class FakeNotificationHost : public NotificationHost {
public:
    FakeNotificationHost() { setNotificationHost(this); }
    ~FakeNotificationHost() override { setNotificationHost(nullptr); }

    QPointer<AuthProvider> auth;
    // Patterns with ":param" segments, like the route table's.
    QStringList routes{QString::fromLatin1("/app/notifications"), QString::fromLatin1("/app/pending"),
                       QString::fromLatin1("/app/my-bookings"),   QString::fromLatin1("/app/my-area"),
                       QString::fromLatin1("/app/schedule"),      QString::fromLatin1("/app/support/:id"),
                       QString::fromLatin1("/app/book/engagement"), QString::fromLatin1("/app/dashboard")};
    QStringList navigations;
    QStringList toasts;

    AuthProvider* signedInAuth() override { return auth; }
    bool isKnownRoute(const QString& location) override
    {
        const QStringList path = QUrl(location).path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString& route : routes) {
            const QStringList pattern = route.split(QLatin1Char('/'), Qt::SkipEmptyParts);
            if (pattern.size() != path.size()) continue;
            bool same = true;
            for (qsizetype i = 0; i < pattern.size() && same; ++i)
                same = pattern[i].startsWith(QLatin1Char(':')) ? !path[i].isEmpty() : pattern[i] == path[i];
            if (same) return true;
        }
        return false;
    }
    void navigateTo(const QString& location) override { navigations.append(location); }
    void showInfoToast(const QString& text, int) override { toasts.append(text); }
};

}  // namespace orvo::test
