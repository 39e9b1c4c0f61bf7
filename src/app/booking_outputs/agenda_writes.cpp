/*
 * Passes one agenda write to sendWrite, together with a check whose hint sends the person to the
 * agenda before trying again.
 */
#include "booking_outputs/agenda_writes.h"

#include "core/l10n/l10n.h"

using namespace Qt::StringLiterals;

namespace orvo::agenda_writes {

QString whereToCheck() { return tr(u"Look at the agenda before trying again."_s); }

QCoro::Task<WriteResult> send(std::function<QCoro::Task<QJsonObject>()> write)
{
    const WriteCheck check{{}, whereToCheck()};
    co_return co_await sendWrite(std::move(write), check);
}

}  // namespace orvo::agenda_writes
