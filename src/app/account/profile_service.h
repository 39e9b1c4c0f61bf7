#pragma once

#include "core/write_outcome.h"

#include <QByteArray>
#include <QString>
#include <QCoro/QCoroTask>
#include <optional>

namespace orvo {

class ApiService;
class AuthProvider;

// The signed-in user's own account without widgets: what the profile sheet's forms accept, the
// requests they send, and what the replies change in the login state. The sheet shows the fields
// and the outcome; every rule and every request is here. The requests throw on failure (a reply
// that lacks what the change needs is a failure too) and leave the login state as it was then.
class ProfileService {
public:
    static constexpr qint64 kMaxAvatarBytes = 10 * 1024 * 1024;
    // The word a person types to confirm the account's deletion (any case, blanks around ignored).
    static constexpr const char* kDeleteWord = "DELETE";

    // `auth` may be null: then a reply changes nothing but the backend.
    ProfileService(ApiService& api, AuthProvider* auth);

    // ---- the forms' rules -----------------------------------------------------------------------
    // What is wrong with a name (translated), or nothing.
    static std::optional<QString> nameError(const QString& name);
    // The oversized-picture text for `bytes`, or nothing when it may be sent.
    static std::optional<QString> avatarError(qint64 bytes);

    // The password form: the field a refusal marks, its text under the field and in the toast
    // (translated). Values are taken as typed, blanks around them ignored.
    enum class PasswordField { current, next, confirmation };
    struct PasswordRefusal {
        PasswordField field;
        QString underField;
        QString toast;
    };
    static std::optional<PasswordRefusal> passwordChangeRefusal(const QString& current, const QString& next,
                                                                const QString& confirmation);
    static bool confirmsDeletion(const QString& typed);

    // ---- the requests ---------------------------------------------------------------------------
    // Sends {"name": the trimmed name}; the reply's "user" becomes the signed-in user.
    QCoro::Task<void> saveName(QString name);
    // Sends the picture; the reply's "url" becomes the signed-in user's avatar.
    QCoro::Task<void> uploadAvatar(QByteArray bytes, QString fileName);
    // Sends {"currentPassword", "newPassword"} (trimmed).
    QCoro::Task<void> changePassword(QString current, QString next);
    QCoro::Task<void> deleteAccount();

    // ---- after a lost or late answer (core/write_outcome.h) --------------------------------------
    // The account is read again (GET /api/auth/me): the name counts as saved when it shows the
    // trimmed `name`; a picture counts as uploaded when it shows an avatar other than the one the
    // signed-in user had before (`before`, taken as the upload starts). What the account shows
    // then becomes the signed-in user's.
    WriteCheck nameCheck(QString name) const;
    WriteCheck avatarCheck(std::optional<QString> before) const;
    // saveName and uploadAvatar, each sent once and settled with its look-up above (the picture's
    // "before" is the signed-in user's avatar as it starts).
    QCoro::Task<WriteResult> saveNameSettled(QString name);
    QCoro::Task<WriteResult> uploadAvatarSettled(QByteArray bytes, QString fileName);
    static QString whereToCheck();

private:
    ApiService& api_;
    AuthProvider* auth_;
};

}  // namespace orvo
