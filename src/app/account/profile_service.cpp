/*
 * Checks what the profile forms accept, sends the requests and carries the replies into
 * AuthProvider. The name and avatar requests note the session generation before they wait, and
 * update the user only if that session is still running. The settled variants keep a failure as an
 * exception pointer and give it to settleWrite with a look-up, which reads the account again
 * through accountShows.
 */
#include "account/profile_service.h"

#include "account/account_api.h"
#include "account/password_rules.h"
#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/json_body.h"
#include "core/l10n/l10n.h"
#include "session/auth_api.h"
#include "session/auth_provider.h"

#include <QJsonObject>
#include <QPointer>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
// Whether the session a request was sent in is still the one running: an answer that comes after
// a sign-out (or after the next sign-in) changes no user.
bool stillSignedIn(const QPointer<AuthProvider>& auth, std::optional<quint64> sentIn)
{
    // The QPointer is null once the provider is destroyed. A request sent in generation 4 and
    // answered in generation 5 gives false. The check for a user lets callers dereference
    // auth->user() afterwards.
    return auth && sentIn && auth->sessionGeneration() == *sentIn && auth->user();
}

// The account as GET /api/auth/me shows it, handed to the signed-in user when it matches `shows`.
QCoro::Task<bool> accountShows(ApiService& api, QPointer<AuthProvider> auth, std::function<bool(const QJsonObject&)> shows)
{
    // Must be read before the co_await: taken afterwards, it would be the generation of whatever
    // session runs by then and would match every time.
    const std::optional<quint64> session = auth ? std::optional(auth->sessionGeneration()) : std::nullopt;
    const QJsonObject reply = co_await auth_api::me(api);
    const QJsonValue inner = reply.value(u"user"_s);
    const QJsonObject user = inner.isObject() ? inner.toObject() : reply;
    if (!shows(user)) co_return false;
    if (stillSignedIn(auth, session)) auth->updateUser(user);
    // The result speaks of the account on the server, so it is true even when the session has
    // changed and the local user was left alone.
    co_return true;
}
}  // namespace

ProfileService::ProfileService(ApiService& api, AuthProvider* auth) : api_(api), auth_(auth) {}

std::optional<QString> ProfileService::nameError(const QString& name)
{
    if (name.trimmed().isEmpty()) return tr(u"Name cannot be empty"_s);
    return std::nullopt;
}

std::optional<QString> ProfileService::avatarError(qint64 bytes)
{
    // Exactly 10485760 bytes still passes; 11010048 bytes is refused with "(10.5 MB)".
    if (bytes <= kMaxAvatarBytes) return std::nullopt;
    return tr(u"Image must be less than 10MB"_s) + u" ("_s + QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1) +
           u" MB)"_s;
}

// Returns the first failing check only, so the order decides which field is marked. With
// "abcdefgh" as the new password, a different confirmation is reported before the missing
// uppercase letter. The length test is needed here because isStrong does not make it.
std::optional<ProfileService::PasswordRefusal> ProfileService::passwordChangeRefusal(const QString& currentIn,
                                                                                     const QString& nextIn,
                                                                                     const QString& confirmationIn)
{
    const QString current = currentIn.trimmed();
    const QString next = nextIn.trimmed();
    const QString confirmation = confirmationIn.trimmed();
    // Most refusals use one text for both places; only the strength refusal below has a longer
    // toast.
    auto refuse = [](PasswordField field, const QString& text) { return PasswordRefusal{field, text, text}; };
    if (current.isEmpty()) return refuse(PasswordField::current, tr(u"Please enter your current password"_s));
    if (next.isEmpty()) return refuse(PasswordField::next, tr(u"Please enter a new password"_s));
    if (next.size() < 8) return refuse(PasswordField::next, tr(u"New password must be at least 8 characters"_s));
    if (next != confirmation) return refuse(PasswordField::confirmation, tr(u"Passwords do not match"_s));
    if (!PasswordRules::isStrong(next))
        return PasswordRefusal{PasswordField::next, tr(u"Must include uppercase, lowercase, number, and special character"_s),
                               tr(u"Password must contain at least one uppercase letter, one lowercase letter, one number, "
                                  u"and one special character"_s)};
    return std::nullopt;
}

bool ProfileService::confirmsDeletion(const QString& typed)
{
    // " delete " becomes "DELETE" and confirms.
    return typed.trimmed().toUpper() == QLatin1String(kDeleteWord);
}

QCoro::Task<void> ProfileService::saveName(QString name)
{
    JsonBody body;
    body.insert(u"name"_s, name.trimmed());
    // The provider may be destroyed while the request is under way; the QPointer then turns null,
    // where a raw pointer would dangle.
    QPointer<AuthProvider> auth(auth_);
    const std::optional<quint64> session = auth ? std::optional(auth->sessionGeneration()) : std::nullopt;
    const QJsonObject reply = co_await account_api::updateProfile(api_, std::move(body));
    const QJsonValue user = reply.value(u"user"_s);
    // Thrown before the user is touched, so saveNameSettled passes it to settleWrite like a failed
    // request.
    if (!user.isObject()) throw FormatException(u"reply without a user"_s);
    if (stillSignedIn(auth, session)) auth->updateUser(user.toObject());
}

QCoro::Task<void> ProfileService::uploadAvatar(QByteArray bytes, QString fileName)
{
    QPointer<AuthProvider> auth(auth_);
    const std::optional<quint64> session = auth ? std::optional(auth->sessionGeneration()) : std::nullopt;
    const QJsonObject reply = co_await api_.uploadAvatar(std::move(bytes), fileName);
    const QJsonValue url = reply.value(u"url"_s);
    // A reply without an address has not changed the avatar: that is a failure, not a success.
    if (!url.isString() || url.toString().isEmpty()) throw AppError(trArgs(u"Failed to upload %s"_s, {fileName}));
    if (stillSignedIn(auth, session)) {
        // The reply carries only the address, so the rest of the user is copied from the login
        // state. Reading it after the wait keeps changes made during the upload.
        QJsonObject json = auth->user()->toJson();
        json.insert(u"avatarUrl"_s, url.toString());
        auth->updateUser(json);
    }
}

QCoro::Task<void> ProfileService::changePassword(QString current, QString next)
{
    JsonBody body;
    body.insert(u"currentPassword"_s, current.trimmed());
    body.insert(u"newPassword"_s, next.trimmed());
    co_await account_api::changePassword(api_, std::move(body));
}

QCoro::Task<void> ProfileService::deleteAccount() { co_await account_api::deleteAccount(api_); }

QString ProfileService::whereToCheck() { return tr(u"Look at your profile before trying again."_s); }

WriteCheck ProfileService::nameCheck(QString name) const
{
    // The look-up captures the service reference and the QPointer instead of `this`, so it can
    // outlive this ProfileService but not the ApiService.
    ApiService& api = api_;
    const QPointer<AuthProvider> auth(auth_);
    const QString wanted = name.trimmed();
    const std::function<bool(const QJsonObject&)> shows = [wanted](const QJsonObject& user) {
        // Both sides are trimmed, so blanks around the stored name do not make a saved name look
        // unsaved.
        return user.value(u"name"_s).toString().trimmed() == wanted;
    };
    return {[&api, auth, shows] { return accountShows(api, auth, shows); }, whereToCheck()};
}

WriteCheck ProfileService::avatarCheck(std::optional<QString> before) const
{
    ApiService& api = api_;
    const QPointer<AuthProvider> auth(auth_);
    const std::function<bool(const QJsonObject&)> shows = [before](const QJsonObject& user) {
        const QString now = user.value(u"avatarUrl"_s).toString();
        // With no avatar before, any address counts as uploaded. With one, the address must
        // differ: "a.png" before and "a.png" now gives false.
        return !now.isEmpty() && now != before.value_or(QString());
    };
    return {[&api, auth, shows] { return accountShows(api, auth, shows); }, whereToCheck()};
}

QCoro::Task<WriteResult> ProfileService::saveNameSettled(QString name)
{
    std::exception_ptr failure;
    try {
        co_await saveName(name);
    } catch (...) {
        // co_await is not allowed inside a catch handler, so the exception is kept and settled
        // after the block. A null `failure` means the request succeeded.
        failure = std::current_exception();
    }
    const WriteCheck check = nameCheck(name);
    co_return co_await settleWrite(failure, check);
}

QCoro::Task<WriteResult> ProfileService::uploadAvatarSettled(QByteArray bytes, QString fileName)
{
    // Must be taken before the upload, because a successful one replaces the user's avatar and the
    // look-up would then compare the new address with itself.
    const std::optional<QString> before = auth_ && auth_->user() ? auth_->user()->avatarUrl : std::nullopt;
    const WriteCheck check = avatarCheck(before);
    std::exception_ptr failure;
    try {
        co_await uploadAvatar(std::move(bytes), fileName);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return co_await settleWrite(failure, check);
}

}  // namespace orvo
