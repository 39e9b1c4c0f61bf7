/*
 * Builds the path and query of each metrics request and passes it to api.get. The functions are
 * not coroutines themselves: they return the task of api.get without awaiting it, so the caller
 * has to await it to obtain the JSON object.
 */
#include "dashboard/dashboard_api.h"

#include "core/api_service.h"
#include "core/url_encoding.h"

namespace orvo::dashboard_api {

using namespace Qt::StringLiterals;

QCoro::Task<QJsonObject> getDashboardStats(ApiService& api, QString period, QString kind)
{
    return api.get(u"/api/dashboard/stats"_s + QueryString().add(u"period"_s, period).add(u"kind"_s, kind).toString());
}

QCoro::Task<QJsonObject> getFitMetrics(ApiService& api, int days)
{
    return api.get(u"/api/fit/metrics"_s + QueryString().add(u"days"_s, days).toString());
}

QCoro::Task<QJsonObject> getAreaMetrics(ApiService& api, int days)
{
    return api.get(u"/api/area-feedback/metrics/summary"_s + QueryString().add(u"days"_s, days).toString());
}

QCoro::Task<QJsonObject> getTicketMetrics(ApiService& api, int days)
{
    return api.get(u"/api/tickets/metrics"_s + QueryString().add(u"days"_s, days).toString());
}

}  // namespace orvo::dashboard_api
