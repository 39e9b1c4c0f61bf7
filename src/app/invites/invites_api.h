#pragma once

#include <QJsonObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

namespace orvo {

class ApiService;

// Invitations.
// Each call sends one request through `api`: values placed into a path are encoded as one path
// segment, query values as query components; replies are the mapped JSON objects.
namespace invites_api {

// The first kPageSize, under "invitations" (or bare under "data").
inline constexpr int kPageSize = 50;
QCoro::Task<QJsonObject> getInvitations(ApiService& api);
// Valid for 7 days; the reply holds "invitation".
QCoro::Task<QJsonObject> createInvitation(ApiService& api, std::optional<QString> email = std::nullopt);

}  // namespace invites_api
}  // namespace orvo
