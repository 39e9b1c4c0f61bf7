#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

namespace orvo {

class ApiService;

// Reviewing an engagement: a manager's decision, the areas' sign-offs and ratings, and the shared
// budget the areas price (money in cents).
// Each call sends one request through `api`: values placed into a path are encoded as one path
// segment, query values as query components; replies are the mapped JSON objects.
namespace approvals_api {

// A manager's decision.
QCoro::Task<QJsonObject> approveBooking(ApiService& api, QString bookingId);
QCoro::Task<QJsonObject> requestReschedule(ApiService& api, QString bookingId,
                                           std::optional<QString> message = std::nullopt);
QCoro::Task<QJsonObject> requestEdit(ApiService& api, QString bookingId, std::optional<QString> message = std::nullopt);

// The areas' sign-offs (a booking's list of them: booking_outputs_api::getAreaApprovals).
QCoro::Task<QJsonObject> getMyAreaQueue(ApiService& api);
QCoro::Task<QJsonObject> updateAreaApproval(ApiService& api, QString bookingId, QString area, QJsonObject items,
                                            QJsonObject fields, QString notes,
                                            std::optional<QString> status = std::nullopt);
QCoro::Task<QJsonObject> getAreaJourney(ApiService& api, QString bookingId);

// Ratings of the areas after the event; a blank comment is left out, another is sent trimmed.
QCoro::Task<QJsonObject> getAreaFeedback(ApiService& api, QString bookingId);
QCoro::Task<QJsonObject> rateArea(ApiService& api, QString bookingId, QString area, int rating,
                                  std::optional<QString> comment = std::nullopt);

// The areas' ratings and effort over the last `days` days.
QCoro::Task<QJsonObject> getAreaMetrics(ApiService& api, int days);

// The budget.
QCoro::Task<QJsonObject> getBudget(ApiService& api, QString bookingId);
QCoro::Task<QJsonObject> addBudgetItem(ApiService& api, QString bookingId, QString requestedBy, QString description,
                                       int quantity, bool needsPartner, QString partnerName,
                                       std::optional<qint64> unitCents = std::nullopt);
QCoro::Task<QJsonObject> deleteBudgetItem(ApiService& api, QString bookingId, QString itemId);
QCoro::Task<QJsonObject> decideBudgetItem(ApiService& api, QString bookingId, QString itemId, bool approve);
QCoro::Task<QJsonObject> quoteBudgetItem(ApiService& api, QString bookingId, QString itemId, qint64 unitCents,
                                         QString currency, QString partnerName);
QCoro::Task<QJsonObject> submitBudget(ApiService& api, QString bookingId, QString account);
QCoro::Task<QJsonObject> reopenBudget(ApiService& api, QString bookingId);

}  // namespace approvals_api
}  // namespace orvo
