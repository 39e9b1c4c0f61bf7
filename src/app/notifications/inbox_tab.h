#pragma once

#include "notifications/app_notification.h"
#include "session/user.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

// One tab of the inbox: a role, an approval area, or (no key) "All", with its entries.
struct InboxTab {
    std::optional<QString> key;
    QList<AppNotification> entries;
    // How many of its entries are not read.
    int unreadCount() const;
};

// The entries of one bucket: all of them for no key; for an area key ("BUSINESS", "MARKETING",
// "TECH_DESIGN") those meant for that area; for any other key (a role) those without an area
// meant for that role.
QList<AppNotification> entriesOfTab(const QList<AppNotification>& notifications, const std::optional<QString>& key);

// The tabs: "All", then the user's roles among ADMIN, MANAGER and USER that have entries, then
// the areas that have entries. No tabs at all when fewer than two roles and areas qualify.
QList<InboxTab> inboxTabsFor(const QList<AppNotification>& notifications, const QList<UserRole>& roles,
                                    const QStringList& areas);

// The label of a bucket key ("All", "Admin", ..., "Tech & Design"); an unknown key is itself.
QString tabLabel(const std::optional<QString>& key);

// The order the inbox shows: unread before read, newest first within each group.
QList<AppNotification> inInboxOrder(QList<AppNotification> notifications);

// How long ago `createdAt` was: "Just now", "%sm ago", "%sh ago", "%sd ago", then the date.
QString relativeTime(const QDateTime& createdAt, const QDateTime& now);

}  // namespace orvo
