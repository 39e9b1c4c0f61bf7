/*
 * Creates an invitation by handing sendWrite() the request as a callable, with the advice on where
 * to look if the outcome stays unsure.
 */
#include "invites/invitation_writes.h"

#include "core/api_service.h"
#include "core/l10n/l10n.h"
#include "invites/invites_api.h"

using namespace Qt::StringLiterals;

namespace orvo::invitation_writes {

QString whereToCheck() { return tr(u"Look at the invitations list before sending another."_s); }

QCoro::Task<WriteResult> create(ApiService& api, std::optional<QString> email)
{
    // Holds `api` by reference across the co_await, so the service must outlive the send.
    const std::function<QCoro::Task<QJsonObject>()> write = [&api, email] { return invites_api::createInvitation(api, email); };
    const WriteCheck check{{}, whereToCheck()};
    co_return co_await sendWrite(write, check);
}

}  // namespace orvo::invitation_writes
