#pragma once

#include <QJsonObject>
#include <QString>
#include <QCoro/QCoroTask>

namespace orvo {

class ApiService;

// The version the backend offers.
// Each call sends one request through `api`: values placed into a path are encoded as one path
// segment, query values as query components; replies are the mapped JSON objects.
namespace updates_api {

// "version", "minVersion", "forceUpdate", "critical", "downloadUrl", "releaseNotes".
QCoro::Task<QJsonObject> getCurrentVersion(ApiService& api);

}  // namespace updates_api
}  // namespace orvo
