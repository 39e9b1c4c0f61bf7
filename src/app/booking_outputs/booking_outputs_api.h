#pragma once

#include "core/json_body.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

namespace orvo {

class ApiService;

// The agenda of an engagement day, and the areas' sign-offs it gets ready with.
// Each call sends one request through `api`: values placed into a path are encoded as one path
// segment, query values as query components; replies are the mapped JSON objects.
namespace booking_outputs_api {

QCoro::Task<QJsonObject> getAgenda(ApiService& api, QString bookingId);
QCoro::Task<QJsonObject> addAgendaBlock(ApiService& api, QString bookingId, QString date, QString startTime,
                                        QString endTime, QString title, std::optional<QString> room = std::nullopt);
QCoro::Task<QJsonObject> updateAgendaBlock(ApiService& api, QString bookingId, QString blockId, JsonBody body);
QCoro::Task<QJsonObject> deleteAgendaBlock(ApiService& api, QString bookingId, QString blockId);
QCoro::Task<QJsonObject> suggestAgenda(ApiService& api, QString bookingId, bool replace = false);
QCoro::Task<QJsonObject> publishAgenda(ApiService& api, QString bookingId);

// The areas' sign-off entries of a booking (GET /api/areas/<id>), as the readiness view and the
// approvals' sign-off panel read them: the list the backend sends bare in "data", empty when "data"
// is missing or null. FormatException when "data" holds anything else.
QCoro::Task<QJsonArray> getAreaApprovals(ApiService& api, QString bookingId);

}  // namespace booking_outputs_api
}  // namespace orvo
