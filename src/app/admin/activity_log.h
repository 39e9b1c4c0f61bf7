#pragma once

#include "core/wire_enum.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace orvo {

enum class ActivityAction { LOGIN, LOGOUT, CREATE, UPDATE, DELETE, VIEW };
enum class ActivityResource { BOOKING, INVITATION, USER, SESSION };

template <>
struct WireEnum<ActivityAction> {
    static constexpr QLatin1StringView typeName{"ActivityAction"};
    static constexpr std::array<QLatin1StringView, 6> names{
        QLatin1StringView("LOGIN"), QLatin1StringView("LOGOUT"), QLatin1StringView("CREATE"),
        QLatin1StringView("UPDATE"), QLatin1StringView("DELETE"), QLatin1StringView("VIEW")};
    static constexpr ActivityAction fallback = ActivityAction::LOGIN;
};

template <>
struct WireEnum<ActivityResource> {
    static constexpr QLatin1StringView typeName{"ActivityResource"};
    static constexpr std::array<QLatin1StringView, 4> names{
        QLatin1StringView("BOOKING"), QLatin1StringView("INVITATION"), QLatin1StringView("USER"),
        QLatin1StringView("SESSION")};
    static constexpr ActivityResource fallback = ActivityResource::BOOKING;
};

// The person behind an audit entry.
struct ActivityLogUser {
    QString name;
    QString email;

    // Requires "id", "name" and "email" (texts).
    static ActivityLogUser fromJson(const QJsonObject& json);
    bool operator==(const ActivityLogUser&) const = default;
};

// One entry of the audit log.
struct ActivityLog {
    ActivityAction action = ActivityAction::LOGIN;
    ActivityResource resource = ActivityResource::BOOKING;
    // The resource's name as the entry sends it ("TICKET" too, which `resource` reads as BOOKING),
    // its outer blanks trimmed and cut to kResourceNameLength; empty when it sends none. What the
    // log shows of the resource.
    QString resourceName;
    static constexpr int kResourceNameLength = 40;
    QString description;
    std::optional<QJsonObject> metadata;
    std::optional<ActivityLogUser> user;
    std::optional<QString> ipAddress;
    QDateTime createdAt;

    // Also requires "id" (text) and accepts "resourceId", "userId" and "userAgent" as optional
    // texts; none of these is kept.
    static ActivityLog fromJson(const QJsonObject& json);
    bool operator==(const ActivityLog&) const = default;
};

}  // namespace orvo
