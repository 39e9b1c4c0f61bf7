/*
 * Fetches the backend's version announcement, returning the API's own task for the caller to
 * await.
 */
#include "updates/updates_api.h"

#include "core/api_service.h"

namespace orvo::updates_api {

using namespace Qt::StringLiterals;

QCoro::Task<QJsonObject> getCurrentVersion(ApiService& api) { return api.get(u"/api/version/current"_s); }

}  // namespace orvo::updates_api
