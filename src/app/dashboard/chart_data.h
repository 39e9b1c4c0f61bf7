#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvo {

// The colours a dashboard chart may use, by what they mean; the widgets turn them into the theme's
// colour tokens. Each kind of activity keeps one colour in every chart and tile: engagements blue,
// events orange, room bookings (and approvals) green.
enum class ChartColor { blue, orange, green, red, purple, grey, yellow, gold, silver, bronze };

inline constexpr ChartColor kEngagementColor = ChartColor::blue;
inline constexpr ChartColor kEventColor = ChartColor::orange;
inline constexpr ChartColor kRoomColor = ChartColor::green;

// A figure tile: the figure already formatted, its label, an optional hint and its accent.
struct TileData {
    QString value;
    QString label;
    QString hint;
    QString icon;
    ChartColor accent = ChartColor::green;
    bool operator==(const TileData&) const = default;
};

// One row of a horizontal bar card. `fraction` is the share of the track to fill (0 .. 1).
struct BarRowData {
    QString label;
    double value = 0;
    double maximum = 1;
    double fraction = 0;
    ChartColor color = ChartColor::blue;
    QString valueText;
    bool operator==(const BarRowData&) const = default;
};

// A label on the left and its value on the right.
struct LabelValue {
    QString label;
    QString value;
    bool operator==(const LabelValue&) const = default;
};

struct LegendEntry {
    QString label;
    ChartColor color = ChartColor::blue;
    bool operator==(const LegendEntry&) const = default;
};

// One series of a line or grouped-bar chart: a value per position.
struct SeriesData {
    QString label;
    ChartColor color = ChartColor::blue;
    QList<double> values;
    double lineWidth = 2;
    double fillOpacityTop = 0;     // 0: no area under the line
    double fillOpacityBottom = 0;  // equal to the top for a flat fill, 0 for a fading one
    bool operator==(const SeriesData&) const = default;
};

// A line chart (series drawn in list order, the last on top) or a chart of bar groups (one group
// per position, one bar per series). Value axis labels sit at multiples of `axisStep` from 0 to
// `axisMax`; `xLabels` holds one text per position, empty where no label is shown.
struct XYChartData {
    enum class Kind { lines, barGroups };
    Kind kind = Kind::lines;
    QStringList xLabels;
    QList<SeriesData> series;
    double axisStep = 1;
    double axisMax = 1;
    double smoothness = 0.25;  // lines only: how far the curve's handles reach (0 = straight)
    bool isEmpty() const { return series.isEmpty() || xLabels.isEmpty(); }
    bool operator==(const XYChartData&) const = default;
};

// One section of a donut: its count, colour and share in whole percent.
struct DonutEntry {
    QString label;
    double count = 0;
    ChartColor color = ChartColor::blue;
    int percent = 0;
    bool operator==(const DonutEntry&) const = default;
};
struct DonutData {
    QList<DonutEntry> entries;  // only counts above 0
    bool isEmpty() const { return entries.isEmpty(); }
    bool operator==(const DonutData&) const = default;
};

// One row of the ranking of clients (place from 1); its visits none when they could not be read.
struct RankRow {
    int place = 1;
    QString company;
    std::optional<double> visits = 0;
    bool operator==(const RankRow&) const = default;
};

namespace chart_data {

// Whole percent shares of `counts`: each count x 100 / their sum, rounded on its own to the nearest
// whole number (halves away from zero), as a share is everywhere on the dashboards. The shares are
// not adjusted to add up to 100 (thirds read 33% each, 1 of 8 and 7 of 8 read 13% and 88%). A count
// below zero counts as 0; all zeros when the counts add up to 0.
QList<int> percentShares(const QList<int>& counts);
// The same for counts of any size (read as the numbers they are).
QList<int> percentShares(const QList<double>& counts);
// The step of the value axis for a largest value of `maxValue` (at least 1): the first of 1, 2, 5,
// 10, 20, 25, 50, 100, 200, 500 not below maxValue / 4; above that the first of 1, 2 or 5 times a
// power of ten not below it, so that an axis has a handful of lines whatever its values.
double axisStep(double maxValue);
// The top of the value axis: the first multiple of `step` at or above `maxValue` (at least one step).
double axisTop(double maxValue, double step);
// The values of the axis' labels and grid lines from 0 to `top` at multiples of `step`. When that
// would give more than a handful of lines (a top set by another series than the one that chose the
// step), the step widens to the one `axisStep` gives for `top`; never more than a dozen values.
QList<double> gridValues(double step, double top);

}  // namespace chart_data
}  // namespace orvo
