/*
 * Builds the path, query and body of each bookings request and returns the ApiService task for it
 * without awaiting it, so replies and failures reach the caller untouched. The booking lists can
 * be had parsed or as raw text, and both forms take their path from the same place so that they
 * ask for the same list. Ids and dates that become part of a path go through pathSegment first.
 */
#include "bookings/bookings_api.h"

#include "bookings/booking_enums.h"
#include "core/api_service.h"
#include "core/url_encoding.h"

namespace orvo::bookings_api {

using namespace Qt::StringLiterals;

namespace {
QString bookingsPath(const std::optional<QString>& month, const std::optional<QString>& status)
{
    QueryString query;
    query.addIf(u"month"_s, month).addIf(u"status"_s, status);
    return u"/api/bookings"_s + query.toString();
}
// Shared by getMyBookings and getMyBookingsText, so a change here reaches both.
const QString kMyBookingsPath = u"/api/bookings?mine=true"_s;
}  // namespace

QCoro::Task<QJsonObject> getBookings(ApiService& api, std::optional<QString> month, std::optional<QString> status)
{
    return api.get(bookingsPath(month, status));
}

QCoro::Task<QJsonObject> getConfirmedBookings(ApiService& api, QString month)
{
    // The moved text becomes a filled optional, so a month is always handed on, even an empty one.
    // The status text comes from the enum's own name.
    return getBookings(api, std::move(month), enumName(BookingStatus::APPROVED));
}

QCoro::Task<ApiService::RawReply> getBookingsText(ApiService& api, std::optional<QString> month,
                                                  std::optional<QString> status)
{
    return api.getText(bookingsPath(month, status));
}

QCoro::Task<ApiService::RawReply> getConfirmedBookingsText(ApiService& api, QString month)
{
    return getBookingsText(api, std::move(month), enumName(BookingStatus::APPROVED));
}

QCoro::Task<QJsonObject> getBookingById(ApiService& api, QString bookingId)
{
    return api.get(u"/api/bookings/"_s + pathSegment(bookingId));
}

QCoro::Task<QJsonObject> updateBooking(ApiService& api, QString bookingId, JsonBody body)
{
    return api.sendWithMemoryCookie("PATCH", u"/api/bookings/"_s + pathSegment(bookingId), std::move(body));
}

QCoro::Task<QJsonObject> cancelBooking(ApiService& api, QString bookingId, std::optional<QString> reason)
{
    JsonBody body;
    // A missing and an empty reason are treated alike: the key is left out and the body is posted
    // without members. A reason of spaces only is still sent.
    if (reason && !reason->isEmpty()) body.insert(u"cancellationReason"_s, *reason);
    return api.post(u"/api/bookings/"_s + pathSegment(bookingId) + u"/cancel"_s, std::move(body));
}

QCoro::Task<QJsonObject> userRescheduleBooking(ApiService& api, QString bookingId, QString date, QString startTime,
                                               QString duration)
{
    JsonBody body;
    // The three texts go out as given, with no check of their format here.
    body.insert(u"date"_s, date).insert(u"startTime"_s, startTime).insert(u"duration"_s, duration);
    return api.post(u"/api/bookings/"_s + pathSegment(bookingId) + u"/user-reschedule"_s, std::move(body));
}

namespace {
// Gives both request calls the same rule: "message" is present only when there is text, so an
// empty message never reaches the server as "".
JsonBody messageBody(const std::optional<QString>& message)
{
    JsonBody body;
    if (message && !message->isEmpty()) body.insert(u"message"_s, *message);
    return body;
}
}  // namespace

QCoro::Task<QJsonObject> approveBooking(ApiService& api, QString bookingId)
{
    return api.post(u"/api/bookings/"_s + pathSegment(bookingId) + u"/approve"_s, JsonBody{});
}

QCoro::Task<QJsonObject> requestEdit(ApiService& api, QString bookingId, std::optional<QString> message)
{
    return api.post(u"/api/bookings/"_s + pathSegment(bookingId) + u"/request-edit"_s, messageBody(message));
}

QCoro::Task<QJsonObject> requestReschedule(ApiService& api, QString bookingId, std::optional<QString> message)
{
    return api.post(u"/api/bookings/"_s + pathSegment(bookingId) + u"/request-reschedule"_s, messageBody(message));
}

QCoro::Task<QJsonObject> getMyBookings(ApiService& api) { return api.get(kMyBookingsPath); }

QCoro::Task<ApiService::RawReply> getMyBookingsText(ApiService& api) { return api.getText(kMyBookingsPath); }

QCoro::Task<QJsonObject> getMyRoomBookings(ApiService& api)
{
    // Room bookings have their own endpoint, so they are not part of what kMyBookingsPath returns.
    return api.get(u"/api/rooms?mine=true"_s);
}

QCoro::Task<QJsonObject> getDayAvailability(ApiService& api, QString date, std::optional<QString> engagementType)
{
    QueryString query;
    query.addIf(u"engagementType"_s, engagementType);
    // The query is appended after pathSegment has handled the date, so its "?" stays a separator
    // and is not treated as part of the path segment.
    return api.get(u"/api/bookings/availability/"_s + pathSegment(date) + query.toString());
}

}  // namespace orvo::bookings_api
