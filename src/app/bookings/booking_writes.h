#pragma once

#include "core/json_body.h"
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

// A change of the booking's information (PATCH /api/bookings/<id>): done when the booking shows
// the plain fields sent (texts trimmed, an empty text as no value, dates to the day, times to the
// minute). Lists, nested objects and the status are the server's to shape and are not compared; a
// field the booking does not show is passed over, and a booking that shows none of them cannot
// tell (the change stays unsure).
QCoro::Task<WriteResult> update(ApiService& api, QString bookingId, JsonBody body);

// Where a person sees whether a write on a booking was done.
QString whereToCheck();
// Where a person sees whether a change of the booking's information was saved.
QString whereToCheckEdit();

}  // namespace booking_writes
}  // namespace orvo
