#include "session/auth_api.h"

#include "core/api_service.h"
#include "core/wire_enum.h"

namespace orvo::auth_api {

using namespace Qt::StringLiterals;

QCoro::Task<QJsonObject> me(ApiService& api) { return api.get(u"/api/auth/me"_s); }

QCoro::Task<QJsonObject> login(ApiService& api, QString email, QString password)
{
    JsonBody body;
    body.insert(u"email"_s, email).insert(u"password"_s, password);
    return api.post(u"/api/auth/login"_s, std::move(body));
}

QCoro::Task<QJsonObject> logout(ApiService& api) { return api.post(u"/api/auth/logout"_s, JsonBody()); }

QCoro::Task<QJsonObject> verifyPassword(ApiService& api, QString password)
{
    JsonBody body;
    body.insert(u"password"_s, password);
    return api.post(u"/api/auth/me/verify-password"_s, std::move(body));
}

QCoro::Task<QJsonObject> switchRole(ApiService& api, UserRole role)
{
    JsonBody body;
    body.insert(u"role"_s, enumName(role));
    return api.post(u"/api/auth/switch-role"_s, std::move(body));
}

}  // namespace orvo::auth_api
