#pragma once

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

}  // namespace booking_flow_writes
}  // namespace orvo
