#pragma once

#include <QString>
#include <QCoro/QCoroTask>

namespace orvo {

// Runs `task` without waiting for it. A failure that escapes it is logged as uncaught
// ("[Uncaught] " + tag + ": " + the error, then the stack) instead of being lost, and nothing else
// stops. Every task that nobody awaits goes through here.
void fireAndForget(QCoro::Task<void>&& task, const QString& tag);

}  // namespace orvo
