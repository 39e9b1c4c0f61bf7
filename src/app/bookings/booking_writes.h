#pragma once

#include "core/write_outcome.h"

#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

namespace orvo {

class ApiService;

// The writes on one booking, each sent once and settled by core/write_outcome.h: after a lost or
// late answer the booking is read again (GET /api/bookings/<id>) and the write counts as done when
// the booking shows it; when that read fails too, the person is told that it may have been done
// and to look at the booking's status.
namespace booking_writes {

QCoro::Task<WriteResult> approve(ApiService& api, QString bookingId);
QCoro::Task<WriteResult> requestEdit(ApiService& api, QString bookingId, std::optional<QString> message);
QCoro::Task<WriteResult> requestReschedule(ApiService& api, QString bookingId, std::optional<QString> message);
QCoro::Task<WriteResult> cancel(ApiService& api, QString bookingId, std::optional<QString> reason);
// The requester's own move to another day: done when the booking is on that date at that time.
QCoro::Task<WriteResult> userReschedule(ApiService& api, QString bookingId, QString date, QString startTime,
                                        QString duration);

// Where a person sees whether a write on a booking was done.
QString whereToCheck();

}  // namespace booking_writes
}  // namespace orvo
