/*
 * Sends the approvals' changes to the backend, each with a way to find out afterwards whether it
 * took effect. A write is a pair of closures handed to sendWrite: one sends the request, the other
 * reads the data back and compares it with what was asked. For budgets the comparison is a
 * BudgetShows predicate, built by the functions at the end and run on a freshly loaded budget. The
 * closures hold `api` by reference, so the service has to outlive the task.
 */
#include "approvals/approval_writes.h"

#include "approvals/approvals_api.h"
#include "approvals/budget_rules.h"
#include "booking_outputs/booking_outputs_api.h"
#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/l10n/l10n.h"

#include <QJsonArray>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace orvo::approval_writes {
namespace {

// Whether the area shows what was saved. Parts of the checklist the list leaves out say nothing;
// when it shows neither a status asked for nor any part of the checklist, it cannot tell.
QCoro::Task<bool> areaShows(ApiService& api, QString bookingId, QString area, QJsonObject checklist,
                            std::optional<QString> status)
{
    const QJsonArray areas = co_await booking_outputs_api::getAreaApprovals(api, bookingId);
    for (const QJsonValue& entry : areas) {
        const QJsonObject record = entry.toObject();
        if (record.value(u"area"_s).toString() != area) continue;
        if (status && record.value(u"status"_s).toString() != *status) co_return false;
        const QJsonObject shown = record.value(u"checklist"_s).toObject();
        // A status that was asked for has matched by this point, which is evidence enough even if
        // no checklist part is shown.
        bool compared = status.has_value();
        for (auto it = checklist.constBegin(); it != checklist.constEnd(); ++it) {
            if (!shown.contains(it.key())) continue;
            compared = true;
            // Whole JSON values are compared, so one differing entry inside a shown part answers
            // false.
            if (shown.value(it.key()) != it.value()) co_return false;
        }
        // Throwing keeps "cannot tell" apart from "not saved". It happens, for example, when no
        // status was asked for and the record's checklist is empty.
        if (!compared) throw std::runtime_error("the area's list does not show its checklist");
        co_return true;
    }
    co_return false;
}

// The texts are taken by value so that they live in the coroutine's frame and stay valid while it
// is suspended at co_await.
QCoro::Task<bool> ratingShows(ApiService& api, QString bookingId, QString area, int rating, QString comment)
{
    const QJsonObject reply = co_await approvals_api::getAreaFeedback(api, bookingId);
    for (const QJsonValue& entry : reply.value(u"areas"_s).toArray()) {
        const QJsonObject record = entry.toObject();
        if (record.value(u"area"_s).toString() != area) continue;
        const QJsonValue mine = record.value(u"myFeedback"_s);
        if (!mine.isObject()) co_return false;
        // Blanks around the comment do not count: "good " sent and "good" shown agree. A rating
        // that is not a number reads as 0.
        co_return mine.toObject().value(u"rating"_s).toInt() == rating &&
            mine.toObject().value(u"comment"_s).toString().trimmed() == comment.trimmed();
    }
    co_return false;
}

// The item of that id, when the budget shows it.
std::optional<BudgetItem> itemIn(const QJsonObject& budget, const QString& itemId)
{
    // The parsed Budget is gone once this function returns, so the item is handed back as a copy,
    // not as a pointer into it.
    for (const BudgetItem& item : Budget::fromJson(budget).items)
        if (item.id == itemId)
            return item;
    return std::nullopt;
}

QCoro::Task<bool> budgetShows(ApiService& api, QString bookingId, BudgetShows shows)
{
    co_return shows(co_await approvals_api::getBudget(api, bookingId));
}

}  // namespace

// These hints are functions, not constants, so that tr runs at each call and not once at start-up.
QString whereToCheckSignOff() { return tr(u"Look at the area's sign-off before trying again."_s); }
QString whereToCheckRating() { return tr(u"Look at your rating of the area before rating it again."_s); }
QString whereToCheckBudget() { return tr(u"Look at the budget before trying again."_s); }

QCoro::Task<WriteResult> saveAreaApproval(ApiService& api, QString bookingId, QString area, QJsonObject items,
                                          QJsonObject fields, QString notes, std::optional<QString> status)
{
    const std::function<QCoro::Task<QJsonObject>()> write = [&api, bookingId, area, items, fields, notes, status] {
        return approvals_api::updateAreaApproval(api, bookingId, area, items, fields, notes, status);
    };
    // areaShows looks these keys up in the saved record. A key that does not match the backend's
    // would not be found there and would drop out of the comparison.
    const QJsonObject checklist{{u"itens"_s, items}, {u"campos"_s, fields}, {u"notas"_s, notes}};
    // The lambda is not a coroutine itself: it passes its captures on as arguments, and areaShows
    // keeps its own copies, so the running task does not depend on the lambda's lifetime.
    const WriteCheck check{[&api, bookingId, area, checklist, status] { return areaShows(api, bookingId, area, checklist, status); },
                           whereToCheckSignOff()};
    co_return co_await sendWrite(write, check);
}

QCoro::Task<WriteResult> rateArea(ApiService& api, QString bookingId, QString area, int rating, QString comment)
{
    const std::function<QCoro::Task<QJsonObject>()> write = [&api, bookingId, area, rating, comment] {
        return approvals_api::rateArea(api, bookingId, area, rating, comment);
    };
    const WriteCheck check{[&api, bookingId, area, rating, comment] { return ratingShows(api, bookingId, area, rating, comment); },
                           whereToCheckRating()};
    co_return co_await sendWrite(write, check);
}

QCoro::Task<WriteResult> budgetWrite(ApiService& api, QString bookingId, std::function<QCoro::Task<QJsonObject>()> write,
                                     BudgetShows shows)
{
    WriteCheck check{{}, whereToCheckBudget()};
    // An empty predicate must not be wrapped: lookUp would then look usable, yet budgetShows would
    // have nothing to call.
    if (shows)
        check.lookUp = [&api, bookingId, shows] { return budgetShows(api, bookingId, shows); };
    co_return co_await sendWrite(write, check);
}

bool BudgetDeclaration::sameItem(const BudgetDeclaration& other) const
{
    // Covers just the values declaredSince can fill in from a budget item. Two declarations that
    // differ only in partner or price count as the same item.
    return requestedBy == other.requestedBy && description.trimmed() == other.description.trimmed() && quantity == other.quantity;
}

QCoro::Task<WriteResult> declareBudgetItem(ApiService& api, QString bookingId, BudgetDeclaration asked,
                                           std::optional<QJsonObject> before)
{
    std::exception_ptr unread;
    if (!before) {
        try {
            // This has to come before the write. Once the item is added, its id could no longer be
            // told from the earlier ones.
            before = co_await approvals_api::getBudget(api, bookingId);
        } catch (...) {
            unread = std::current_exception();
        }
    }
    // A declaration whose page has gone is not sent. Otherwise, without the budget as it was, an
    // item found later may be an earlier one: a lost answer stays unsure.
    if (isCancellation(unread))
        co_return WriteResult{WriteOutcome::failed, {}, unread, errorMessage(unread)};
    const std::function<QCoro::Task<QJsonObject>()> write = [&api, bookingId, asked] {
        return approvals_api::addBudgetItem(api, bookingId, asked.requestedBy, asked.description, asked.quantity,
                                            asked.needsPartner, asked.partnerName, asked.unitCents);
    };
    // Without `before` the predicate stays empty, and budgetWrite then attaches no lookUp.
    const BudgetShows shows = before ? declaredSince(budgetItemIds(*before), asked) : BudgetShows();
    co_return co_await budgetWrite(api, bookingId, write, shows);
}

QSet<QString> budgetItemIds(const QJsonObject& budget)
{
    QSet<QString> ids;
    for (const BudgetItem& item : Budget::fromJson(budget).items)
        ids.insert(item.id);
    return ids;
}

// Example: `before` holds id a, and two chairs are asked for. A budget with a alone answers false
// even if a is also two chairs; a further item b with the same requester, description and quantity
// answers true.
BudgetShows declaredSince(QSet<QString> before, BudgetDeclaration asked)
{
    return [before = std::move(before), asked = std::move(asked)](const QJsonObject& budget) {
        for (const BudgetItem& item : Budget::fromJson(budget).items) {
            // An item without a requester is skipped too, as it cannot be matched and the optional
            // is dereferenced below.
            if (before.contains(item.id) || !item.requestedBy)
                continue;
            BudgetDeclaration shown;
            shown.requestedBy = approval_area::wireName(*item.requestedBy);
            shown.description = item.description;
            shown.quantity = item.quantity;
            if (shown.sameItem(asked))
                return true;
        }
        return false;
    };
}

BudgetShows priced(QString itemId, qint64 unitCents, QString currency)
{
    return [=](const QJsonObject& budget) {
        const std::optional<BudgetItem> item = itemIn(budget, itemId);
        // An item that is gone, has another currency or has a status other than QUOTED answers
        // false, even when the cents agree.
        return item && item->unitCents == unitCents && item->currency == currency && item->status == u"QUOTED"_s;
    };
}

BudgetShows decided(QString itemId, bool approved)
{
    return [=](const QJsonObject& budget) {
        const std::optional<BudgetItem> item = itemIn(budget, itemId);
        // An item still QUOTED fits neither decision, so it answers false for approval and
        // rejection alike.
        return item && item->status == (approved ? u"APPROVED"_s : u"REJECTED"_s);
    };
}

BudgetShows removed(QString itemId)
{
    // Only the end state counts: an item that was not there to begin with also passes as removed.
    return [=](const QJsonObject& budget) { return !itemIn(budget, itemId); };
}

BudgetShows sentWith(QString account)
{
    return [=](const QJsonObject& budget) {
        const Budget shown = Budget::fromJson(budget);
        // The account alone proves nothing, since a budget not yet sent may already show it;
        // `sent` has to hold as well.
        return shown.sent && shown.account.trimmed() == account.trimmed();
    };
}

BudgetShows reopened()
{
    return [](const QJsonObject& budget) { return !Budget::fromJson(budget).sent; };
}

}  // namespace orvo::approval_writes
