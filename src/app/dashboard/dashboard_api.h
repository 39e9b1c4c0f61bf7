#pragma once

#include <QJsonObject>
#include <QString>
#include <QCoro/QCoroTask>

namespace orvo {

class ApiService;

// The figures the dashboards show.
// Each call sends one request through `api`: values placed into a path are encoded as one path
// segment, query values as query components; replies are the mapped JSON objects.
namespace dashboard_api {

QCoro::Task<QJsonObject> getDashboardStats(ApiService& api, QString period = QString::fromLatin1("all"),
                                           QString kind = QString::fromLatin1("all"));
// Summaries over the last `days` days.
QCoro::Task<QJsonObject> getFitMetrics(ApiService& api, int days);
QCoro::Task<QJsonObject> getAreaMetrics(ApiService& api, int days);
QCoro::Task<QJsonObject> getTicketMetrics(ApiService& api, int days);

}  // namespace dashboard_api
}  // namespace orvo
