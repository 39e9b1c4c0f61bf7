/*
 * Turns the backend's invitation records into values and derives their status, filter membership
 * and guest link. The status is not stored: it is worked out from usedAt, expiresAt and isActive
 * against a given moment, so one record can change status without a new reply. The filters follow
 * the same precedence as the status, which keeps a filtered list in step with the labels shown.
 */
#include "invites/invitation.h"

#include "core/l10n/l10n.h"
#include "core/api_config.h"
#include "core/json_fields.h"
#include "core/url_encoding.h"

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

Invitation::StatusKind Invitation::statusKind(const QDateTime& now) const
{
    // The order decides: an invitation used yesterday that expires today stays "used", though
    // isExpired() is true as well.
    if (usedAt) return StatusKind::used;
    if (isExpired(now)) return StatusKind::expired;
    if (isActive) return StatusKind::active;
    return StatusKind::inactive;
}

QString Invitation::status(const QDateTime& now) const
{
    switch (statusKind(now)) {
    case StatusKind::used: return tr(u"Used"_s);
    case StatusKind::expired: return tr(u"Expired"_s);
    case StatusKind::active: return tr(u"Active"_s);
    case StatusKind::inactive: break;
    }
    return tr(u"Inactive"_s);
}

bool Invitation::linkCopyable(const QDateTime& now) const { return !usedAt && !isExpired(now); }

bool passesFilter(const Invitation& invitation, InvitationFilter filter, const QDateTime& now)
{
    switch (filter) {
    case InvitationFilter::all: return true;
    // The same three conditions that make statusKind() answer "active". An unused, unexpired
    // invitation with isActive false passes the "all" filter alone.
    case InvitationFilter::active: return invitation.isActive && !invitation.isExpired(now) && !invitation.usedAt;
    case InvitationFilter::used: return bool(invitation.usedAt);
    case InvitationFilter::expired: return invitation.isExpired(now) && !invitation.usedAt;
    }
    return false;
}

// Without a viewer the answer is no, and the && keeps the empty optional from being read.
bool maySeeInvitations(std::optional<UserRole> viewer) { return viewer && isStaffRole(*viewer); }

QString invitationLink(const QString& token) { return ApiConfig::baseUrl() + u"/guest-booking/"_s + pathSegment(token); }

}  // namespace orvo
