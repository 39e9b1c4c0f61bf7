/*
 * Builds the requests that list and create invitations and returns the service's task without
 * awaiting it.
 */
#include "invites/invites_api.h"

#include "core/api_service.h"
#include "core/url_encoding.h"

namespace orvo::invites_api {

using namespace Qt::StringLiterals;

QCoro::Task<QJsonObject> getInvitations(ApiService& api)
{
    // The offset is fixed at 0, so invitations beyond the first kPageSize are not requested.
    return api.get(u"/api/invitations"_s + QueryString().add(u"limit"_s, kPageSize).add(u"offset"_s, 0).toString());
}

QCoro::Task<QJsonObject> createInvitation(ApiService& api, std::optional<QString> email)
{
    JsonBody body;
    body.insertIf(u"email"_s, email);
    body.insert(u"expiresInDays"_s, 7);
    return api.post(u"/api/invitations"_s, std::move(body));
}

}  // namespace orvo::invites_api
