#pragma once

#include "core/json_body.h"
#include "core/write_outcome.h"

#include <QJsonObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

namespace orvo {

class ApiService;

// The booking flow's own writes, each sent once and settled by core/write_outcome.h.
namespace booking_flow_writes {

// The fit assessment (POST /api/fit). Nothing a person can read shows a saved assessment, so a
// lost answer stays unsure: saving again goes on with the request, at worst keeping it twice.
QCoro::Task<WriteResult> saveFit(ApiService& api, QJsonObject answers, QString organizationName,
                                 std::optional<QString> vertical);

QString whereToCheckFit();

// The booking request (POST /api/bookings). The requester's own bookings are read just before it
// goes out; when its answer is lost, they are read again, and a booking of the same kind and
// organization that was not there before is this one. When the first read fails there is nothing
// to compare with, and a lost answer leaves the request unsure.
QCoro::Task<WriteResult> createBooking(ApiService& api, JsonBody body);

}  // namespace booking_flow_writes
}  // namespace orvo
