/*
 * Turns one DashboardStats into the values the simple dashboard draws: tiles, a ring, and a trend
 * chart with its month labels and legend. The functions keep no state between calls, and trend()
 * takes its labels from monthLabels(). A negative count stands for an unknown one: donut() and
 * trend() then give no value at all, which differs from an empty result for counts that are known
 * to be 0.
 */
#include "dashboard/simple_figures.h"

#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "dashboard/dashboard_format.h"

#include <algorithm>

namespace orvo::simple_figures {

using namespace Qt::StringLiterals;

QList<TileData> tiles(const DashboardStats& stats)
{
    const StatusDistribution& s = stats.statusDistribution;
    // A negative count makes the share unknown, shown as the counts are ("—").
    const double decided = s.approved >= 0 && s.notApproved >= 0 ? s.approved + s.notApproved : -1;
    return {{dashboard_format::count(stats.activityByKind.total), tr(u"Everything at Orvo"_s), {}, u"apps"_s, ChartColor::green},
            {dashboard_format::count(stats.thisMonthBookings), tr(u"This month"_s), {}, u"calendar_month"_s, ChartColor::orange},
            {dashboard_format::count(s.pending), tr(u"Waiting"_s), {}, u"hourglass_top"_s, ChartColor::blue},
            {dashboard_format::share(s.approved, decided), tr(u"Approved"_s),
             trArgs(u"%s of %s"_s, {dashboard_format::count(s.approved), dashboard_format::count(decided)}), u"verified"_s,
             ChartColor::green}};
}

std::optional<DonutData> donut(const DashboardStats& stats)
{
    const ActivityByKind& a = stats.activityByKind;
    if (a.engagements < 0 || a.events < 0 || a.roomBookings < 0)
        return std::nullopt;
    const QList<DonutEntry> all{{tr(u"Visits"_s), a.engagements, kEngagementColor, 0},
                                {tr(u"Events"_s), a.events, kEventColor, 0},
                                {tr(u"Room bookings"_s), a.roomBookings, kRoomColor, 0}};
    DonutData data;
    QList<double> counts;
    // An entry and its count are appended together, so share i belongs to entry i. When the three
    // counts are all 0, both lists stay empty.
    for (const DonutEntry& e : all) {
        if (e.count > 0) {
            data.entries.append(e);
            counts.append(e.count);
        }
    }
    const QList<int> shares = chart_data::percentShares(counts);
    for (qsizetype i = 0; i < data.entries.size(); ++i)
        data.entries[i].percent = shares.at(i);
    return data;
}

QStringList monthLabels(const QList<MonthlyTrend>& months)
{
    const qsizetype n = months.size();
    // Twelve months give k = 16 / 5 = 3, so positions 3, 6 and 9 carry a label. Thirty days give k
    // = 34 / 5 = 6: 6, 12, 18 and 24.
    const int k = int(std::clamp<qsizetype>((n + 4) / 5, 1, 12));
    QStringList labels;
    for (qsizetype i = 0; i < n; ++i) {
        if (i == 0 || i == n - 1 || i % k != 0) {
            // The empty text holds the place, so the list keeps one label per position.
            labels.append(QString());
            continue;
        }
        const QString text = months.at(i).month;
        labels.append(LocalFormat::digits(text.size() > 7 ? text.mid(5) : text));
    }
    return labels;
}

std::optional<XYChartData> trend(const DashboardStats& stats)
{
    XYChartData chart;
    SeriesData approved{tr(u"Approved"_s), kRoomColor, {}, 2, 0.16, 0.16};
    SeriesData requests{tr(u"Requests"_s), kEventColor, {}, 3, 0.10, 0.10};
    double highestCount = 0;
    double highest = 0;
    for (const MonthlyTrend& m : stats.monthlyTrend) {
        if (m.count < 0 || m.approved < 0)
            return std::nullopt;
        approved.values.append(m.approved);
        requests.values.append(m.count);
        // The step follows the requests alone, while the top of the axis follows both series, so
        // approvals above the requests still count towards it.
        highestCount = std::max(highestCount, m.count);
        highest = std::max({highest, m.count, m.approved});
    }
    if (stats.monthlyTrend.isEmpty() || highest <= 0)
        return chart;
    // Requests come second because they are drawn over the approvals.
    chart.series = {approved, requests};
    chart.xLabels = monthLabels(stats.monthlyTrend);
    chart.smoothness = 0.25;
    chart.axisStep = chart_data::axisStep(highestCount);
    chart.axisMax = chart_data::axisTop(highest, chart.axisStep);
    return chart;
}

QList<LegendEntry> trendLegend()
{
    return {{tr(u"Requests"_s), kEventColor}, {tr(u"Approved"_s), kRoomColor}};
}

}  // namespace orvo::simple_figures
