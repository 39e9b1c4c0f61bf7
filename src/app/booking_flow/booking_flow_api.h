#pragma once

#include "core/json_body.h"

#include <QJsonObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

namespace orvo {

class ApiService;

// Requesting a booking: the questionnaire, the fit assessment and the request itself.
// Each call sends one request through `api`: values placed into a path are encoded as one path
// segment, query values as query components; replies are the mapped JSON objects.
namespace booking_flow_api {

QCoro::Task<QJsonObject> getQuestionnaire(ApiService& api, std::optional<QString> eventType = std::nullopt);
QCoro::Task<QJsonObject> previewFitAssessment(ApiService& api, QJsonObject answers);
QCoro::Task<QJsonObject> saveFitAssessment(ApiService& api, QJsonObject answers, QString organizationName,
                                           std::optional<QString> vertical = std::nullopt);
// The reply holds the new booking's "id". Sends the cookie in memory only (ApiService::sendWithMemoryCookie).
QCoro::Task<QJsonObject> createBooking(ApiService& api, JsonBody body);

}  // namespace booking_flow_api
}  // namespace orvo
