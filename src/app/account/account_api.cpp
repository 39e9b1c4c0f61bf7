/*
 * Turns each account action into one request on the ApiService it is given, keeping no state
 * between calls. Most functions are plain ones that hand back the service's own task, so replies
 * and failures reach the caller as the service gives them; only the deletion is a coroutine
 * itself.
 */
#include "account/account_api.h"

#include "core/api_service.h"

namespace orvo::account_api {

using namespace Qt::StringLiterals;

QCoro::Task<QJsonObject> changePassword(ApiService& api, JsonBody body)
{
    return api.post(u"/api/auth/me/change-password"_s, std::move(body));
}

QCoro::Task<QJsonObject> updateProfile(ApiService& api, JsonBody body)
{
    return api.sendWithMemoryCookie("PATCH", u"/api/auth/me/profile"_s, std::move(body));
}

// Awaits here because the caller gets no value: whatever the deletion yields is dropped, while a
// failure still passes through.
QCoro::Task<void> deleteAccount(ApiService& api) { co_await api.del(QString::fromUtf8("/api/auth/me")); }

QCoro::Task<QJsonObject> requestAccess(ApiService& api, QString username, std::optional<QString> name, QString password)
{
    JsonBody body;
    body.insert(u"username"_s, username);
    // "  Ana " goes out as "Ana"; "   " or no name leaves the key out. The username and password
    // are sent untouched.
    if (name && !name->trimmed().isEmpty()) body.insert(u"name"_s, name->trimmed());
    body.insert(u"password"_s, password);
    return api.post(u"/api/auth/request-access"_s, std::move(body));
}

QCoro::Task<QJsonObject> requestAccessAgain(ApiService& api)
{
    return api.post(u"/api/auth/me/request-again"_s, JsonBody());
}

QCoro::Task<QJsonObject> setPassword(ApiService& api, QString newPassword)
{
    JsonBody body;
    body.insert(u"newPassword"_s, newPassword);
    return api.post(u"/api/auth/me/set-password"_s, std::move(body));
}

}  // namespace orvo::account_api
