/*
 * Keeps every user's notifications in one list in the order they were added and answers all
 * queries by scanning it. Notifications are plain JSON objects, so ids, owners and read state are
 * compared by key, and a missing or non-text value reads as an empty text. Reads hand out copies,
 * while the marking methods change the stored objects in place. Changes to a single notification
 * need both its id and its owner to match.
 */
#include "notification_store.h"

#include <QDateTime>

#include <algorithm>

namespace orvo::standin {

namespace {

const QString kId = QStringLiteral("id");
const QString kUserId = QStringLiteral("userId");
const QString kIsRead = QStringLiteral("isRead");
const QString kReadAt = QStringLiteral("readAt");
const QString kCreatedAt = QStringLiteral("createdAt");

} // namespace

QJsonObject NotificationStore::add(QJsonObject notification)
{
    // Defaults go in only when the key is absent. A key that is present with a null value counts
    // as present and is kept as given.
    if (!notification.contains(kIsRead))
        notification.insert(kIsRead, false);
    if (!notification.contains(kReadAt))
        notification.insert(kReadAt, QJsonValue::Null);
    if (!notification.contains(kCreatedAt))
        notification.insert(kCreatedAt, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    m_items.append(notification);
    return notification;
}

QList<QJsonObject> NotificationStore::forUser(const QString& userId, std::optional<bool> isRead) const
{
    QList<QJsonObject> out;
    for (const QJsonObject& n : m_items) {
        if (n.value(kUserId).toString() != userId)
            continue;
        // The first test asks whether a filter was given at all and the second compares with its
        // value, so a filter of false selects unread ones instead of switching the filter off.
        if (isRead && n.value(kIsRead).toBool() != *isRead)
            continue;
        out.append(n);
    }
    // ISO texts of one format sort as their instants; the newest comes first, ties by id.
    std::stable_sort(out.begin(), out.end(), [](const QJsonObject& a, const QJsonObject& b) {
        const QString ta = a.value(kCreatedAt).toString();
        const QString tb = b.value(kCreatedAt).toString();
        if (ta != tb)
            return ta > tb;
        return a.value(kId).toString() > b.value(kId).toString();
    });
    return out;
}

int NotificationStore::unreadCount(const QString& userId) const
{
    return int(std::count_if(m_items.cbegin(), m_items.cend(), [&](const QJsonObject& n) {
        return n.value(kUserId).toString() == userId && !n.value(kIsRead).toBool();
    }));
}

std::optional<QJsonObject> NotificationStore::find(const QString& id) const
{
    // Unlike markRead and remove, this lookup ignores the owner, so a caller acting for one user
    // has to compare "userId" itself.
    for (const QJsonObject& n : m_items) {
        if (n.value(kId).toString() == id)
            return n;
    }
    return std::nullopt;
}

std::optional<QJsonObject> NotificationStore::markRead(const QString& userId, const QString& id, const QString& now)
{
    for (QJsonObject& n : m_items) {
        if (n.value(kId).toString() != id || n.value(kUserId).toString() != userId)
            continue;
        // A notification that is already read keeps its first "readAt"; marking it again still
        // returns it, so a repeat counts as success.
        if (!n.value(kIsRead).toBool()) {
            n.insert(kIsRead, true);
            n.insert(kReadAt, now);
        }
        return n;
    }
    return std::nullopt;
}

int NotificationStore::markAllRead(const QString& userId, const QString& now)
{
    int count = 0;
    for (QJsonObject& n : m_items) {
        if (n.value(kUserId).toString() == userId && !n.value(kIsRead).toBool()) {
            n.insert(kIsRead, true);
            n.insert(kReadAt, now);
            ++count;
        }
    }
    return count;
}

bool NotificationStore::remove(const QString& userId, const QString& id)
{
    // An id that belongs to another user removes nothing and gives false, the same result as an
    // unknown id.
    return m_items.removeIf([&](const QJsonObject& n) {
               return n.value(kId).toString() == id && n.value(kUserId).toString() == userId;
           })
        > 0;
}

void NotificationStore::removeUser(const QString& userId)
{
    m_items.removeIf([&](const QJsonObject& n) { return n.value(kUserId).toString() == userId; });
}

} // namespace orvo::standin
