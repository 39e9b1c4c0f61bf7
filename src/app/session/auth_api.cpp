#include "session/auth_api.h"

#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/wire_enum.h"

#include <QDebug>

namespace orvo::auth_api {

using namespace Qt::StringLiterals;

QCoro::Task<QJsonObject> me(ApiService& api) { return api.get(u"/api/auth/me"_s); }

QCoro::Task<QJsonObject> login(ApiService& api, QString email, QString password)
{
    JsonBody body;
    body.insert(u"email"_s, email).insert(u"password"_s, password);
    try {
        co_return co_await api.post(u"/api/auth/login"_s, std::move(body));
    } catch (const TimeoutException&) {
        // A sign-in makes nothing a person would find twice: one that took too long is simply
        // tried again, so it is told as a read's time-out.
        throw TimeoutException(ApiService::kRequestTimeoutSeconds);
    }
}

QCoro::Task<QJsonObject> logout(ApiService& api, QString cookie)
{
    return api.sendApart("POST", u"/api/auth/logout"_s, JsonBody(), std::move(cookie));
}

QCoro::Task<bool> passwordSignsIn(ApiService& api, QString email, QString password)
{
    JsonBody body;
    body.insert(u"email"_s, email).insert(u"password"_s, password);
    QStringList setCookies;
    QJsonObject reply;
    try {
        reply = co_await api.sendApart("POST", u"/api/auth/login"_s, std::move(body), {}, &setCookies);
    } catch (const UnauthorizedException&) {
        co_return false;
    }
    // The sign-in opened a second session of the account: it is ended with its own cookie.
    QString cookie = setCookies.join(u"; "_s);
    const QJsonObject named = reply.value(u"sessionCookie"_s).toObject();
    if (const QString name = named.value(u"name"_s).toString(); !name.isEmpty())
        cookie = name + u'=' + named.value(u"value"_s).toString();
    if (!cookie.isEmpty()) {
        try {
            co_await api.sendApart("POST", u"/api/auth/logout"_s, JsonBody(), cookie);
        } catch (const std::exception& e) {
            qInfo().noquote() << "[Auth] the password check's session could not be ended:" << errorText(e);
        }
    }
    co_return true;
}

QCoro::Task<QJsonObject> switchRole(ApiService& api, UserRole role)
{
    JsonBody body;
    body.insert(u"role"_s, enumName(role));
    return api.post(u"/api/auth/switch-role"_s, std::move(body));
}

}  // namespace orvo::auth_api
