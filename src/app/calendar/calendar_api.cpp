/*
 * Turns each calendar call into one request on the given ApiService and hands back its task, so a
 * failure reaches whoever awaits it. The Text variants ask the same paths as the parsed ones, so a
 * changed path must change in both.
 */
#include "calendar/calendar_api.h"

#include "core/api_service.h"
#include "core/url_encoding.h"

namespace orvo::calendar_api {

using namespace Qt::StringLiterals;

QCoro::Task<QJsonObject> getBookingsAvailability(ApiService& api) { return api.get(u"/api/bookings/availability"_s); }

QCoro::Task<QJsonObject> getBookingsAvailabilityForAdmins(ApiService& api)
{
    return api.get(u"/api/bookings/availability-admin"_s);
}

QCoro::Task<ApiService::RawReply> getBookingsAvailabilityText(ApiService& api)
{
    return api.getText(u"/api/bookings/availability"_s);
}

QCoro::Task<ApiService::RawReply> getBookingsAvailabilityForAdminsText(ApiService& api)
{
    return api.getText(u"/api/bookings/availability-admin"_s);
}

QCoro::Task<QJsonObject> shareBooking(ApiService& api, QString bookingId)
{
    return api.post(u"/api/bookings/"_s + pathSegment(bookingId) + u"/share"_s, JsonBody{});
}

}  // namespace orvo::calendar_api
