/*
 * Each function builds one path, and for posts a body, and returns the task of `api` as it is, so
 * a failed request surfaces where the caller awaits it.
 */
#include "display_modes/display_modes_api.h"

#include "core/api_service.h"
#include "core/json_body.h"
#include "display_modes/watch_pairing.h"

namespace orvo::display_modes_api {

using namespace Qt::StringLiterals;

QCoro::Task<QJsonObject> getKioskAgenda(ApiService& api) { return api.get(u"/api/kiosk/agenda"_s); }

QCoro::Task<QJsonObject> getLatestNotifications(ApiService& api, int limit)
{
    // `limit` goes into the query as plain decimal digits, which need no encoding.
    return api.get(u"/api/notifications?limit="_s + QString::number(limit));
}

QCoro::Task<QJsonObject> requestPairingCode(ApiService& api) { return api.post(u"/api/watch/pairing"_s, JsonBody()); }

QCoro::Task<QJsonObject> pollPairing(ApiService& api, QString code, QString secret)
{
    return api.get(watch_pairing::pollPath(code, secret));
}

QCoro::Task<QJsonObject> approvePairing(ApiService& api, QString code)
{
    // Approving sends the code alone, without the secret that polling needs.
    return api.post(u"/api/watch/pairing/approve"_s, JsonBody{{u"codigo"_s, code}});
}

}  // namespace orvo::display_modes_api
