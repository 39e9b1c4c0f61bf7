#pragma once

#include "core/wire_enum.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace orvo {

enum class NotificationType {
    BOOKING_INVITATION, BOOKING_CONFIRMED, BOOKING_APPROVED, BOOKING_UPDATED, BOOKING_CANCELLED,
    BOOKING_IMPORTANT_CHANGE, BOOKING_RESCHEDULED, BOOKING_NEED_EDIT, BOOKING_NEED_RESCHEDULE,
    BOOKING_NOT_APPROVED, BOOKING_UNDER_REVIEW, PARTICIPANT_CONFIRMED, PARTICIPANT_REJECTED
};

template <>
struct WireEnum<NotificationType> {
    static constexpr QLatin1StringView typeName{"NotificationType"};
    static constexpr std::array<QLatin1StringView, 13> names{
        QLatin1StringView("BOOKING_INVITATION"), QLatin1StringView("BOOKING_CONFIRMED"),
        QLatin1StringView("BOOKING_APPROVED"), QLatin1StringView("BOOKING_UPDATED"),
        QLatin1StringView("BOOKING_CANCELLED"), QLatin1StringView("BOOKING_IMPORTANT_CHANGE"),
        QLatin1StringView("BOOKING_RESCHEDULED"), QLatin1StringView("BOOKING_NEED_EDIT"),
        QLatin1StringView("BOOKING_NEED_RESCHEDULE"), QLatin1StringView("BOOKING_NOT_APPROVED"),
        QLatin1StringView("BOOKING_UNDER_REVIEW"), QLatin1StringView("PARTICIPANT_CONFIRMED"),
        QLatin1StringView("PARTICIPANT_REJECTED")};
    static constexpr NotificationType fallback = NotificationType::BOOKING_UPDATED;
};

// One entry of the notification inbox.
struct AppNotification {
    QString id;
    NotificationType type = NotificationType::BOOKING_UPDATED;
    QString title;
    QString message;
    QString userId;  // the recipient
    std::optional<QString> bookingId;
    bool isRead = false;
    std::optional<QString> actionUrl;  // the route that opening the notification leads to
    std::optional<QString> forRole;  // the role name it is meant for
    std::optional<QString> forArea;  // the approval area name it is meant for
    std::optional<QJsonObject> metadata;
    QDateTime createdAt;

    // The type never fails (anything unknown is BOOKING_UPDATED); "readAt" must parse when present
    // but is not kept.
    static AppNotification fromJson(const QJsonObject& json);
    // A copy with every member kept and `isRead` replaced.
    AppNotification copyWith(bool read) const;

    bool operator==(const AppNotification&) const = default;
};

}  // namespace orvo
