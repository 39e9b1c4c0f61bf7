#pragma once

#include "core/json_body.h"
#include "core/write_outcome.h"

#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

namespace orvo {

class ApiService;

// The writes on room bookings, each sent once and settled by core/write_outcome.h: after a lost or
// late answer the room booking is read again (GET /api/rooms/<id>; for a new one, the list of room
// bookings) and the write counts as done when it shows there; when that read fails too, the person
// is told that it may have been done and where to look.
namespace room_writes {

// Done when a room booking of that room, day, start, end and purpose is there and not cancelled.
QCoro::Task<WriteResult> create(ApiService& api, JsonBody body);
QCoro::Task<WriteResult> approve(ApiService& api, QString id);
QCoro::Task<WriteResult> requestEdit(ApiService& api, QString id, QString message);
QCoro::Task<WriteResult> requestReschedule(ApiService& api, QString id, QString message);
QCoro::Task<WriteResult> reschedule(ApiService& api, QString id, QString date, QString startTime, QString endTime);
QCoro::Task<WriteResult> edit(ApiService& api, QString id, QString purpose, std::optional<int> attendees);
QCoro::Task<WriteResult> cancel(ApiService& api, QString id, QString reason);

// Where a person sees whether a write on a room booking was done, and whether a new one was made.
QString whereToCheck();
QString whereToCheckNew();

}  // namespace room_writes
}  // namespace orvo
