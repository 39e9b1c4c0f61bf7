/*
 * Decides who may do what in administration, checks typed values and reads the backend's replies.
 * The functions work from their arguments alone and keep no changing state, so they can be called
 * in any order and from a worker. A viewer without a role gets the least: no permission, and USER
 * as the only role to give. usersOf() and holdsLogin() also serve the account lists of the API
 * layer, which repeats the list choice of listOf() on raw text.
 */
#include "admin/admin_rules.h"


#include <QRegularExpression>
#include <algorithm>

namespace orvo::admin_rules {

using namespace Qt::StringLiterals;

namespace {

bool is(std::optional<UserRole> viewer, std::initializer_list<UserRole> roles)
{
    if (!viewer) return false;
    for (UserRole r : roles)
        if (*viewer == r) return true;
    return false;
}

// The common rule behind resetting a password and deleting. The own account is refused first, so
// even an ADMIN cannot act on it here; a MANAGER may act on accounts that are not staff, and other
// roles on none.
bool mayActOn(std::optional<UserRole> viewer, const QString& viewerId, const User& target)
{
    if (!viewer || target.id == viewerId) return false;
    if (*viewer == UserRole::ADMIN) return true;
    return *viewer == UserRole::MANAGER && !isStaffAccount(target);
}

}  // namespace

bool maySeeUsers(std::optional<UserRole> viewer) { return is(viewer, {UserRole::ADMIN, UserRole::MANAGER}); }
bool maySeeAudit(std::optional<UserRole> viewer) { return is(viewer, {UserRole::ADMIN}); }
bool mayManageRolesAndAreas(std::optional<UserRole> viewer) { return is(viewer, {UserRole::ADMIN}); }

bool isStaffAccount(const User& target)
{
    // Looks at the list as well as the primary role: an account with primary role USER that also
    // holds MANAGER counts as staff, which keeps it out of a manager's reach in mayActOn().
    return isStaffRole(target.role) || target.roles.contains(UserRole::ADMIN) || target.roles.contains(UserRole::MANAGER);
}

bool mayResetPassword(std::optional<UserRole> viewer, const QString& viewerId, const User& target)
{
    return mayActOn(viewer, viewerId, target);
}

bool mayDelete(std::optional<UserRole> viewer, const QString& viewerId, const User& target)
{
    return mayActOn(viewer, viewerId, target);
}

QList<UserRole> rolesForApproval(std::optional<UserRole> viewer)
{
    // Comparing an empty optional with a role is simply false, so a missing viewer falls through
    // to the last line.
    if (viewer == UserRole::ADMIN) return {UserRole::ADMIN, UserRole::MANAGER, UserRole::SUPPORT, UserRole::USER};
    if (viewer == UserRole::MANAGER) return {UserRole::MANAGER, UserRole::USER};
    return {UserRole::USER};
}

QList<UserRole> rolesForNewUser(std::optional<UserRole> viewer)
{
    // Narrower than for approval: SUPPORT is not offered, and a MANAGER can create only a USER.
    if (viewer == UserRole::ADMIN) return {UserRole::ADMIN, UserRole::MANAGER, UserRole::USER};
    return {UserRole::USER};
}

QList<UserRole> allRoles()
{
    return {UserRole::ADMIN, UserRole::MANAGER, UserRole::SUPPORT, UserRole::USER, UserRole::KIOSK};
}

QStringList roleNames(const QList<UserRole>& roles)
{
    QStringList names;
    for (UserRole r : roles) names.append(enumName(r));
    return names;
}

bool approvalShowsAreas(const QList<UserRole>& roles)
{
    return roles.contains(UserRole::ADMIN) || roles.contains(UserRole::MANAGER);
}

// The strongest role wins whatever the order: {USER, MANAGER} gives MANAGER. SUPPORT and KIOSK are
// not looked for, so {SUPPORT} gives USER, as does an empty list.
UserRole primaryRoleOf(const QList<UserRole>& roles)
{
    if (roles.contains(UserRole::ADMIN)) return UserRole::ADMIN;
    if (roles.contains(UserRole::MANAGER)) return UserRole::MANAGER;
    return UserRole::USER;
}

std::optional<QString> checkName(const QString& typed)
{
    // Outer blanks do not count towards the length: " a " has size 1 and is refused.
    const QString name = typed.trimmed();
    if (name.isEmpty()) return u"Name is required"_s;
    if (name.size() < 2) return u"Name must be at least 2 characters"_s;
    return std::nullopt;
}

std::optional<QString> checkNickname(const QString& typed)
{
    // Static, so the pattern is compiled once. Its $ would also match before a final line break,
    // but trimming has already removed one.
    static const QRegularExpression allowed(u"^[a-zA-Z0-9._]+$"_s);
    const QString nickname = typed.trimmed();
    if (nickname.isEmpty()) return u"Nickname is required"_s;
    if (nickname.size() < 2) return u"Nickname must be at least 2 characters"_s;
    if (!allowed.match(nickname).hasMatch()) return u"Only letters, numbers, dots and underscores"_s;
    return std::nullopt;
}

std::optional<QString> checkPassword(const QString& typed)
{
    // Taken as typed, without trimming, so blanks at either end count towards the 8.
    if (typed.isEmpty()) return u"Password is required"_s;
    if (typed.size() < 8) return u"Password must be at least 8 characters"_s;
    return std::nullopt;
}

QJsonArray listOf(const QJsonObject& reply, const QString& key)
{
    // An empty array under `key` still wins; "data" is consulted only when `key` holds no array at
    // all.
    if (reply.value(key).isArray()) return reply.value(key).toArray();
    if (reply.value(u"data"_s).isArray()) return reply.value(u"data"_s).toArray();
    return {};
}

bool holdsLogin(const User& user, const QString& login)
{
    // Without this test an empty login would match an account whose e-mail is empty or starts with
    // the at sign.
    if (login.isEmpty()) return false;
    const qsizetype at = user.email.indexOf(u'@');
    return QStringView(user.email).left(at < 0 ? user.email.size() : at).compare(login, Qt::CaseInsensitive) == 0;
}

ListedUsers usersOf(const QJsonObject& reply, qsizetype most, const QString& login)
{
    ListedUsers users;
    const QJsonArray list = listOf(reply, u"users"_s);
    users.total = list.size();
    // Reserves no more than the list holds and nothing for a negative `most`: 50 wanted of 3
    // listed reserves 3.
    users.first.reserve(std::clamp<qsizetype>(most, 0, users.total));
    for (const QJsonValue v : list) {
        // An entry that is no object becomes an empty one, so it meets the same checks as the
        // others and is not skipped.
        User user = User::fromJson(v.toObject());
        if (!users.withLogin && holdsLogin(user, login)) users.withLogin = user;
        if (users.first.size() < most) users.first.append(std::move(user));
    }
    return users;
}

QString handleOf(const QString& email)
{
    const qsizetype at = email.indexOf(u'@');
    return u"@"_s + (at < 0 ? email : email.left(at));
}

QString initialOf(const QString& name)
{
    return name.isEmpty() ? u"U"_s : QString(name.at(0)).toUpper();
}

CreatedUser createdUserOf(const QJsonObject& reply)
{
    CreatedUser out;
    const QJsonValue user = reply.value(u"user"_s);
    if (user.isObject()) {
        const QJsonValue id = user.toObject().value(u"id"_s);
        // An id that is missing, empty or not text leaves the field at its default, so the caller
        // must allow for a created account without one.
        if (id.isString() && !id.toString().isEmpty()) out.id = id.toString();
    }
    // The order matters: "temporaryPassword" is preferred, and "password" is used only when the
    // first is missing, empty or not text.
    for (const QString& key : {u"temporaryPassword"_s, u"password"_s}) {
        const QJsonValue password = reply.value(key);
        if (password.isString() && !password.toString().isEmpty()) {
            out.oneTimePassword = password.toString();
            break;
        }
    }
    return out;
}

}  // namespace orvo::admin_rules
