#pragma once

#include "core/api_service.h"
#include "core/json_body.h"

#include <QJsonObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

namespace orvo {

class ApiService;

// The rooms' endpoints: a day's availability, the create request, and a room booking's record and
// review. Each call sends one request through `api`; values placed into a path are encoded as one
// path segment; replies are the mapped JSON objects.
namespace rooms_api {

QCoro::Task<QJsonObject> getAvailability(ApiService& api, QString date);
QCoro::Task<QJsonObject> createRoomBooking(ApiService& api, JsonBody body);
// The room bookings the signed-in user may see (under "bookings"); the own ones alone:
// bookings_api::getMyRoomBookings.
QCoro::Task<QJsonObject> getRoomBookings(ApiService& api);
// The same list unparsed (ApiService::getText), to be read off the window's thread.
QCoro::Task<ApiService::RawReply> getRoomBookingsText(ApiService& api);
QCoro::Task<QJsonObject> getRoomBooking(ApiService& api, QString id);
QCoro::Task<QJsonObject> approve(ApiService& api, QString id);
QCoro::Task<QJsonObject> requestEdit(ApiService& api, QString id, QString message);
QCoro::Task<QJsonObject> requestReschedule(ApiService& api, QString id, QString message);
QCoro::Task<QJsonObject> reschedule(ApiService& api, QString id, QString date, QString startTime, QString endTime);
QCoro::Task<QJsonObject> edit(ApiService& api, QString id, QString purpose, std::optional<int> attendees);
QCoro::Task<QJsonObject> cancel(ApiService& api, QString id, QString reason);

}  // namespace rooms_api
}  // namespace orvo
