#pragma once

#include "core/write_outcome.h"

#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

namespace orvo {

class ApiService;

// The writes on a person's own account, each sent once and settled by core/write_outcome.h. After
// a lost or late answer:
// - the first password is found set when the account (GET /api/auth/me) no longer asks for one;
// - asking again for access is found done when the account shows its request pending;
// - the account's deletion is found done when the session's own cookie is refused (the account
//   and its sessions are gone) and not done when the account still answers; that look-up goes
//   apart from the session, so a refusal ends nothing by itself;
// - a password change and an access request of a signed-out person cannot be looked up (nothing
//   shows a password; nobody is signed in): they stay unsure, saying how to tell.
// The name and the picture are ProfileService's (they change the signed-in user).
namespace account_writes {

QCoro::Task<WriteResult> changePassword(ApiService& api, QString current, QString next);
QCoro::Task<WriteResult> setFirstPassword(ApiService& api, QString password);
QCoro::Task<WriteResult> deleteAccount(ApiService& api);
QCoro::Task<WriteResult> requestAccess(ApiService& api, QString username, std::optional<QString> name, QString password);
QCoro::Task<WriteResult> requestAccessAgain(ApiService& api);

QString whereToCheckPasswordChange();
QString whereToCheckFirstPassword();
QString whereToCheckDeletion();
QString whereToCheckAccessRequest();
QString whereToCheckRequestAgain();

}  // namespace account_writes
}  // namespace orvo
