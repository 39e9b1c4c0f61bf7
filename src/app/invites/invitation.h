#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace orvo {

// Who created an invitation.
struct InvitationCreator {
    QString name;

    // Requires "id", "name" and "email" (texts); only the name is kept.
    static InvitationCreator fromJson(const QJsonObject& json);
    bool operator==(const InvitationCreator&) const = default;
};

// One sign-up invitation.
struct Invitation {
    QString token;  // carried by the copied guest link
    std::optional<QString> email;
    QDateTime expiresAt;
    std::optional<QDateTime> usedAt;
    bool isActive = false;
    QDateTime createdAt;
    std::optional<InvitationCreator> createdBy;

    // Also requires "id" and "createdById" (texts), which are not kept.
    static Invitation fromJson(const QJsonObject& json);

    // Whether `now` is after `expiresAt`, compared as points in time.
    bool isExpired(const QDateTime& now = QDateTime::currentDateTimeUtc()) const { return now > expiresAt; }
    // Translated: "Used", else "Expired", else "Active", else "Inactive".
    QString status(const QDateTime& now = QDateTime::currentDateTimeUtc()) const;

    bool operator==(const Invitation&) const = default;
};

}  // namespace orvo
