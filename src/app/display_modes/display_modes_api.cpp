#include "display_modes/display_modes_api.h"

#include "core/api_service.h"

namespace orvo::display_modes_api {

using namespace Qt::StringLiterals;

QCoro::Task<QJsonObject> getKioskAgenda(ApiService& api) { return api.get(u"/api/kiosk/agenda"_s); }

}  // namespace orvo::display_modes_api
