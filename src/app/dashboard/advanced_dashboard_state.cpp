/*
 * Holds the dashboard's chosen period and kind and fetches its figures in three requests, one
 * after another: stats, fit metrics, ticket metrics. A new choice is stored and announced with
 * changed() before a load starts, and each reply is published as it arrives, with revision_
 * raised. Loads may overlap; generation_ tells them apart, so that only the latest one writes its
 * results.
 */
#include "dashboard/advanced_dashboard_state.h"

#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/off_thread.h"
#include "core/outside_text.h"
#include "dashboard/dashboard_api.h"

#include <QPointer>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// A reply whose texts are all shown as labels (names of clients, areas, categories): its texts are
// cut on a worker, which also lets go of the reply as it came.
QCoro::Task<QJsonObject> withLabelsCut(QCoro::Task<QJsonObject> call)
{
    QJsonObject reply = co_await std::move(call);
    // The exchange hands the reply over as a temporary, so it is destroyed inside the worker's
    // call and not with the closure; this needs the lambda to be mutable.
    auto cut = [reply = std::move(reply)]() mutable { return outside_text::boundedTexts(std::exchange(reply, {})).toObject(); };
    co_return co_await offThread(std::move(cut));
}

}  // namespace

AdvancedDashboardState::AdvancedDashboardState(ApiService& api, QObject* parent) : QObject(parent), api_(api) {}

void AdvancedDashboardState::choosePeriod(DashboardPeriod period)
{
    if (period == period_)
        return;
    period_ = period;
    emit changed();
    reload();
}

void AdvancedDashboardState::chooseKind(DashboardKind kind)
{
    if (kind == kind_)
        return;
    kind_ = kind;
    emit changed();
    reload();
}

void AdvancedDashboardState::applyReplies(const QJsonObject& stats, const std::optional<QJsonObject>& fit,
                                          const std::optional<QJsonObject>& tickets)
{
    // Supersedes a load still waiting for a reply, which would otherwise overwrite these values.
    // That load then stops without touching loading_, hence the reset below.
    ++generation_;
    stats_ = stats;
    statsPeriod_ = period_;
    statsKind_ = kind_;
    fit_ = fit;
    tickets_ = tickets;
    error_.clear();
    fitError_.clear();
    ticketsError_.clear();
    loading_ = false;
    ++revision_;
    emit changed();
}

void AdvancedDashboardState::reload()
{
    fireAndForget(load(), u"[Dashboard] load"_s);
}

QCoro::Task<void> AdvancedDashboardState::load()
{
    QPointer<AdvancedDashboardState> self(this);
    const qint64 generation = ++generation_;
    loading_ = true;
    error_.clear();
    emit changed();
    const DashboardPeriod period = period_;
    const DashboardKind kind = kind_;
    const int days = dashboard_filters::days(period);
    ApiService& api = api_;
    // To be asked after every co_await, before members are touched: this object may be gone, or a
    // newer load begun. With load 4 waiting, a new choice starts load 5; 4's reply then finds 5,
    // counts as dropped and leaves loading_ to load 5.
    auto current = [&] {
        if (!self)
            return false;
        if (self->generation_ != generation) {
            ++self->dropped_;
            return false;
        }
        return true;
    };

    std::optional<QJsonObject> reply;
    QString failure;
    try {
        reply = co_await withLabelsCut(dashboard_api::getDashboardStats(api, dashboard_filters::wirePeriod(period),
                                                                        dashboard_filters::wireKind(kind)));
    } catch (...) {
        failure = errorMessage(std::current_exception());
    }
    if (!current())
        co_return;
    if (reply) {
        stats_ = std::move(reply);
        statsPeriod_ = period;
        statsKind_ = kind;
    } else {
        // The earlier stats stay, still labelled by statsPeriod_ and statsKind_ with the choice
        // they were fetched for.
        error_ = failure;
    }
    loading_ = false;
    ++revision_;
    emit changed();

    // A moved-from optional still holds a value, so without the reset a failed request would pass
    // for a reply.
    reply.reset();
    try {
        reply = co_await withLabelsCut(dashboard_api::getFitMetrics(api, days));
    } catch (...) {
        failure = errorMessage(std::current_exception());
    }
    if (!current())
        co_return;
    // Unlike the stats, earlier fit metrics are dropped on failure.
    fit_ = std::move(reply);
    fitError_ = fit_ ? QString() : failure;
    ++revision_;
    emit changed();

    reply.reset();
    try {
        reply = co_await withLabelsCut(dashboard_api::getTicketMetrics(api, days));
    } catch (...) {
        failure = errorMessage(std::current_exception());
    }
    if (!current())
        co_return;
    tickets_ = std::move(reply);
    ticketsError_ = tickets_ ? QString() : failure;
    ++revision_;
    emit changed();
}

}  // namespace orvo
