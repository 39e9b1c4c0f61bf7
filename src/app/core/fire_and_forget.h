#pragma once

#include <QString>
#include <QCoro/QCoroTask>

namespace orvo {

// Runs `task` without waiting for it; a failure is logged with `tag` instead of being lost.
void fireAndForget(QCoro::Task<void>&& task, const QString& tag);

}  // namespace orvo
