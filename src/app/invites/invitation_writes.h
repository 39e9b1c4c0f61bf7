#pragma once

#include "core/write_outcome.h"

#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

namespace orvo {

class ApiService;

// A new guest invitation, sent once. Two invitations for one address are indistinguishable in the
// list, so a lost answer stays unsure, pointing at the list (which the page reads again).
namespace invitation_writes {

QCoro::Task<WriteResult> create(ApiService& api, std::optional<QString> email);

QString whereToCheck();

}  // namespace invitation_writes
}  // namespace orvo
