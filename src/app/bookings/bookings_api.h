#pragma once

#include "core/api_service.h"
#include "core/json_body.h"

#include <QJsonObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

namespace orvo {

class ApiService;

// Bookings: the lists, one booking, and what its requester may change.
// Each call sends one request through `api`: values placed into a path are encoded as one path
// segment, query values as query components; replies are the mapped JSON objects.
namespace bookings_api {

// Lists under "bookings" (or bare under "data").
QCoro::Task<QJsonObject> getBookings(ApiService& api, std::optional<QString> month = std::nullopt,
                                     std::optional<QString> status = std::nullopt);
QCoro::Task<QJsonObject> getConfirmedBookings(ApiService& api, QString month);
// The same lists unparsed (ApiService::getText), for readBookingList.
QCoro::Task<ApiService::RawReply> getBookingsText(ApiService& api, std::optional<QString> month = std::nullopt,
                                                  std::optional<QString> status = std::nullopt);
QCoro::Task<ApiService::RawReply> getConfirmedBookingsText(ApiService& api, QString month);
QCoro::Task<QJsonObject> getBookingById(ApiService& api, QString bookingId);
// Sends the cookie in memory only (ApiService::sendWithMemoryCookie).
QCoro::Task<QJsonObject> updateBooking(ApiService& api, QString bookingId, JsonBody body);
// An empty reason is left out.
QCoro::Task<QJsonObject> cancelBooking(ApiService& api, QString bookingId, std::optional<QString> reason = std::nullopt);
// The review requests of staff; a message is sent only when it is not empty (as typed, blanks
// included). The replies are not read: the lists learn the new status from the realtime channel.
QCoro::Task<QJsonObject> approveBooking(ApiService& api, QString bookingId);
QCoro::Task<QJsonObject> requestEdit(ApiService& api, QString bookingId, std::optional<QString> message = std::nullopt);
QCoro::Task<QJsonObject> requestReschedule(ApiService& api, QString bookingId,
                                           std::optional<QString> message = std::nullopt);
// The signed-in user's own bookings (under "bookings") and own room bookings (under "bookings").
QCoro::Task<QJsonObject> getMyBookings(ApiService& api);
QCoro::Task<ApiService::RawReply> getMyBookingsText(ApiService& api);
QCoro::Task<QJsonObject> getMyRoomBookings(ApiService& api);
// One day's availability (GET /api/bookings/availability/<date>), for an engagement type when one is
// given ("allPeriods" is what the reschedule reads; the calendar reads the day as a whole).
QCoro::Task<QJsonObject> getDayAvailability(ApiService& api, QString date,
                                            std::optional<QString> engagementType = std::nullopt);
QCoro::Task<QJsonObject> userRescheduleBooking(ApiService& api, QString bookingId, QString date, QString startTime,
                                               QString duration);

}  // namespace bookings_api
}  // namespace orvo
