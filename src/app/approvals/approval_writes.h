#pragma once

#include "core/write_outcome.h"

#include <QJsonObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

namespace orvo {

class ApiService;

// The writes of the approvals feature, each sent once and settled by core/write_outcome.h.
namespace approval_writes {

// An area's checklist, and with `status` its sign-off (READY) or its withdrawal. After a lost or
// late answer the booking's areas are read again (GET /api/areas/<bookingId>) and the save counts
// as done when that area shows the status and the checklist sent.
QCoro::Task<WriteResult> saveAreaApproval(ApiService& api, QString bookingId, QString area, QJsonObject items,
                                          QJsonObject fields, QString notes, std::optional<QString> status);

// The budget's writes: each answer is the budget as it stands, and the panel reads it again after
// any failure; a lost answer leaves them unsure, pointing at the budget.
QCoro::Task<WriteResult> budgetWrite(std::function<QCoro::Task<QJsonObject>()> write);

// A requester's rating of an area: after a lost or late answer the ratings are read again (GET
// /api/area-feedback/<bookingId>) and it counts as done when the area shows the person's own
// rating with that score and comment.
QCoro::Task<WriteResult> rateArea(ApiService& api, QString bookingId, QString area, int rating, QString comment);

QString whereToCheckSignOff();
QString whereToCheckRating();
QString whereToCheckBudget();

}  // namespace approval_writes
}  // namespace orvo
