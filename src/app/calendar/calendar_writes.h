#pragma once

#include "core/write_outcome.h"

#include <QString>
#include <QCoro/QCoroTask>

namespace orvo {

class ApiService;

// The engagement's invitation link (POST /api/bookings/<id>/share), asked once. Its answer is the
// link itself: when it is lost there is nothing to share, and the person is told to ask again
// (which does no harm) rather than that it failed.
namespace calendar_writes {

QCoro::Task<WriteResult> shareLink(ApiService& api, QString bookingId);

QString shareLinkLost();

}  // namespace calendar_writes
}  // namespace orvo
