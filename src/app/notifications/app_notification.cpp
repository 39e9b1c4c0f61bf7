/*
 * Builds an inbox entry from its JSON object and makes copies that differ only in their read flag.
 * Parsing goes field by field into a local value, which is returned after the last one.
 */
#include "notifications/app_notification.h"

#include "core/json_fields.h"

namespace orvo {

using namespace Qt::Literals::StringLiterals;

AppNotification AppNotification::fromJson(const QJsonObject& json)
{
    AppNotification n;
    n.id = json::requiredString(json, "id"_L1);
    n.type = enumFromJson<NotificationType>(json.value("type"_L1));
    n.title = json::requiredString(json, "title"_L1);
    n.message = json::requiredString(json, "message"_L1);
    n.userId = json::requiredString(json, "userId"_L1);
    n.bookingId = json::optionalString(json, "bookingId"_L1);
    n.isRead = json::requiredBool(json, "isRead"_L1);
    // Called only for its check, as the result is dropped: removing it would let a malformed value
    // through.
    json::optionalInstant(json, "readAt"_L1);
    n.actionUrl = json::optionalString(json, "actionUrl"_L1);
    n.forRole = json::optionalString(json, "forRole"_L1);
    n.forArea = json::optionalString(json, "forArea"_L1);
    n.metadata = json::optionalObject(json, "metadata"_L1);
    n.createdAt = json::requiredInstant(json, "createdAt"_L1);
    return n;
}

AppNotification AppNotification::copyWith(bool read) const
{
    AppNotification copy = *this;
    copy.isRead = read;
    return copy;
}

}  // namespace orvo
