/*
 * Turns one audit entry of the backend's JSON into an ActivityLog, with the person behind it when
 * the entry names one. Fields that are not kept are still read, so that their presence and type
 * are checked like the others. Texts from outside are cut to a bounded length before they are
 * stored.
 */
#include "admin/activity_log.h"

#include "core/json_fields.h"
#include "core/outside_text.h"

namespace orvo {

using namespace Qt::Literals::StringLiterals;

ActivityLogUser ActivityLogUser::fromJson(const QJsonObject& json)
{
    // The value is dropped; the read is there only for the check.
    json::requiredString(json, "id"_L1);
    ActivityLogUser u;
    u.name = outside_text::bounded(json::requiredString(json, "name"_L1));
    u.email = outside_text::bounded(json::requiredString(json, "email"_L1));
    return u;
}

ActivityLog ActivityLog::fromJson(const QJsonObject& json)
{
    json::requiredString(json, "id"_L1);
    ActivityLog l;
    l.action = enumFromJson<ActivityAction>(json.value("action"_L1));
    l.resource = enumFromJson<ActivityResource>(json.value("resource"_L1));
    // Kept beside the enum because an unknown name is lost there: " TICKET " leaves "TICKET" here.
    // A value that is not text leaves the name empty.
    if (json.value("resource"_L1).isString())
        l.resourceName = json.value("resource"_L1).toString().trimmed().left(kResourceNameLength);
    json::optionalString(json, "resourceId"_L1);
    // Texts of megabytes are cut here, on the worker that reads the page.
    l.description = outside_text::bounded(json::requiredString(json, "description"_L1), outside_text::kBlockLength);
    l.metadata = json::optionalObject(json, "metadata"_L1);
    // Only this metadata entry is cut, and only when it is text; the rest stays as it arrived.
    if (l.metadata && l.metadata->value("activeRole"_L1).isString())
        l.metadata->insert("activeRole"_L1, outside_text::bounded(l.metadata->value("activeRole"_L1).toString()));
    json::optionalString(json, "userId"_L1);
    if (const auto user = json::optionalObject(json, "user"_L1)) l.user = ActivityLogUser::fromJson(*user);
    l.ipAddress = json::optionalString(json, "ipAddress"_L1);
    if (l.ipAddress) outside_text::bound(*l.ipAddress);
    json::optionalString(json, "userAgent"_L1);
    l.createdAt = json::requiredInstant(json, "createdAt"_L1);
    return l;
}

}  // namespace orvo
