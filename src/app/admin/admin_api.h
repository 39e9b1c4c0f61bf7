#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <optional>

namespace orvo {

class ApiService;

// Administration: accounts and access requests, and the audit log.
// Each call sends one request through `api`: values placed into a path are encoded as one path
// segment, query values as query components; replies are the mapped JSON objects.
namespace admin_api {

// Lists under "users" (or bare under "data").
QCoro::Task<QJsonObject> getUsers(ApiService& api);
QCoro::Task<QJsonObject> getPendingUsers(ApiService& api);
QCoro::Task<QJsonObject> approveUser(ApiService& api, QString userId, QStringList roles);
// The reason is sent trimmed, and only when not blank.
QCoro::Task<QJsonObject> rejectAccessRequest(ApiService& api, QString userId, QString reason);
QCoro::Task<QJsonObject> deleteUser(ApiService& api, QString userId);
// Replaces an account's roles (names in the order given).
QCoro::Task<QJsonObject> setUserRoles(ApiService& api, QString userId, QStringList roles);
// Replaces an account's approval areas (wire names; possibly none).
QCoro::Task<QJsonObject> setUserAreas(ApiService& api, QString userId, QStringList areas);
// Creates an approved account with one primary role; the reply holds "user" and, from this
// backend, the one-time password under "temporaryPassword".
QCoro::Task<QJsonObject> createUser(ApiService& api, QString name, QString nickname, QString role);
// Sends the cookie in memory only (ApiService::sendWithMemoryCookie).
QCoro::Task<QJsonObject> resetUserPassword(ApiService& api, QString userId, QString password);
// One page of 20 entries under "logs" (or bare under "data"); filters left out when not given.
QCoro::Task<QJsonObject> getActivityLogs(ApiService& api, std::optional<QString> action, std::optional<QString> resource,
                                         std::optional<QString> search, int offset);

}  // namespace admin_api
}  // namespace orvo
