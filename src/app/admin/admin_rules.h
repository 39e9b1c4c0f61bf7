#pragma once

#include "session/user.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvo {

// Who may see and do what in the administration, by the viewer's active role, and what each
// dialog sends. The pages ask these before they show a control and again before they send; the
// backend checks the same and answers 403 otherwise.
namespace admin_rules {

// The users page (accounts and access requests): administrators and managers.
bool maySeeUsers(std::optional<UserRole> viewer);
// The audit log: administrators.
bool maySeeAudit(std::optional<UserRole> viewer);

// Manage Roles and Approval Areas on another account's card: administrators.
bool mayManageRolesAndAreas(std::optional<UserRole> viewer);
// Reset Password and Delete User on another account: an administrator on anyone but themself; a
// manager only on accounts that hold neither ADMIN nor MANAGER (a manager cannot take over or
// remove an account that outranks or equals theirs).
bool mayResetPassword(std::optional<UserRole> viewer, const QString& viewerId, const User& target);
bool mayDelete(std::optional<UserRole> viewer, const QString& viewerId, const User& target);
// Whether `target` holds ADMIN or MANAGER (as primary role or in the list).
bool isStaffAccount(const User& target);

// The roles an approval may grant: ADMIN: ADMIN, MANAGER, SUPPORT, USER; MANAGER: MANAGER, USER;
// anyone else: USER. KIOSK is never offered.
QList<UserRole> rolesForApproval(std::optional<UserRole> viewer);
// The roles a new account may get: ADMIN: ADMIN, MANAGER, USER; anyone else: USER.
QList<UserRole> rolesForNewUser(std::optional<UserRole> viewer);
// Every role, in the order ADMIN, MANAGER, SUPPORT, USER, KIOSK (the roles dialog).
QList<UserRole> allRoles();

// A set of ticked choices kept in the order ticked. Unticking the last one of a set that must keep
// one is refused.
template <typename T>
class TickedSet {
public:
    explicit TickedSet(QList<T> start = {}, bool keepOne = false) : items_(std::move(start)), keepOne_(keepOne) {}
    bool contains(const T& value) const { return items_.contains(value); }
    // Ticks or unticks; false when refused (the last one of a set that keeps one).
    bool set(const T& value, bool on)
    {
        if (on) {
            if (!items_.contains(value)) items_.append(value);
            return true;
        }
        if (keepOne_ && items_.size() == 1 && items_.first() == value) return false;
        items_.removeAll(value);
        return true;
    }
    const QList<T>& items() const { return items_; }

private:
    QList<T> items_;
    bool keepOne_;
};

QStringList roleNames(const QList<UserRole>& roles);

// Whether the approval dialog shows its areas: while ADMIN or MANAGER is ticked.
bool approvalShowsAreas(const QList<UserRole>& roles);

// The primary role of a new account: ADMIN when ticked, else MANAGER when ticked, else USER.
UserRole primaryRoleOf(const QList<UserRole>& roles);

// Form checks; nullopt when the value passes, else the English message key.
std::optional<QString> checkName(const QString& typed);      // trimmed: required, at least 2
std::optional<QString> checkNickname(const QString& typed);  // trimmed: required, at least 2, [a-zA-Z0-9._]
std::optional<QString> checkPassword(const QString& typed);  // as typed: required, at least 8
constexpr int kMaxReasonLength = 500;
// The longest name or nickname a new account takes.
constexpr int kMaxNameLength = 120;

// A reply's list: the first that is a list of the reply's `key` entry and its "data" entry (a bare
// list arrives under "data"); empty otherwise.
QJsonArray listOf(const QJsonObject& reply, const QString& key);
// The first `most` users of a reply, in the server's order, and how many it lists in all: a page
// shows a bounded number of cards, and a list of hundreds of thousands of accounts kept whole held
// hundreds of megabytes while the page was open. Every entry is read: throws FormatException on one
// that is not a user, wherever it stands.
// With a `login`, also the first account that signs in with it (holdsLogin), wherever it stands.
struct ListedUsers {
    QList<User> first;
    qsizetype total = 0;
    std::optional<User> withLogin;
};
ListedUsers usersOf(const QJsonObject& reply, qsizetype most, const QString& login = {});

// Whether `user` signs in with `login` (the nickname a new account was created with): its e-mail
// is the login, or begins with it before an "@"; letters in either case.
bool holdsLogin(const User& user, const QString& login);

// "@" and the part of an e-mail before its first "@" (the whole e-mail when it has none).
QString handleOf(const QString& email);
// The first character of a name in upper case, "U" for an empty name.
QString initialOf(const QString& name);

// What a create reply says: the new account's id (when a "user" object with an "id" came back) and
// the one-time password (when the reply carries one under "temporaryPassword" or "password").
struct CreatedUser {
    std::optional<QString> id;
    std::optional<QString> oneTimePassword;
};
CreatedUser createdUserOf(const QJsonObject& reply);

}  // namespace admin_rules
}  // namespace orvo
