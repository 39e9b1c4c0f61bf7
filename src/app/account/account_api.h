#pragma once

#include "core/json_body.h"

#include <QJsonObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

namespace orvo {

class ApiService;

// The endpoints of a person's own account, and the access request of a signed-out person.
// Each call sends one request through `api`: values placed into a path are encoded as one path
// segment, query values as query components; replies are the mapped JSON objects.
namespace account_api {

// {"currentPassword", "newPassword"}.
QCoro::Task<QJsonObject> changePassword(ApiService& api, JsonBody body);
// {"name"}; the reply holds "user". Sends the cookie in memory only (ApiService::sendWithMemoryCookie).
QCoro::Task<QJsonObject> updateProfile(ApiService& api, JsonBody body);
QCoro::Task<void> deleteAccount(ApiService& api);
// "name" is sent trimmed, and only when not blank.
QCoro::Task<QJsonObject> requestAccess(ApiService& api, QString username, std::optional<QString> name, QString password);
QCoro::Task<QJsonObject> requestAccessAgain(ApiService& api);
QCoro::Task<QJsonObject> setPassword(ApiService& api, QString newPassword);

}  // namespace account_api
}  // namespace orvo
