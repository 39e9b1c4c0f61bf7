#pragma once

#include "core/write_outcome.h"

#include <QJsonObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <QSet>

#include <functional>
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

// Whether a budget write's effect shows in the budget, as GET /api/budget/<bookingId> returns it.
using BudgetShows = std::function<bool(const QJsonObject& budget)>;

// The budget's writes: each answer is the budget as it stands. After a lost or late answer the
// budget is read again (GET /api/budget/<bookingId>) and the write counts as done when `shows`
// finds its effect there; without `shows` a lost answer leaves it unsure, pointing at the budget.
QCoro::Task<WriteResult> budgetWrite(ApiService& api, QString bookingId, std::function<QCoro::Task<QJsonObject>()> write,
                                     BudgetShows shows);

// An item declared for an area: what tells it from the others.
struct BudgetDeclaration {
    QString requestedBy;  // the area's wire name
    QString description;
    int quantity = 1;
    bool needsPartner = false;
    QString partnerName;
    std::optional<qint64> unitCents;

    bool sameItem(const BudgetDeclaration& other) const;
};

// Declares an item. The budget as it stood before (read here when not given) tells the item
// this write makes from the ones already there: after a lost or late answer the write counts as
// done when an item of that area, description and quantity shows that was not there before. When
// the budget cannot be read first, a lost answer stays unsure.
QCoro::Task<WriteResult> declareBudgetItem(ApiService& api, QString bookingId, BudgetDeclaration asked,
                                           std::optional<QJsonObject> before = std::nullopt);

// How each budget write shows in the budget.
QSet<QString> budgetItemIds(const QJsonObject& budget);
BudgetShows declaredSince(QSet<QString> before, BudgetDeclaration asked);
BudgetShows priced(QString itemId, qint64 unitCents, QString currency);
BudgetShows decided(QString itemId, bool approved);
BudgetShows removed(QString itemId);
BudgetShows sentWith(QString account);
BudgetShows reopened();

// A requester's rating of an area: after a lost or late answer the ratings are read again (GET
// /api/area-feedback/<bookingId>) and it counts as done when the area shows the person's own
// rating with that score and comment.
QCoro::Task<WriteResult> rateArea(ApiService& api, QString bookingId, QString area, int rating, QString comment);

QString whereToCheckSignOff();
QString whereToCheckRating();
QString whereToCheckBudget();

}  // namespace approval_writes
}  // namespace orvo
