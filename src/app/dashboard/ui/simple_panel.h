#pragma once

#include "dashboard/dashboard_stats.h"

#include <QWidget>

namespace orvo {

class ChartCard;
class ResponsiveCardGrid;

// The simple dashboard: four figure tiles over a trend of requests and approvals per month and a
// donut of activity by kind. The tiles form one row from 660 units of width and scroll sideways
// below; the two charts stand side by side (3 : 2) from 900 units and are stacked below, taking
// the height left.
class SimplePanel : public QWidget {
    Q_OBJECT
public:
    explicit SimplePanel(const DashboardStats& stats, QWidget* parent = nullptr);
    const DashboardStats& stats() const { return stats_; }
    ResponsiveCardGrid* tiles() const { return tiles_; }
    ChartCard* trendCard() const { return trend_; }
    ChartCard* donutCard() const { return donut_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    DashboardStats stats_;
    ResponsiveCardGrid* tiles_;
    ChartCard* trend_;
    ChartCard* donut_;
};

}  // namespace orvo
