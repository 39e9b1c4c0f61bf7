#pragma once

#include "admin/admin_rules.h"
#include "core/api_service.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <optional>

namespace orvo {

// Administration: accounts and access requests, and the audit log.
// Each call sends one request through `api`: values placed into a path are encoded as one path
// segment, query values as query components; replies are the mapped JSON objects.
namespace admin_api {

// Lists under "users" (or bare under "data").
QCoro::Task<QJsonObject> getUsers(ApiService& api);
QCoro::Task<QJsonObject> getPendingUsers(ApiService& api);
// The same two lists as the users page keeps them: the first `most` accounts and how many the
// backend listed, read on a worker straight from the reply's text (readUsers), which lets go of
// the reply's bytes there too. A body that is not JSON fails as get()'s does.
QCoro::Task<admin_rules::ListedUsers> listUsers(ApiService& api, qsizetype most);
QCoro::Task<admin_rules::ListedUsers> listPendingUsers(ApiService& api, qsizetype most);
// What admin_rules::usersOf reads from the reply get() would map, read from the reply's text one
// account at a time so that the list never stands as one document: the entries are counted, the
// first `most` kept, and every one is checked as usersOf checks it (the first that fails fails the
// whole). A text this reading does not take as it stands (not strict JSON, a list named twice, a
// name written with escapes) is read whole, with the same outcome. Nothing when the body is not
// JSON; an empty body lists nobody.
// With a `login`, the account that signs in with it is looked for among all the entries as well.
std::optional<admin_rules::ListedUsers> readUsers(const ApiService::RawReply& reply, qsizetype most, const QString& login = {});
// The account that signs in with `login` (admin_rules::holdsLogin), read from the whole list of
// accounts on a worker; nothing when the backend lists none.
QCoro::Task<std::optional<User>> findUser(ApiService& api, QString login);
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
