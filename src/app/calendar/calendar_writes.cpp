/*
 * Sends the share request through sendWrite() and, when the outcome is unsure, replaces the
 * message with one asking the person to share again; other results pass unchanged.
 */
#include "calendar/calendar_writes.h"

#include "calendar/calendar_api.h"
#include "core/api_service.h"
#include "core/l10n/l10n.h"

using namespace Qt::StringLiterals;

namespace orvo::calendar_writes {

QString shareLinkLost()
{
    return tr(u"The server's answer did not arrive, so there is no link to share yet. Share again: asking once more does no harm."_s);
}

QCoro::Task<WriteResult> shareLink(ApiService& api, QString bookingId)
{
    // The id is copied, but api is held by reference and must outlive the write.
    const std::function<QCoro::Task<QJsonObject>()> write = [&api, bookingId] {
        return calendar_api::shareBooking(api, bookingId);
    };
    WriteResult result = co_await sendWrite(write, WriteCheck{});
    if (result.unsure()) result.message = shareLinkLost();
    co_return result;
}

}  // namespace orvo::calendar_writes
