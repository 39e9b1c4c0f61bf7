#pragma once

#include <QJsonObject>
#include <QString>
#include <QCoro/QCoroTask>

namespace orvo {

class ApiService;

// What the kiosk shows.
// Each call sends one request through `api`: values placed into a path are encoded as one path
// segment, query values as query components; replies are the mapped JSON objects.
namespace display_modes_api {

QCoro::Task<QJsonObject> getKioskAgenda(ApiService& api);

}  // namespace display_modes_api
}  // namespace orvo
