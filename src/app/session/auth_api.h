#pragma once

#include "session/user.h"

#include <QJsonObject>
#include <QString>
#include <QCoro/QCoroTask>

namespace orvo {

class ApiService;

// The session's endpoints: who is signed in, signing in and out, and the active role. Each call
// sends one request through `api`; replies are the mapped JSON objects.
namespace auth_api {

// The reply holds "user".
QCoro::Task<QJsonObject> me(ApiService& api);
// The reply holds "user" and "sessionCookie" ({"name", "value"}).
QCoro::Task<QJsonObject> login(ApiService& api, QString email, QString password);
QCoro::Task<QJsonObject> logout(ApiService& api);
// Asks whether `password` is the signed-in account's own; the reply holds "valid" (true or false).
// A wrong password is an answer, not a failure: the session stays.
QCoro::Task<QJsonObject> verifyPassword(ApiService& api, QString password);
// The reply holds the "user" with its new active role.
QCoro::Task<QJsonObject> switchRole(ApiService& api, UserRole role);

}  // namespace auth_api
}  // namespace orvo
