#include "approvals/approval_writes.h"

#include "approvals/approvals_api.h"
#include "booking_outputs/booking_outputs_api.h"
#include "core/api_service.h"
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
        bool compared = status.has_value();
        for (auto it = checklist.constBegin(); it != checklist.constEnd(); ++it) {
            if (!shown.contains(it.key())) continue;
            compared = true;
            if (shown.value(it.key()) != it.value()) co_return false;
        }
        if (!compared) throw std::runtime_error("the area's list does not show its checklist");
        co_return true;
    }
    co_return false;
}

QCoro::Task<bool> ratingShows(ApiService& api, QString bookingId, QString area, int rating, QString comment)
{
    const QJsonObject reply = co_await approvals_api::getAreaFeedback(api, bookingId);
    for (const QJsonValue& entry : reply.value(u"areas"_s).toArray()) {
        const QJsonObject record = entry.toObject();
        if (record.value(u"area"_s).toString() != area) continue;
        const QJsonValue mine = record.value(u"myFeedback"_s);
        if (!mine.isObject()) co_return false;
        co_return mine.toObject().value(u"rating"_s).toInt() == rating &&
            mine.toObject().value(u"comment"_s).toString().trimmed() == comment.trimmed();
    }
    co_return false;
}

}  // namespace

QString whereToCheckSignOff() { return tr(u"Look at the area's sign-off before trying again."_s); }
QString whereToCheckRating() { return tr(u"Look at your rating of the area before rating it again."_s); }
QString whereToCheckBudget() { return tr(u"Look at the budget before trying again."_s); }

QCoro::Task<WriteResult> saveAreaApproval(ApiService& api, QString bookingId, QString area, QJsonObject items,
                                          QJsonObject fields, QString notes, std::optional<QString> status)
{
    const std::function<QCoro::Task<QJsonObject>()> write = [&api, bookingId, area, items, fields, notes, status] {
        return approvals_api::updateAreaApproval(api, bookingId, area, items, fields, notes, status);
    };
    const QJsonObject checklist{{u"itens"_s, items}, {u"campos"_s, fields}, {u"notas"_s, notes}};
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

QCoro::Task<WriteResult> budgetWrite(std::function<QCoro::Task<QJsonObject>()> write)
{
    const WriteCheck check{{}, whereToCheckBudget()};
    co_return co_await sendWrite(write, check);
}

}  // namespace orvo::approval_writes
