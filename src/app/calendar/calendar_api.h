#pragma once

#include "core/api_service.h"

#include <QJsonObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

namespace orvo {

class ApiService;

// Availability of the venue's days.
// Each call sends one request through `api`: values placed into a path are encoded as one path
// segment, query values as query components; replies are the mapped JSON objects.
namespace calendar_api {

QCoro::Task<QJsonObject> getBookingsAvailability(ApiService& api);
QCoro::Task<QJsonObject> getBookingsAvailabilityForAdmins(ApiService& api);
// The same lists unparsed (ApiService::getText), for readBookingList.
QCoro::Task<ApiService::RawReply> getBookingsAvailabilityText(ApiService& api);
QCoro::Task<ApiService::RawReply> getBookingsAvailabilityForAdminsText(ApiService& api);
// One day's availability: bookings_api::getDayAvailability.
// The invitation of an engagement: the reply's "path" is its page on the public web site.
QCoro::Task<QJsonObject> shareBooking(ApiService& api, QString bookingId);

}  // namespace calendar_api
}  // namespace orvo
