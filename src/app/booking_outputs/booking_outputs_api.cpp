/*
 * Maps each agenda action to one HTTP request on the booking's agenda address and hands back the
 * client's own task, so replies and failures reach the caller unchanged. Only getAreaApprovals is
 * a coroutine here, because it has to open the reply. The ApiService is held by reference and must
 * outlive the tasks.
 */
#include "booking_outputs/booking_outputs_api.h"

#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/url_encoding.h"

namespace orvo::booking_outputs_api {

using namespace Qt::StringLiterals;

QCoro::Task<QJsonObject> getAgenda(ApiService& api, QString bookingId)
{
    return api.get(u"/api/agenda/"_s + pathSegment(bookingId));
}

QCoro::Task<QJsonObject> addAgendaBlock(ApiService& api, QString bookingId, QString date, QString startTime,
                                        QString endTime, QString title, std::optional<QString> room)
{
    JsonBody body;
    // The room is always sent: without one it goes out as an explicit null instead of a missing
    // key.
    body.insert(u"date"_s, date)
        .insert(u"startTime"_s, startTime)
        .insert(u"endTime"_s, endTime)
        .insert(u"title"_s, title)
        .insert(u"room"_s, room ? QJsonValue(*room) : QJsonValue(QJsonValue::Null));
    return api.post(u"/api/agenda/"_s + pathSegment(bookingId), std::move(body));
}

QCoro::Task<QJsonObject> updateAgendaBlock(ApiService& api, QString bookingId, QString blockId, JsonBody body)
{
    return api.patch(u"/api/agenda/"_s + pathSegment(bookingId) + u"/"_s + pathSegment(blockId), std::move(body));
}

QCoro::Task<QJsonObject> deleteAgendaBlock(ApiService& api, QString bookingId, QString blockId)
{
    return api.del(u"/api/agenda/"_s + pathSegment(bookingId) + u"/"_s + pathSegment(blockId));
}

QCoro::Task<QJsonObject> suggestAgenda(ApiService& api, QString bookingId, bool replace)
{
    JsonBody body;
    body.insert(u"replace"_s, replace);
    return api.post(u"/api/agenda/"_s + pathSegment(bookingId) + u"/suggest"_s, std::move(body));
}

QCoro::Task<QJsonObject> publishAgenda(ApiService& api, QString bookingId)
{
    return api.post(u"/api/agenda/"_s + pathSegment(bookingId) + u"/publish"_s, JsonBody());
}

QCoro::Task<QJsonArray> getAreaApprovals(ApiService& api, QString bookingId)
{
    // The id is taken by value, so the coroutine holds its own copy while it is suspended.
    const QJsonObject reply = co_await api.get(u"/api/areas/"_s + pathSegment(bookingId));
    const QJsonValue data = reply.value(u"data"_s);
    if (data.isUndefined() || data.isNull()) co_return QJsonArray();
    // An object or a text under "data" is reported as an error, so that it cannot pass for a
    // booking without sign-offs.
    if (!data.isArray()) throw FormatException(u"area approvals are not a list"_s);
    co_return data.toArray();
}

}  // namespace orvo::booking_outputs_api
