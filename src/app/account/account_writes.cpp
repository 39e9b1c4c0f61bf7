/*
 * Sends the writes on a person's own account and works out whether each took effect. Every public
 * write builds a closure that makes the request and a WriteCheck that pairs a look-up with a text
 * for the person, then hands both to sendWrite. The look-ups read the account again and answer
 * true when the write is found done. Where no look-up is possible the function is left empty and
 * only the text remains. The closures hold `api` by reference, so the service must outlive the
 * awaited task.
 */
#include "account/account_writes.h"

#include "account/account_api.h"
#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/json_body.h"
#include "core/l10n/l10n.h"
#include "session/auth_api.h"

#include <QJsonObject>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace orvo::account_writes {
namespace {

using Write = std::function<QCoro::Task<QJsonObject>()>;

// The account as GET /api/auth/me shows it (bare, or under "user").
QCoro::Task<QJsonObject> readAccount(ApiService& api)
{
    const QJsonObject reply = co_await auth_api::me(api);
    const QJsonValue inner = reply.value(u"user"_s);
    // Without a "user" object the whole reply is taken as the account.
    co_return inner.isObject() ? inner.toObject() : reply;
}

QCoro::Task<bool> firstPasswordSet(ApiService& api)
{
    const QJsonObject account = co_await readAccount(api);
    const QJsonValue asks = account.value(u"mustChangePassword"_s);
    // A missing or non-boolean flag must not reach toBool(), which would turn it into false and so
    // report the password as set.
    if (!asks.isBool()) throw std::runtime_error("the account does not say whether it asks for a password");
    co_return !asks.toBool();
}

QCoro::Task<bool> requestPending(ApiService& api)
{
    const QJsonObject account = co_await readAccount(api);
    // A missing status reads as an empty string, so it counts as not pending.
    co_return account.value(u"accessStatus"_s).toString() == u"PENDING"_s;
}

// Asked with the session's cookie apart from the session: a refusal is the answer, not an expiry.
QCoro::Task<bool> accountGone(ApiService& api)
{
    const QString cookie = api.sessionCookie();
    // Without a cookie a refusal would say nothing about the account, so there is no answer to
    // give.
    if (cookie.isEmpty()) throw std::runtime_error("no session to ask with");
    try {
        co_await api.sendApart("GET", u"/api/auth/me"_s, std::nullopt, cookie);
    } catch (const UnauthorizedException&) {
        // Only a refusal means gone. Other exceptions, such as a failed connection, pass on to the
        // caller instead of being taken for a deletion.
        co_return true;
    }
    co_return false;
}

}  // namespace

QString whereToCheckPasswordChange()
{
    return tr(u"Try the change again: if your current password is refused, the new one was saved."_s);
}
QString whereToCheckFirstPassword() { return tr(u"Set it again: the same new password does no harm."_s); }
QString whereToCheckDeletion() { return tr(u"Try to sign in again later: if your account is gone, it was deleted."_s); }
QString whereToCheckAccessRequest()
{
    return tr(u"Try to sign in with this username and password: if it was sent, you are told it awaits approval."_s);
}
QString whereToCheckRequestAgain() { return tr(u"Check the status before asking again."_s); }

QCoro::Task<WriteResult> changePassword(ApiService& api, QString current, QString next)
{
    JsonBody body;
    body.insert(u"currentPassword"_s, current.trimmed());
    body.insert(u"newPassword"_s, next.trimmed());
    const Write write = [&api, body] { return account_api::changePassword(api, body); };
    const WriteCheck check{{}, whereToCheckPasswordChange()};
    co_return co_await sendWrite(write, check);
}

QCoro::Task<WriteResult> setFirstPassword(ApiService& api, QString password)
{
    const Write write = [&api, password] { return account_api::setPassword(api, password); };
    const WriteCheck check{[&api] { return firstPasswordSet(api); }, whereToCheckFirstPassword()};
    co_return co_await sendWrite(write, check);
}

QCoro::Task<WriteResult> deleteAccount(ApiService& api)
{
    // Write must yield a QJsonObject, so an empty one stands in for the result. The lambda is
    // itself a coroutine and its capture lives in the closure, so `write` is a named local that
    // stays alive across the co_await below.
    const Write write = [&api]() -> QCoro::Task<QJsonObject> {
        co_await account_api::deleteAccount(api);
        co_return QJsonObject();
    };
    const WriteCheck check{[&api] { return accountGone(api); }, whereToCheckDeletion()};
    co_return co_await sendWrite(write, check);
}

QCoro::Task<WriteResult> requestAccess(ApiService& api, QString username, std::optional<QString> name, QString password)
{
    const Write write = [&api, username, name, password] {
        return account_api::requestAccess(api, username, name, password);
    };
    const WriteCheck check{{}, whereToCheckAccessRequest()};
    co_return co_await sendWrite(write, check);
}

QCoro::Task<WriteResult> requestAccessAgain(ApiService& api)
{
    const Write write = [&api] { return account_api::requestAccessAgain(api); };
    // Unlike requestAccess, this look-up can read the account through the current session.
    const WriteCheck check{[&api] { return requestPending(api); }, whereToCheckRequestAgain()};
    co_return co_await sendWrite(write, check);
}

}  // namespace orvo::account_writes
