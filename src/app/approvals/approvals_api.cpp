/*
 * Turns each call about approvals, area ratings and the budget into an HTTP request: a path under
 * /api, a JSON body where the route takes one, and a single ApiService call whose task is handed
 * back. The functions are plain ones, not coroutines, so path and body are put together at once,
 * before the caller awaits anything. They keep no state, do not look into the reply and do not
 * retry.
 */
#include "approvals/approvals_api.h"

#include "core/api_service.h"
#include "core/url_encoding.h"

namespace orvo::approvals_api {

using namespace Qt::StringLiterals;

QCoro::Task<QJsonObject> approveBooking(ApiService& api, QString bookingId)
{
    return api.post(u"/api/bookings/"_s + pathSegment(bookingId) + u"/approve"_s, JsonBody());
}

QCoro::Task<QJsonObject> requestReschedule(ApiService& api, QString bookingId, std::optional<QString> message)
{
    JsonBody body;
    // The optional itself is handed on, so no message and an empty message stay two different
    // inputs here. Nothing is trimmed, unlike the comment in rateArea.
    body.insertIf(u"message"_s, message);
    return api.post(u"/api/bookings/"_s + pathSegment(bookingId) + u"/request-reschedule"_s, std::move(body));
}

QCoro::Task<QJsonObject> requestEdit(ApiService& api, QString bookingId, std::optional<QString> message)
{
    JsonBody body;
    body.insertIf(u"message"_s, message);
    return api.post(u"/api/bookings/"_s + pathSegment(bookingId) + u"/request-edit"_s, std::move(body));
}

QCoro::Task<QJsonObject> getMyAreaQueue(ApiService& api) { return api.get(u"/api/areas"_s); }

QCoro::Task<QJsonObject> updateAreaApproval(ApiService& api, QString bookingId, QString area, QJsonObject items,
                                            QJsonObject fields, QString notes, std::optional<QString> status)
{
    // The checklist travels as an object of its own beside the status, not as top-level keys.
    // area_queue::rowsOf reads the ticks back from the same nesting, checklist and then itens, so
    // both must change together.
    JsonBody checklist;
    checklist.insert(u"itens"_s, items).insert(u"campos"_s, fields).insert(u"notas"_s, notes);
    JsonBody body;
    body.insertIf(u"status"_s, status);
    body.insert(u"checklist"_s, checklist);
    return api.put(u"/api/areas/"_s + pathSegment(bookingId) + u"/"_s + pathSegment(area), std::move(body));
}

QCoro::Task<QJsonObject> getAreaJourney(ApiService& api, QString bookingId)
{
    return api.get(u"/api/areas/"_s + pathSegment(bookingId) + u"/journey"_s);
}

QCoro::Task<QJsonObject> getAreaFeedback(ApiService& api, QString bookingId)
{
    return api.get(u"/api/area-feedback/"_s + pathSegment(bookingId));
}

QCoro::Task<QJsonObject> rateArea(ApiService& api, QString bookingId, QString area, int rating,
                                  std::optional<QString> comment)
{
    JsonBody body;
    body.insert(u"rating"_s, rating);
    // No comment and a blank one both leave the key out, so the request looks the same for either.
    if (comment && !comment->trimmed().isEmpty()) body.insert(u"comment"_s, comment->trimmed());
    return api.put(u"/api/area-feedback/"_s + pathSegment(bookingId) + u"/"_s + pathSegment(area), std::move(body));
}

QCoro::Task<QJsonObject> getAreaMetrics(ApiService& api, int days)
{
    // The number prints as digits with at most a minus sign, so it can stand in the query without
    // encoding.
    return api.get(u"/api/area-feedback/metrics/summary?days="_s + QString::number(days));
}

QCoro::Task<QJsonObject> getBudget(ApiService& api, QString bookingId)
{
    return api.get(u"/api/budget/"_s + pathSegment(bookingId));
}

QCoro::Task<QJsonObject> addBudgetItem(ApiService& api, QString bookingId, QString requestedBy, QString description,
                                       int quantity, bool needsPartner, QString partnerName,
                                       std::optional<qint64> unitCents)
{
    JsonBody body;
    body.insert(u"requestedBy"_s, requestedBy)
        .insert(u"description"_s, description)
        .insert(u"quantity"_s, quantity)
        .insert(u"needsPartner"_s, needsPartner);
    // An empty partner name is left out here, while quoteBudgetItem sends the key even when the
    // name is empty.
    if (!partnerName.isEmpty()) body.insert(u"partnerName"_s, partnerName);
    // Without a price the key is absent rather than 0, which keeps an unpriced item apart from a
    // free one.
    if (unitCents) body.insert(u"unitCents"_s, QJsonValue(*unitCents));
    return api.post(u"/api/budget/"_s + pathSegment(bookingId), std::move(body));
}

QCoro::Task<QJsonObject> deleteBudgetItem(ApiService& api, QString bookingId, QString itemId)
{
    return api.del(u"/api/budget/"_s + pathSegment(bookingId) + u"/"_s + pathSegment(itemId));
}

QCoro::Task<QJsonObject> decideBudgetItem(ApiService& api, QString bookingId, QString itemId, bool approve)
{
    JsonBody body;
    // budget::itemActions and budget::statusLabel compare an item's status with these exact words.
    body.insert(u"status"_s, approve ? u"APPROVED"_s : u"REJECTED"_s);
    return api.patch(u"/api/budget/"_s + pathSegment(bookingId) + u"/"_s + pathSegment(itemId) + u"/decide"_s,
                     std::move(body));
}

QCoro::Task<QJsonObject> quoteBudgetItem(ApiService& api, QString bookingId, QString itemId, qint64 unitCents,
                                         QString currency, QString partnerName)
{
    JsonBody body;
    body.insert(u"unitCents"_s, QJsonValue(unitCents))
        .insert(u"currency"_s, currency)
        .insert(u"partnerName"_s, partnerName);
    return api.patch(u"/api/budget/"_s + pathSegment(bookingId) + u"/"_s + pathSegment(itemId) + u"/quote"_s,
                     std::move(body));
}

QCoro::Task<QJsonObject> submitBudget(ApiService& api, QString bookingId, QString account)
{
    JsonBody body;
    // Budget::fromJson reads the account back under this same key.
    body.insert(u"qarnAccount"_s, account);
    return api.post(u"/api/budget/"_s + pathSegment(bookingId) + u"/submit"_s, std::move(body));
}

QCoro::Task<QJsonObject> reopenBudget(ApiService& api, QString bookingId)
{
    return api.post(u"/api/budget/"_s + pathSegment(bookingId) + u"/reopen"_s, JsonBody());
}

}  // namespace orvo::approvals_api
