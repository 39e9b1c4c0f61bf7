#include "admin/admin_api.h"

#include "core/api_service.h"
#include "core/url_encoding.h"

namespace orvo::admin_api {

using namespace Qt::StringLiterals;

QCoro::Task<QJsonObject> getUsers(ApiService& api) { return api.get(u"/api/auth/users"_s); }

QCoro::Task<QJsonObject> getPendingUsers(ApiService& api) { return api.get(u"/api/auth/users/pending"_s); }

QCoro::Task<QJsonObject> approveUser(ApiService& api, QString userId, QStringList roles)
{
    JsonBody body;
    body.insert(u"roles"_s, QJsonArray::fromStringList(roles));
    return api.post(u"/api/auth/users/"_s + pathSegment(userId) + u"/approve"_s, std::move(body));
}

QCoro::Task<QJsonObject> rejectAccessRequest(ApiService& api, QString userId, QString reason)
{
    JsonBody body;
    const QString trimmed = reason.trimmed();
    if (!trimmed.isEmpty()) body.insert(u"reason"_s, trimmed);
    return api.post(u"/api/auth/users/"_s + pathSegment(userId) + u"/reject"_s, std::move(body));
}

QCoro::Task<QJsonObject> deleteUser(ApiService& api, QString userId)
{
    return api.del(u"/api/auth/users/"_s + pathSegment(userId));
}

QCoro::Task<QJsonObject> setUserRoles(ApiService& api, QString userId, QStringList roles)
{
    JsonBody body;
    body.insert(u"roles"_s, QJsonArray::fromStringList(roles));
    return api.post(u"/api/auth/users/"_s + pathSegment(userId) + u"/roles"_s, std::move(body));
}

QCoro::Task<QJsonObject> setUserAreas(ApiService& api, QString userId, QStringList areas)
{
    JsonBody body;
    body.insert(u"areas"_s, QJsonArray::fromStringList(areas));
    return api.post(u"/api/auth/users/"_s + pathSegment(userId) + u"/areas"_s, std::move(body));
}

QCoro::Task<QJsonObject> createUser(ApiService& api, QString name, QString nickname, QString role)
{
    JsonBody body;
    body.insert(u"name"_s, name);
    body.insert(u"nickname"_s, nickname);
    body.insert(u"role"_s, role);
    return api.post(u"/api/auth/users"_s, std::move(body));
}

QCoro::Task<QJsonObject> resetUserPassword(ApiService& api, QString userId, QString password)
{
    JsonBody body;
    body.insert(u"password"_s, password);
    return api.sendWithMemoryCookie("PATCH", u"/api/auth/users/"_s + pathSegment(userId) + u"/password"_s,
                                    std::move(body));
}

QCoro::Task<QJsonObject> getActivityLogs(ApiService& api, std::optional<QString> action,
                                         std::optional<QString> resource, std::optional<QString> search, int offset)
{
    QueryString query;
    query.addIf(u"action"_s, action).addIf(u"resource"_s, resource).addIf(u"search"_s, search);
    query.add(u"limit"_s, 20).add(u"offset"_s, offset);
    return api.get(u"/api/audit"_s + query.toString());
}

}  // namespace orvo::admin_api
