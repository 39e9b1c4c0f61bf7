/*
 * Sends the administration requests and reads the account lists. getUsers() and getPendingUsers()
 * hand back mapped JSON, while listUsers(), listPendingUsers() and findUser() go through listed(),
 * which fetches the raw text and runs readUsers() on a worker. readUsers() tries usersOneByOne()
 * first and falls back to parsing the whole document for admin_rules::usersOf(). Both ways must
 * give the same outcome, so a change in how accounts are picked, counted or matched belongs in
 * both.
 */
#include "admin/admin_api.h"

#include "core/api_service.h"
#include "core/json_reader.h"
#include "core/off_thread.h"
#include "core/url_encoding.h"

#include <QJsonDocument>

namespace orvo::admin_api {

using namespace Qt::StringLiterals;

namespace {

// One account's text as usersOf reads an entry of the list (an entry that is no object reads as
// an empty one, which fails).
User userOfText(QByteArrayView text)
{
    // fromRawData() does not copy the bytes, so `text` must stay alive during the parse; the
    // resulting document does not depend on them.
    const QJsonDocument one = QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), text.size()));
    return User::fromJson(one.isObject() ? one.object() : QJsonObject());
}

// The list read one account at a time; nothing when the text is not taken as it stands.
std::optional<admin_rules::ListedUsers> usersOneByOne(QByteArrayView utf8, qsizetype most, const QString& login)
{
    QByteArrayView list;
    // Only the reader's own errors become "not taken" here. The accounts are built after this
    // block, so a failure in User::fromJson goes to the caller and does not start the second way
    // of reading.
    try {
        json::Reader reader(utf8);
        if (reader.peek() == json::Reader::Kind::array) {
            list = reader.skipValueText();  // a bare list comes under "data"
        } else if (reader.peek() == json::Reader::Kind::object) {
            // The list under "users", else under "data" (either may come first in the text).
            QByteArrayView users, data;
            reader.beginObject();
            QByteArrayView name;
            bool escaped = false;
            while (reader.nextMember(&name, &escaped)) {
                if (escaped) return std::nullopt;
                QByteArrayView* slot = name == QByteArrayView("users") ? &users : name == QByteArrayView("data") ? &data : nullptr;
                if (!slot) {
                    reader.skipValue();
                    continue;
                }
                // A slot that is already filled means the name came twice. Which one counts is
                // left to the full parser.
                if (!slot->isNull()) return std::nullopt;
                *slot = reader.skipValueText();
            }
            // Chosen as admin_rules::listOf() chooses: "users" only if it is an array, else
            // "data". For {"users":null,"data":[...]} the list is the one under "data".
            list = users.startsWith('[') ? users : data.startsWith('[') ? data : QByteArrayView();
        } else {
            return std::nullopt;
        }
        // The whole text is gone through before the first account is built, so falling back never
        // follows a half-read list.
        reader.finish();
    } catch (const json::Reader::Error&) {
        return std::nullopt;
    }
    admin_rules::ListedUsers users;
    // An object with no array under either name lists nobody, with a total of 0; that is a result,
    // not a reason to fall back.
    if (list.isNull()) return users;
    // The list's text was checked whole above: reading it again cannot fail.
    json::Reader reader(list);
    reader.beginArray();
    while (reader.nextElement()) {
        User user = userOfText(reader.skipValueText());
        ++users.total;
        // Must come before the append, which moves the account away. The match does not depend on
        // `most`: with most = 2, a login held by the fifth account is still found.
        if (!users.withLogin && admin_rules::holdsLogin(user, login)) users.withLogin = user;
        if (users.first.size() < most) users.first.append(std::move(user));
    }
    return users;
}

// `path` and `login` are taken by value because the coroutine outlives the call that starts it;
// `api` is a reference and must last until the task is done.
QCoro::Task<admin_rules::ListedUsers> listed(ApiService& api, QString path, qsizetype most, QString login = {})
{
    ApiService::RawReply reply = co_await api.getText(std::move(path));
    auto read = [reply = std::move(reply), most, login]() mutable {
        // Moves the reply out of the closure into a local, so its bytes are freed when this call
        // returns on the worker and not later with the closure. This is why the lambda is mutable.
        const ApiService::RawReply whole = std::exchange(reply, {});
        return readUsers(whole, most, login);
    };
    std::optional<admin_rules::ListedUsers> users = co_await offThread(std::move(read));
    // Guards the dereference below: nothing here means that the body was not JSON.
    if (!users) ApiService::throwInvalidResponse();
    co_return std::move(*users);
}

}  // namespace

std::optional<admin_rules::ListedUsers> readUsers(const ApiService::RawReply& reply, qsizetype most, const QString& login)
{
    if (reply.body.isEmpty()) return admin_rules::ListedUsers{};
    const QByteArray utf8 = ApiService::utf8Body(reply);
    if (std::optional<admin_rules::ListedUsers> users = usersOneByOne(utf8, most, login)) return users;
    const std::optional<QJsonValue> json = ApiService::parseJson(utf8);
    if (!json) return std::nullopt;
    // A top level that is no object is wrapped under "data", so [a, b] is found there as a list,
    // while a bare 5 is no array and lists nobody.
    return admin_rules::usersOf(json->isObject() ? json->toObject() : QJsonObject{{u"data"_s, *json}}, most, login);
}

QCoro::Task<std::optional<User>> findUser(ApiService& api, QString login)
{
    // With `most` at 0 no account is kept for the list; the entries are still checked and counted,
    // and only the match comes back.
    admin_rules::ListedUsers users = co_await listed(api, u"/api/auth/users"_s, 0, std::move(login));
    co_return std::move(users.withLogin);
}

QCoro::Task<admin_rules::ListedUsers> listUsers(ApiService& api, qsizetype most) { return listed(api, u"/api/auth/users"_s, most); }

QCoro::Task<admin_rules::ListedUsers> listPendingUsers(ApiService& api, qsizetype most)
{
    return listed(api, u"/api/auth/users/pending"_s, most);
}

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
    // Name and nickname go out exactly as given, whereas checkName() and checkNickname() judge the
    // trimmed text, so trimming is up to the caller.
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
    // The page size is fixed at 20, so a caller going page by page passes offsets 0, 20, 40.
    query.add(u"limit"_s, 20).add(u"offset"_s, offset);
    return api.get(u"/api/audit"_s + query.toString());
}

}  // namespace orvo::admin_api
