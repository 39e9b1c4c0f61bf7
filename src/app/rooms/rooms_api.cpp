/*
 * Turns each room operation into one HTTP call on the given ApiService: GET reads, POST creates or
 * acts on a booking, PATCH changes its fields. The functions don't await or catch; they hand back
 * the task made by `api`, so the caller awaits the reply.
 */
#include "rooms/rooms_api.h"

#include "core/api_service.h"
#include "core/url_encoding.h"

namespace orvo::rooms_api {

using namespace Qt::StringLiterals;

namespace {
// Suffixes such as "/approve" are added after this call, since a slash inside `id` is encoded: id
// 42 gives /api/rooms/42, then /api/rooms/42/approve.
QString roomPath(const QString& id) { return u"/api/rooms/"_s + pathSegment(id); }

// A message or reason goes out only when it is not empty.
JsonBody optionalText(const QString& key, const QString& text)
{
    JsonBody body;
    if (!text.isEmpty())
        body.insert(key, text);
    return body;
}
}  // namespace

QCoro::Task<QJsonObject> getAvailability(ApiService& api, QString date)
{
    return api.get(u"/api/rooms/availability/"_s + pathSegment(date));
}

QCoro::Task<QJsonObject> createRoomBooking(ApiService& api, JsonBody body) { return api.post(u"/api/rooms"_s, std::move(body)); }

QCoro::Task<QJsonObject> getRoomBookings(ApiService& api) { return api.get(u"/api/rooms"_s); }
QCoro::Task<ApiService::RawReply> getRoomBookingsText(ApiService& api) { return api.getText(u"/api/rooms"_s); }

QCoro::Task<QJsonObject> getRoomBooking(ApiService& api, QString id) { return api.get(roomPath(id)); }

QCoro::Task<QJsonObject> approve(ApiService& api, QString id) { return api.post(roomPath(id) + u"/approve"_s, JsonBody{}); }

QCoro::Task<QJsonObject> requestEdit(ApiService& api, QString id, QString message)
{
    return api.post(roomPath(id) + u"/request-edit"_s, optionalText(u"message"_s, message));
}

QCoro::Task<QJsonObject> requestReschedule(ApiService& api, QString id, QString message)
{
    return api.post(roomPath(id) + u"/request-reschedule"_s, optionalText(u"message"_s, message));
}

QCoro::Task<QJsonObject> reschedule(ApiService& api, QString id, QString date, QString startTime, QString endTime)
{
    // Unlike the optional texts, all three keys go out even when a value is empty, and the strings
    // are sent as the caller formatted them.
    return api.post(roomPath(id) + u"/reschedule"_s,
                    JsonBody{{u"date"_s, date}, {u"startTime"_s, startTime}, {u"endTime"_s, endTime}});
}

QCoro::Task<QJsonObject> edit(ApiService& api, QString id, QString purpose, std::optional<int> attendees)
{
    JsonBody body = optionalText(u"purpose"_s, purpose);
    // A count of 0 or below is dropped like an absent one, so an empty purpose with 0 attendees
    // sends an empty body.
    if (attendees && *attendees > 0)
        body.insert(u"attendees"_s, *attendees);
    return api.patch(roomPath(id), std::move(body));
}

QCoro::Task<QJsonObject> cancel(ApiService& api, QString id, QString reason)
{
    return api.post(roomPath(id) + u"/cancel"_s, optionalText(u"cancellationReason"_s, reason));
}

}  // namespace orvo::rooms_api
