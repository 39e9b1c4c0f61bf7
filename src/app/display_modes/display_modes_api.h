#pragma once

#include <QJsonObject>
#include <QString>
#include <QCoro/QCoroTask>

namespace orvo {

class ApiService;

// What the kiosk, the TV wall and the watch read and post, and the watch pairing.
// Each call sends one request through `api`: values placed into a path are encoded as one path
// segment, query values as query components; replies are the mapped JSON objects.
namespace display_modes_api {

// "engagements" and "roomBookings".
QCoro::Task<QJsonObject> getKioskAgenda(ApiService& api);
// The latest `limit` notifications: "notifications".
QCoro::Task<QJsonObject> getLatestNotifications(ApiService& api, int limit);

// Watch pairing. The watch asks for a code ("codigo", "segredo", "validadeMs") and polls with it
// ("estado", and "cookie" once approved); a signed-in user approves the code.
QCoro::Task<QJsonObject> requestPairingCode(ApiService& api);
QCoro::Task<QJsonObject> pollPairing(ApiService& api, QString code, QString secret);
QCoro::Task<QJsonObject> approvePairing(ApiService& api, QString code);

}  // namespace display_modes_api
}  // namespace orvo
