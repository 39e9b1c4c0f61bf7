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
// Ends the session whose cookie is `cookie` (sent apart: the running session's cookie may already
// be gone, and a refusal of this request ends nothing else).
QCoro::Task<QJsonObject> logout(ApiService& api, QString cookie);
// Whether `password` signs the account `email` in: a sign-in apart from the running session (it
// neither sends nor changes the session's cookie, and its refusal ends nothing), whose own session
// is ended at once. A refused password is an answer (false), not a failure; any other failure
// (no backend, too many attempts) reaches the caller.
QCoro::Task<bool> passwordSignsIn(ApiService& api, QString email, QString password);
// The reply holds the "user" with its new active role.
QCoro::Task<QJsonObject> switchRole(ApiService& api, UserRole role);

}  // namespace auth_api
}  // namespace orvo
