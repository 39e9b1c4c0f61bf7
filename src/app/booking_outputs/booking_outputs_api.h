#pragma once

#include "core/json_body.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

namespace orvo {

class ApiService;

// The agenda of an engagement day.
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

// The areas' sign-off entries of a booking, as the readiness view reads them: the reply's "data"
// list, empty when it has none. FormatException when "data" holds anything else.
QCoro::Task<QJsonArray> getReadiness(ApiService& api, QString bookingId);

}  // namespace booking_outputs_api
}  // namespace orvo
