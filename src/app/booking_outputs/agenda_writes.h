#pragma once

#include "core/write_outcome.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace orvo::agenda_writes {

// The agenda's writes (add, change, delete a block; suggest; publish), each sent once: every
// answer is the agenda as it stands, and after a lost or late one the builder reads the agenda
// again; the person is told that it may have been done, pointing at the agenda.
QCoro::Task<WriteResult> send(std::function<QCoro::Task<QJsonObject>()> write);

QString whereToCheck();

}  // namespace orvo::agenda_writes
