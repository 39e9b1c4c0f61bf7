#pragma once

#include "dashboard/chart_data.h"
#include "dashboard/dashboard_stats.h"

#include <optional>

namespace orvo::simple_figures {

// The four tiles: everything, this month, waiting, and the approval rate of the decided requests.
QList<TileData> tiles(const DashboardStats& stats);
// Visits, events and room bookings with a count above 0, each in its kind's colour, with shares
// that add up to 100; none when one of the three counts is unknown (the card then says so).
std::optional<DonutData> donut(const DashboardStats& stats);
// Requests (orange, drawn over) and approvals (green) per month; empty without months or when
// every month counts 0; none when a month's count is unknown.
std::optional<XYChartData> trend(const DashboardStats& stats);
QList<LegendEntry> trendLegend();
// The month labels under n positions: every k = ceil(n / 5) (1 .. 12) positions, none on the first
// and last; a text longer than 7 characters from its sixth character on ("2025-03-14" → "03-14").
QStringList monthLabels(const QList<MonthlyTrend>& months);

}  // namespace orvo::simple_figures
