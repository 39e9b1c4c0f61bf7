/*
 * Sends a change to one user account and pairs it with a way to find out whether it took effect.
 * Each public coroutine builds two callables, one that performs the request and one that fetches
 * the user list and tests the account in it, and hands both to sendWrite, which produces the
 * result. The test differs by operation: a status, a set of names, or the absence of the account;
 * a password has none. No state is kept between calls.
 */
#include "admin/admin_writes.h"

#include "admin/admin_api.h"
#include "core/api_service.h"
#include "core/l10n/l10n.h"

#include <QJsonArray>
#include <QSet>

using namespace Qt::StringLiterals;

namespace orvo::admin_writes {
namespace {

using Write = std::function<QCoro::Task<QJsonObject>()>;
// What the account must show; called with the account as listed, or an empty object when it is
// not listed.
using Shows = std::function<bool(const QJsonObject&)>;

// userId and shows are taken by value because they are used after the coroutine has suspended for
// the reply. The ApiService is only referenced, so it must outlive the task.
QCoro::Task<bool> accountShows(ApiService& api, QString userId, Shows shows)
{
    const QJsonArray users = ApiService::listIn(co_await admin_api::getUsers(api), u"users"_s);
    for (const QJsonValue& entry : users) {
        const QJsonObject user = entry.toObject();
        if (user.value(u"id"_s).toString() == userId) co_return shows(user);
    }
    // Absence is passed on as an empty object, so each test decides for itself what a missing
    // account means.
    co_return shows(QJsonObject());
}

QSet<QString> namesIn(const QJsonValue& list)
{
    QSet<QString> names;
    for (const QJsonValue& v : list.toArray()) names.insert(v.toString());
    return names;
}

WriteCheck check(ApiService& api, const QString& userId, Shows shows)
{
    return {[&api, userId, shows] { return accountShows(api, userId, shows); }, whereToCheck()};
}

// A missing account has no accessStatus, which reads as an empty string and so does not match the
// status asked for.
Shows hasStatus(const QString& status)
{
    return [status](const QJsonObject& user) { return user.value(u"accessStatus"_s).toString() == status; };
}

}  // namespace

QString whereToCheck() { return tr(u"Look at the user's details before trying again."_s); }

QCoro::Task<WriteResult> approve(ApiService& api, QString userId, QStringList roles)
{
    const Write write = [&api, userId, roles] { return admin_api::approveUser(api, userId, roles); };
    const WriteCheck lookUp = check(api, userId, hasStatus(u"APPROVED"_s));
    co_return co_await sendWrite(write, lookUp);
}

QCoro::Task<WriteResult> reject(ApiService& api, QString userId, QString reason)
{
    const Write write = [&api, userId, reason] { return admin_api::rejectAccessRequest(api, userId, reason); };
    const WriteCheck lookUp = check(api, userId, hasStatus(u"REJECTED"_s));
    co_return co_await sendWrite(write, lookUp);
}

QCoro::Task<WriteResult> setRoles(ApiService& api, QString userId, QStringList roles)
{
    const Write write = [&api, userId, roles] { return admin_api::setUserRoles(api, userId, roles); };
    // Compared as sets, so order and repeats don't matter: asking for ADMIN, USER is met by a
    // listed USER, ADMIN.
    const QSet<QString> wanted(roles.cbegin(), roles.cend());
    const WriteCheck lookUp = check(api, userId, [wanted](const QJsonObject& user) {
        // Without the isEmpty test, an empty list of wanted roles would match an account that is
        // gone, since its missing "roles" also reads as an empty set.
        return !user.isEmpty() && namesIn(user.value(u"roles"_s)) == wanted;
    });
    co_return co_await sendWrite(write, lookUp);
}

QCoro::Task<WriteResult> setAreas(ApiService& api, QString userId, QStringList areas)
{
    const Write write = [&api, userId, areas] { return admin_api::setUserAreas(api, userId, areas); };
    const QSet<QString> wanted(areas.cbegin(), areas.cend());
    const WriteCheck lookUp = check(api, userId, [wanted](const QJsonObject& user) {
        return !user.isEmpty() && namesIn(user.value(u"areas"_s)) == wanted;
    });
    co_return co_await sendWrite(write, lookUp);
}

QCoro::Task<WriteResult> resetPassword(ApiService& api, QString userId, QString password)
{
    const Write write = [&api, userId, password] { return admin_api::resetUserPassword(api, userId, password); };
    // Nothing shows a password: sending the same one again does no harm.
    const WriteCheck lookUp{{}, QString()};
    co_return co_await sendWrite(write, lookUp);
}

QCoro::Task<WriteResult> remove(ApiService& api, QString userId)
{
    const Write write = [&api, userId] { return admin_api::deleteUser(api, userId); };
    // Here the empty object is the success case: the account was not found in the list.
    const WriteCheck lookUp = check(api, userId, [](const QJsonObject& user) { return user.isEmpty(); });
    co_return co_await sendWrite(write, lookUp);
}

}  // namespace orvo::admin_writes
