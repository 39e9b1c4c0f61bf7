#pragma once

#include "dashboard/chart_data.h"
#include "dashboard/dashboard_filters.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <functional>
#include <optional>

namespace orvo::advanced_figures {

// Readers of a reply that is not turned into types: a count, an amount in cents, an object (empty
// when it is none) and a list of objects (entries that are not objects left out).
//
// A count is a number truncated towards zero; what is not a number (absent, null, a text) reads 0.
// It is read as the number it is, however large (1e12, 2^63, 1e308: the figures shorten them,
// "1.0T"), and one below zero is shown as unknown, "—". Only what is no finite number could not be
// read: none. What a count that could not be read feeds never shows a figure made from it: a
// figure reads "—", a chart none.
std::optional<double> count(const QJsonObject& object, const QString& key);
// An amount in cents, truncated towards zero, read as the number it is however large (it is only
// shown); absent or null reads 0, none when it is no number (a text).
std::optional<double> cents(const QJsonObject& object, const QString& key);
QJsonObject object(const QJsonObject& object, const QString& key);
QList<QJsonObject> list(const QJsonObject& object, const QString& key);

// A chart or bar card's content; none when a count it is drawn from could not be read (the card
// then says so), empty when there is nothing to draw.
template <typename T>
using Readable = std::optional<T>;

// The line under the filters: "All time · everything" without a period start, "Since Mar 1,
// 2025 · events" with one, the kind's label alone when the start does not read as a date.
QString legend(const std::optional<QJsonObject>& stats, DashboardKind kind, const QLocale& locale);

// Section 1: the nine figure tiles.
QList<TileData> figureTiles(const QJsonObject& stats, const QLocale& locale);

// Section 2, the charts. An empty chart (isEmpty) is shown as "Nothing in this range.".
// Requests and approvals per month; empty without rows or when every month counts 0.
Readable<XYChartData> trend(const QJsonObject& stats, const QLocale& locale);
QList<LegendEntry> trendLegend();
// Engagements, events and room bookings with a count above 0, each in its kind's colour.
Readable<DonutData> activityRing(const QJsonObject& stats);
// Per month, three bars (engagements, events, room bookings); empty when every value is 0.
Readable<XYChartData> spaceUsage(const QJsonObject& stats, const QLocale& locale);
QList<LegendEntry> spaceUsageLegend();
// Requests by state, in a fixed order, states of 0 left out.
Readable<QList<BarRowData>> requestStates(const QJsonObject& stats);
// The generic distribution: the entries of `key` above 0, largest first (equal counts by key),
// the first `limit`, labelled by `label`.
Readable<QList<BarRowData>> distribution(const QJsonObject& stats, const QString& key,
                                         const std::function<QString(const QString&)>& label, ChartColor color, int limit);
// The same with a colour per entry key.
Readable<QList<BarRowData>> distribution(const QJsonObject& stats, const QString& key,
                                         const std::function<QString(const QString&)>& label,
                                         const std::function<ChartColor(const QString&)>& color, int limit);
QList<RankRow> topClients(const QJsonObject& stats);
// The label functions of the distribution cards.
QString verticalLabel(const QString& key);
QString domainLabel(const QString& key);
QString experienceLabel(const QString& key);

// Section 3, cost and space.
Readable<QList<BarRowData>> costPerFormat(const QJsonObject& stats, const QLocale& locale);
// Empty when the range has no budget items.
QList<LabelValue> budgetCycle(const QJsonObject& stats, const QLocale& locale);
QList<BarRowData> roomUsage(const QJsonObject& stats);

// Section 4, the fit assessment. A block whose reply failed, or whose count (clients assessed,
// tickets) could not be read, has failed.
enum class BlockState { failed, empty, shown };
struct FitBlock {
    BlockState state = BlockState::empty;
    QList<TileData> tiles;
    QList<BarRowData> dimensions;
    Readable<QList<BarRowData>> verdicts;
};
FitBlock fitBlock(const std::optional<QJsonObject>& fit, bool failed, const QLocale& locale);
// Empty when nothing was assessed.
QList<LabelValue> fitConversion(const QJsonObject& stats, const QLocale& locale);

// Section 5, support.
struct SupportBlock {
    BlockState state = BlockState::empty;
    QList<TileData> tiles;
    Readable<QList<BarRowData>> categories;
    Readable<QList<BarRowData>> priorities;
};
SupportBlock supportBlock(const std::optional<QJsonObject>& tickets, bool failed, const QLocale& locale);
QString categoryLabel(const QString& key);
QString priorityLabel(const QString& key);
ChartColor priorityColor(const QString& key);

}  // namespace orvo::advanced_figures
