#pragma once

#include "core/wire_enum.h"
#include "core/wire_format.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

enum class UserRole { ADMIN, MANAGER, SUPPORT, USER, KIOSK };

// On the wire a role is its name ("ADMIN"); names outside the five (and non-texts) read as USER.
template <>
struct WireEnum<UserRole> {
    static constexpr QLatin1StringView typeName{"UserRole"};
    static constexpr std::array<QLatin1StringView, 5> names{QLatin1StringView("ADMIN"), QLatin1StringView("MANAGER"),
                                                            QLatin1StringView("SUPPORT"), QLatin1StringView("USER"),
                                                            QLatin1StringView("KIOSK")};
    static constexpr UserRole fallback = UserRole::USER;
};

// Whether a person may use the application: a manager approves or rejects each access request.
// The user keeps the backend's text (any text that is neither approved nor rejected is pending).
enum class AccessStatus { PENDING, APPROVED, REJECTED };

template <>
struct WireEnum<AccessStatus> {
    static constexpr QLatin1StringView typeName{"AccessStatus"};
    static constexpr std::array<QLatin1StringView, 3> names{QLatin1StringView("PENDING"), QLatin1StringView("APPROVED"),
                                                            QLatin1StringView("REJECTED")};
    static constexpr AccessStatus fallback = AccessStatus::PENDING;
};

// The label of a role as people read it ("Admin", "Manager", ...), in the current language. Every
// screen that names a role shows this.
QString roleLabel(UserRole role);

// The staff: administrators and managers, who review the bookings (and see them all) and book
// without the notice period.
inline bool isStaffRole(UserRole role) { return role == UserRole::ADMIN || role == UserRole::MANAGER; }

// A person as the backend describes them. Immutable: a changed user is a new value.
struct User {
    QString id;
    QString email;
    QString name;
    UserRole role = UserRole::USER;
    QList<UserRole> roles;
    QStringList areas;
    QDateTime createdAt;
    std::optional<QString> avatarUrl;
    bool mustChangePassword = false;
    QString accessStatus = enumName(AccessStatus::APPROVED);
    std::optional<QString> accessRejectionReason;
    bool isActive = true;

    // Throws FormatException when a required key is missing or a key holds the wrong JSON type.
    static User fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    bool hasAreas() const { return !areas.isEmpty() || role == UserRole::ADMIN; }
    AccessStatus access() const { return enumFromJson<AccessStatus>(QJsonValue(accessStatus)); }
    bool hasAppAccess() const { return access() == AccessStatus::APPROVED; }
    bool isRejected() const { return access() == AccessStatus::REJECTED; }
    bool canSignOffFor(const QString& area) const { return role == UserRole::ADMIN || areas.contains(area); }

    bool operator==(const User& other) const = default;
};

}  // namespace orvo
