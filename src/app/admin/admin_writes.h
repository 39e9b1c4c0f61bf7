#pragma once

#include "core/write_outcome.h"

#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

namespace orvo {

class ApiService;

// The writes on one account, each sent once and settled by core/write_outcome.h: after a lost or
// late answer the accounts are read again (GET /api/auth/users) and the write counts as done when
// the account shows it. A new password cannot be seen there: its lost answer stays unsure.
namespace admin_writes {

QCoro::Task<WriteResult> approve(ApiService& api, QString userId, QStringList roles);
QCoro::Task<WriteResult> reject(ApiService& api, QString userId, QString reason);
QCoro::Task<WriteResult> setRoles(ApiService& api, QString userId, QStringList roles);
QCoro::Task<WriteResult> setAreas(ApiService& api, QString userId, QStringList areas);
QCoro::Task<WriteResult> resetPassword(ApiService& api, QString userId, QString password);
// Done when the account is no longer listed.
QCoro::Task<WriteResult> remove(ApiService& api, QString userId);

QString whereToCheck();

}  // namespace admin_writes
}  // namespace orvo
