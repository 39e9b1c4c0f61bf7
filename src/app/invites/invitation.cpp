#include "invites/invitation.h"

#include "core/l10n/l10n.h"
#include "core/json_fields.h"

namespace orvo {

using namespace Qt::Literals::StringLiterals;

InvitationCreator InvitationCreator::fromJson(const QJsonObject& json)
{
    json::requiredString(json, "id"_L1);
    InvitationCreator c;
    c.name = json::requiredString(json, "name"_L1);
    json::requiredString(json, "email"_L1);
    return c;
}

Invitation Invitation::fromJson(const QJsonObject& json)
{
    json::requiredString(json, "id"_L1);
    Invitation i;
    i.token = json::requiredString(json, "token"_L1);
    i.email = json::optionalString(json, "email"_L1);
    i.expiresAt = json::requiredInstant(json, "expiresAt"_L1);
    i.usedAt = json::optionalInstant(json, "usedAt"_L1);
    i.isActive = json::requiredBool(json, "isActive"_L1);
    json::requiredString(json, "createdById"_L1);
    i.createdAt = json::requiredInstant(json, "createdAt"_L1);
    if (const auto creator = json::optionalObject(json, "createdBy"_L1)) i.createdBy = InvitationCreator::fromJson(*creator);
    return i;
}

QString Invitation::status(const QDateTime& now) const
{
    if (usedAt) return tr(u"Used"_s);
    if (isExpired(now)) return tr(u"Expired"_s);
    if (isActive) return tr(u"Active"_s);
    return tr(u"Inactive"_s);
}

}  // namespace orvo
