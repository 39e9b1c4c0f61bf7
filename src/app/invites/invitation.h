#pragma once

#include "session/user.h"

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

    // The status's kind, with the same precedence (the page colours it).
    enum class StatusKind { used, expired, active, inactive };
    StatusKind statusKind(const QDateTime& now = QDateTime::currentDateTimeUtc()) const;
    // Whether the link may still be handed on: not used and not expired (inactive ones included).
    bool linkCopyable(const QDateTime& now = QDateTime::currentDateTimeUtc()) const;

    bool operator==(const Invitation&) const = default;
};

// The filter chips of the invitations page: all; active (active, not expired, not used); used;
// expired (expired and not used).
enum class InvitationFilter { all, active, used, expired };
bool passesFilter(const Invitation& invitation, InvitationFilter filter,
                  const QDateTime& now = QDateTime::currentDateTimeUtc());

// The invitations page is for administrators and managers (the backend lists and creates
// invitations for them alone).
bool maySeeInvitations(std::optional<UserRole> viewer);

// The guest link of a token: the backend's origin, "/guest-booking/" and the token (as one path
// segment).
QString invitationLink(const QString& token);

}  // namespace orvo
