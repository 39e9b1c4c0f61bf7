#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace orvo::standin {

// The notifications of every user, as the backend keeps them.
class NotificationStore
{
public:
    // Adds a notification. Missing "isRead" becomes false, missing "readAt" null and missing
    // "createdAt" now; "id" and "userId" must be set. Returns the stored object.
    QJsonObject add(QJsonObject notification);

    // One user's notifications, newest first, optionally only read or unread ones.
    QList<QJsonObject> forUser(const QString& userId, std::optional<bool> isRead = std::nullopt) const;
    int unreadCount(const QString& userId) const;
    std::optional<QJsonObject> find(const QString& id) const;

    // Marks one of the user's notifications read; nullopt when the user has no such notification.
    std::optional<QJsonObject> markRead(const QString& userId, const QString& id, const QString& now);
    // Returns how many were unread.
    int markAllRead(const QString& userId, const QString& now);
    bool remove(const QString& userId, const QString& id);
    void removeUser(const QString& userId);

    QList<QJsonObject> all() const { return m_items; }

private:
    QList<QJsonObject> m_items;
};

} // namespace orvo::standin
