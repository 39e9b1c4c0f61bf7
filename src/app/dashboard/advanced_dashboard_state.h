#pragma once

#include "dashboard/dashboard_filters.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>
#include <optional>

namespace orvo {

class ApiService;

// What the advanced dashboard shows and how it loads: the chosen period and kind, the three
// replies (statistics, fit metrics, ticket metrics) as decoded, each one's last error, and whether a
// load runs. A load asks for the three in turn; every load takes a new generation and a reply that
// finds another generation (a newer load started) is dropped with everything after it, so only the
// latest filter's replies reach the screen. A reload keeps the previous replies until new ones
// replace them. Emits changed() after every change of state.
class AdvancedDashboardState : public QObject {
    Q_OBJECT
public:
    explicit AdvancedDashboardState(ApiService& api, QObject* parent = nullptr);

    DashboardPeriod period() const { return period_; }
    DashboardKind kind() const { return kind_; }
    const std::optional<QJsonObject>& stats() const { return stats_; }
    const std::optional<QJsonObject>& fit() const { return fit_; }
    const std::optional<QJsonObject>& tickets() const { return tickets_; }
    const QString& error() const { return error_; }
    const QString& fitError() const { return fitError_; }
    const QString& ticketsError() const { return ticketsError_; }
    bool isLoading() const { return loading_; }
    qint64 generation() const { return generation_; }

    // The filters the shown statistics were loaded for.
    DashboardPeriod statsPeriod() const { return statsPeriod_; }
    DashboardKind statsKind() const { return statsKind_; }
    // A reload under other filters failed: the figures shown belong to the earlier filters.
    bool isStale() const { return stats_ && !error_.isEmpty() && (statsPeriod_ != period_ || statsKind_ != kind_); }

    // Increases whenever a reply or an error is applied (the filters and the loading flag aside):
    // the panel rebuilds its sections only then.
    int revision() const { return revision_; }
    // Replies that arrived for a load that a newer one had overtaken, and were dropped.
    int droppedReplies() const { return dropped_; }

    // Puts replies in place as a load would (for benchmarks and tests of the drawing).
    void applyReplies(const QJsonObject& stats, const std::optional<QJsonObject>& fit, const std::optional<QJsonObject>& tickets);

    // A new value starts a load (not awaited); the chosen one again does nothing.
    void choosePeriod(DashboardPeriod period);
    void chooseKind(DashboardKind kind);
    // Loads the three replies for the current filters; completes when the load ends or is overtaken.
    QCoro::Task<void> load();
    void reload();

signals:
    void changed();

private:
    ApiService& api_;
    DashboardPeriod period_ = dashboard_filters::kDefaultPeriod;
    DashboardKind kind_ = dashboard_filters::kDefaultKind;
    std::optional<QJsonObject> stats_;
    std::optional<QJsonObject> fit_;
    std::optional<QJsonObject> tickets_;
    QString ticketsError_;
    bool loading_ = true;
    QString error_;
    QString fitError_;
    qint64 generation_ = 0;
    int revision_ = 0;
    int dropped_ = 0;
    DashboardPeriod statsPeriod_ = dashboard_filters::kDefaultPeriod;
    DashboardKind statsKind_ = dashboard_filters::kDefaultKind;
};

}  // namespace orvo
