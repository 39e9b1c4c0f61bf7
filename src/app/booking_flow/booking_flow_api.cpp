/*
 * Builds the query or body of each booking-flow request and hands it to ApiService, returning that
 * service's task directly. Absent optional values go through addIf and insertIf, so callers pass
 * nullopt and not an empty text.
 */
#include "booking_flow/booking_flow_api.h"

#include "core/api_service.h"
#include "core/url_encoding.h"

namespace orvo::booking_flow_api {

using namespace Qt::StringLiterals;

QCoro::Task<QJsonObject> getQuestionnaire(ApiService& api, std::optional<QString> eventType)
{
    QueryString query;
    query.addIf(u"eventType"_s, eventType);
    return api.get(u"/api/bookings/questionnaire"_s + query.toString());
}

QCoro::Task<QJsonObject> previewFitAssessment(ApiService& api, QJsonObject answers)
{
    JsonBody body;
    body.insert(u"answers"_s, answers);
    return api.post(u"/api/fit/preview"_s, std::move(body));
}

QCoro::Task<QJsonObject> saveFitAssessment(ApiService& api, QJsonObject answers, QString organizationName,
                                           std::optional<QString> vertical)
{
    JsonBody body;
    body.insert(u"organizationName"_s, organizationName).insert(u"answers"_s, answers);
    body.insertIf(u"vertical"_s, vertical);
    return api.post(u"/api/fit"_s, std::move(body));
}

QCoro::Task<QJsonObject> createBooking(ApiService& api, JsonBody body)
{
    // The body goes out as the caller built it; sendWithMemoryCookie takes the HTTP method as an
    // argument, so it is named here.
    return api.sendWithMemoryCookie("POST", u"/api/bookings"_s, std::move(body));
}

}  // namespace orvo::booking_flow_api
