/*
 * Sorts a flat list of notifications into the tabs of the inbox and supplies the labels, order and
 * ages shown with them. The functions work on the values passed in, and the one thing kept between
 * calls is a constant list of area keys. inboxTabsFor() finds which role and area keys have
 * entries, then lets entriesOfTab() fill each tab; the same key later goes to tabLabel() for its
 * text.
 */
#include "notifications/inbox_tab.h"

#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"

#include <QLocale>
#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

const QStringList& areaKeys()
{
    static const QStringList keys{u"BUSINESS"_s, u"MARKETING"_s, u"TECH_DESIGN"_s};
    return keys;
}

}  // namespace

int InboxTab::unreadCount() const
{
    return int(std::count_if(entries.cbegin(), entries.cend(), [](const AppNotification& n) { return !n.isRead; }));
}

QList<AppNotification> entriesOfTab(const QList<AppNotification>& notifications, const std::optional<QString>& key)
{
    if (!key) return notifications;
    QList<AppNotification> picked;
    const bool area = areaKeys().contains(*key);
    for (const AppNotification& n : notifications) {
        // The area wins over the role: an entry with forArea MARKETING and forRole ADMIN is picked
        // for MARKETING and not for ADMIN.
        if (area ? n.forArea == *key : (!n.forArea && n.forRole == *key)) picked.append(n);
    }
    return picked;
}

QList<InboxTab> inboxTabsFor(const QList<AppNotification>& notifications, const QList<UserRole>& roles,
                                    const QStringList&)
{
    QStringList keys;
    for (UserRole role : {UserRole::ADMIN, UserRole::MANAGER, UserRole::USER}) {
        if (!roles.contains(role)) continue;
        const QString name = enumName(role);
        // This test must match the role filter in entriesOfTab(), or a tab could be made that
        // stays empty.
        const bool used = std::any_of(notifications.cbegin(), notifications.cend(),
                                      [&](const AppNotification& n) { return !n.forArea && n.forRole == name; });
        if (used) keys.append(name);
    }
    for (const QString& area : areaKeys()) {
        const bool used = std::any_of(notifications.cbegin(), notifications.cend(),
                                      [&](const AppNotification& n) { return n.forArea == area; });
        if (used) keys.append(area);
    }
    // A single key would give just "All" and one more tab, so the result is empty; two keys give
    // three tabs.
    if (keys.size() < 2) return {};
    QList<InboxTab> buckets{{std::nullopt, notifications}};
    for (const QString& key : std::as_const(keys)) buckets.append({key, entriesOfTab(notifications, key)});
    return buckets;
}

QString tabLabel(const std::optional<QString>& key)
{
    if (!key) return tr(u"All"_s);
    if (const std::optional<UserRole> role = enumFromName<UserRole>(*key)) return roleLabel(*role);
    if (*key == u"TECH_DESIGN"_s) return tr(u"Tech & Design"_s);
    if (*key == u"MARKETING"_s) return tr(u"Marketing"_s);
    if (*key == u"BUSINESS"_s) return tr(u"Business"_s);
    return *key;
}

QList<AppNotification> inInboxOrder(QList<AppNotification> notifications)
{
    std::stable_sort(notifications.begin(), notifications.end(), [](const AppNotification& a, const AppNotification& b) {
        if (a.isRead != b.isRead) return !a.isRead;
        return a.createdAt > b.createdAt;
    });
    return notifications;
}

QString relativeTime(const QDateTime& createdAt, const QDateTime& now)
{
    // A creation time ahead of `now` gives negative seconds and reads "Just now". The divisions
    // round down: 7199 seconds are 119 minutes, shown as 1 hour.
    const qint64 seconds = createdAt.secsTo(now);
    if (seconds < 60) return tr(u"Just now"_s);
    const qint64 minutes = seconds / 60;
    if (minutes < 60) return trArgs(u"%sm ago"_s, {minutes});
    const qint64 hours = minutes / 60;
    if (hours < 24) return trArgs(u"%sh ago"_s, {hours});
    const qint64 days = hours / 24;
    if (days < 7) return trArgs(u"%sd ago"_s, {days});
    return LocalFormat::date(createdAt.toLocalTime().date(), u"MMM d, yyyy"_s);
}

}  // namespace orvo
