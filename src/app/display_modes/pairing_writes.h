#pragma once

#include "core/write_outcome.h"

#include <QString>
#include <QCoro/QCoroTask>

namespace orvo {

class ApiService;

// Letting a watch in with the code it shows, sent once. Only the watch can ask whether its code was
// accepted, so a lost answer stays unsure, pointing at the watch.
namespace pairing_writes {

QCoro::Task<WriteResult> approve(ApiService& api, QString code);

QString whereToCheck();

}  // namespace pairing_writes
}  // namespace orvo
