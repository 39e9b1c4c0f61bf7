/*
 * Sends a pairing approval through sendWrite, together with the text that says where its result
 * can be seen.
 */
#include "display_modes/pairing_writes.h"

#include "core/api_service.h"
#include "core/l10n/l10n.h"
#include "display_modes/display_modes_api.h"

using namespace Qt::StringLiterals;

namespace orvo::pairing_writes {

QString whereToCheck() { return tr(u"Look at the watch: it signs in once the code is accepted."_s); }

QCoro::Task<WriteResult> approve(ApiService& api, QString code)
{
    // The code is captured by value but the service by reference, so `api` must outlive the task.
    const std::function<QCoro::Task<QJsonObject>()> write = [&api, code] { return display_modes_api::approvePairing(api, code); };
    const WriteCheck check{{}, whereToCheck()};
    co_return co_await sendWrite(write, check);
}

}  // namespace orvo::pairing_writes
