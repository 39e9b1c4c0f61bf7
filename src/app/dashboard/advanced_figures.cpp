/*
 * Turns the decoded JSON replies of the advanced dashboard into content ready to draw: tiles,
 * bars, chart series and label/value lines. Nothing is kept between calls: data goes from a reply
 * through the small readers (count, cents, object, list) into a builder for one card or block,
 * which adds labels, colours and text. The readers carry three outcomes onward, a number, a
 * negative number standing for unknown, and no value when a figure could not be read; chart and
 * most bar builders give up the whole card on the last, while tiles and lines print a dash in that
 * one place. Bars share one helper that settles their length and text.
 */
#include "dashboard/advanced_figures.h"

#include "booking_flow/fit_questions.h"
#include "booking_flow/verticals.h"
#include "bookings/area_catalogue.h"
#include "bookings/fit_verdict.h"
#include "core/json_fields.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "dashboard/dashboard_format.h"
#include "support/ticket_enums.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvo::advanced_figures {

using namespace Qt::StringLiterals;
namespace format = dashboard_format;

namespace {

// Keeps the fraction, unlike count(), and reads absent, null, text and non-finite values as 0, so
// callers always have a number to sort or colour by. A negative number passes through; the callers
// clamp it when they work out a bar's length.
double real(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    return v.isDouble() && std::isfinite(v.toDouble()) ? v.toDouble() : 0.0;
}

// A maximum of 0 or less gives 0 instead of a division by zero. 30 of 120 gives 0.25, and a value
// above the maximum stops at a full bar.
double fractionOf(double value, double maximum)
{
    return maximum > 0 ? std::clamp(value / maximum, 0.0, 1.0) : 0.0;
}

// A fraction given by the caller sets the bar's length in place of value / maximum, which lets the
// length follow a finer or different scale than the printed value. A missing or negative one falls
// back to value / maximum. An empty valueText prints the value as a count.
BarRowData bar(const QString& label, double value, double maximum, ChartColor color, std::optional<double> fraction = {},
               const QString& valueText = {})
{
    // Raised to at least 1, so a card whose largest count is 0 still has a scale to divide by.
    maximum = std::max(1.0, maximum);
    return BarRowData{label, value, maximum,
                      fraction && *fraction >= 0 ? std::clamp(*fraction, 0.0, 1.0) : fractionOf(double(value), double(maximum)), color,
                      valueText.isEmpty() ? format::count(value) : valueText};
}

// Month labels under n positions: every position below 7 rows, every second from the first above.
QStringList monthLabels(const QList<QJsonObject>& rows, const QLocale& locale, bool everySecond)
{
    // A skipped month gets an empty label rather than none, so label i still belongs to value i of
    // the series. With 8 rows and everySecond set, positions 0, 2, 4 and 6 carry names. Whether to
    // skip is the caller's choice.
    QStringList labels;
    for (qsizetype i = 0; i < rows.size(); ++i)
        labels.append(!everySecond || i % 2 == 0 ? format::monthName(rows.at(i).value(u"month"_s).toString(), locale)
                                                 : QString());
    return labels;
}

// Whether a count is known: read, and not below zero.
bool known(const std::optional<double>& n)
{
    return n && *n >= 0;
}

// The sum of two counts, unknown (-1) when either is; none when either could not be read.
std::optional<double> sum(const std::optional<double>& a, const std::optional<double>& b)
{
    // The two kinds of missing stay apart: an unreadable count gives none, a negative one gives
    // -1. Adding blindly would turn 3 and -1 into a believable 2.
    if (!a || !b)
        return std::nullopt;
    return known(a) && known(b) ? *a + *b : -1;
}

// A figure the backend works out from counts (an average, a rate) as it was sent; none when the
// counts behind it read as unknown: below zero, or beyond what a count can be.
std::optional<double> fromCounts(const QJsonObject& o, const QString& key)
{
    // count() serves here only as a check; the value returned is the untruncated one, so 3.7 stays
    // 3.7. The sign is tested on the raw number first because truncation would turn -0.4 into a
    // zero that passes as known.
    const QJsonValue v = o.value(key);
    if (!v.isDouble() || v.toDouble() < 0 || !known(count(o, key)))
        return std::nullopt;
    return v.toDouble();
}

// `part` of `whole` in whole percent; "—" when either is unknown or could not be read.
QString percentOf(const std::optional<double>& part, const std::optional<double>& whole)
{
    // Both kinds of missing are handed on as -1, the mark for an unknown count.
    return format::share(part.value_or(-1), whole.value_or(-1));
}

}  // namespace

// Absent and unreadable differ on purpose: a missing key gives 0, which callers may take as
// nothing to show, while no value makes them give up the chart or print a dash. 2.9 reads 2 and
// -0.5 reads as zero, so a number must be -1 or lower to count as unknown.
std::optional<double> count(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    if (!v.isDouble())
        return 0;
    // Decoded as the number it is: however large, a count is shown (shortened), never converted
    // to an integer type that could not hold it.
    const double n = v.toDouble();
    if (!std::isfinite(n))
        return std::nullopt;
    return std::trunc(n);
}

// Stricter than count(): a text gives none here, where count() would read it as 0. Only an absent
// or null amount is taken as nothing spent. 199.9 reads 199.
std::optional<double> cents(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    if (json::isAbsent(v))
        return 0;
    // Shown, never summed or stored: an amount of any size reads as the number it is (shortened).
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        return std::nullopt;
    return std::trunc(v.toDouble());
}

// toObject() yields an empty object for anything else, so nested reads such as costs and then a
// key inside it can be chained without a check at each level; the counts read from the empty
// object are then 0.
QJsonObject object(const QJsonObject& o, const QString& key)
{
    return o.value(key).toObject();
}

// Dropping entries that are not objects closes the gaps, so positions in the result are not
// positions in the reply. Callers index only into this list.
QList<QJsonObject> list(const QJsonObject& o, const QString& key)
{
    QList<QJsonObject> out;
    for (const QJsonValue v : o.value(key).toArray())
        if (v.isObject())
            out.append(v.toObject());
    return out;
}

QString legend(const std::optional<QJsonObject>& stats, DashboardKind kind, const QLocale& locale)
{
    const QString kindLabel = dashboard_filters::label(kind);
    // A default QJsonValue is null, so having no statistics yet and a reply with a null start take
    // the same path to the all-time line.
    const QJsonValue start = stats ? stats->value(u"periodStart"_s) : QJsonValue();
    if (start.isUndefined() || start.isNull())
        return trArgs(u"All time · %s"_s, {locale.toLower(kindLabel)});
    // Only the date part is parsed: "2025-03-01T00:00:00Z" becomes 2025-03-01. The time and zone
    // are ignored, so no conversion can move the day.
    QDate date = QDate::fromString(start.toString().left(10), u"yyyy-MM-dd"_s);
    if (!start.isString() || !date.isValid())
        return kindLabel;
    return trArgs(u"Since %s · %s"_s, {LocalFormat::date(date, u"MMM d, yyyy"_s, locale), locale.toLower(kindLabel)});
}

QList<TileData> figureTiles(const QJsonObject& stats, const QLocale& locale)
{
    const QJsonObject kinds = object(stats, u"activityByKind"_s);
    const QJsonObject cycle = object(stats, u"cycle"_s);
    const QJsonObject days = object(stats, u"daysOccupied"_s);
    const QJsonObject attendees = object(stats, u"attendees"_s);
    // Read once and used both for the share and for the "of" text under it, so the two agree.
    const std::optional<double> total = count(stats, u"totalBookings"_s);
    const std::optional<double> approved = count(object(stats, u"statusBreakdown"_s), u"approved"_s);
    // Stays empty, leaving the tile without a second line, unless the reply holds a numeric fill
    // rate.
    QString attendance;
    if (attendees.value(u"fillRate"_s).isDouble()) {
        // An unknown rate reads "—", without the percent sign.
        const std::optional<double> rate = fromCounts(attendees, u"fillRate"_s);
        // The doubled percent sign is settled after the arguments are in, since only then is it
        // replaced by one sign or by nothing. A rate of 79.6 with 50 expected reads "80% of 50
        // came"; a rate of -1 reads "— of 50 came".
        attendance = trArgs(u"%s%% of %s came"_s, {rate ? format::count(std::round(*rate)) : u"—"_s,
                                                   format::count(count(attendees, u"expected"_s))})
                         .replace(u"%%"_s, rate ? u"%"_s : QString());
    }
    // Absent or not a number: 0, as the backend leaves an average of nothing.
    const QJsonValue averageAttendees = stats.value(u"avgAttendees"_s);
    const std::optional<double> daysToDecision = fromCounts(cycle, u"avgDaysToDecision"_s);
    const std::optional<double> rescheduled = count(cycle, u"rescheduled"_s);
    // Most tiles let format::count deal with a missing number. The attendee average is tested
    // first: a number that fromCounts() rejects, such as -1, becomes a dash, while a value that is
    // no number at all is left to format::asSent. The rework tile adds two counts through sum(),
    // so 3 rescheduled and 2 reopened show 5, and one unknown makes the total unknown.
    return {
        {format::count(count(kinds, u"total"_s)), tr(u"Everything at Orvo"_s),
         trArgs(u"%s rooms"_s, {format::count(count(kinds, u"roomBookings"_s))}), u"apps"_s, ChartColor::green},
        {format::count(count(kinds, u"events"_s)), tr(u"Events"_s), {}, u"celebration"_s, kEventColor},
        {format::count(count(kinds, u"engagements"_s)), tr(u"Engagements"_s), {}, u"handshake"_s, ChartColor::green},
        {format::count(count(stats, u"uniqueClients"_s)), tr(u"Unique clients"_s),
         trArgs(u"%s new"_s, {format::count(count(stats, u"newClients"_s))}), u"business"_s, ChartColor::green},
        // A share made from a count that is unknown is unknown too.
        {percentOf(approved, total), tr(u"Approved"_s), trArgs(u"%s of %s"_s, {format::count(approved), format::count(total)}),
         u"verified"_s, ChartColor::green},
        {!averageAttendees.isDouble() || fromCounts(stats, u"avgAttendees"_s) ? format::asSent(averageAttendees, locale) : u"—"_s,
         tr(u"Average attendees"_s), attendance, u"groups"_s, ChartColor::green},
        {format::count(count(days, u"total"_s)), tr(u"Days occupied"_s),
         trArgs(u"%s setup"_s, {format::count(count(days, u"setup"_s))}), u"event_available"_s, ChartColor::green},
        {daysToDecision ? format::decimal(*daysToDecision, 1, locale) : u"—"_s,
         tr(u"Days to decision"_s), trArgs(u"%s waiting"_s, {format::count(count(cycle, u"awaitingDecision"_s))}), u"timer"_s,
         ChartColor::green},
        {format::count(sum(rescheduled, count(cycle, u"reopened"_s))), tr(u"Rework"_s),
         trArgs(u"%s rescheduled"_s, {format::count(rescheduled)}), u"replay"_s, ChartColor::green},
    };
}

Readable<XYChartData> trend(const QJsonObject& stats, const QLocale& locale)
{
    XYChartData chart;
    const QList<QJsonObject> rows = list(stats, u"monthlyTrend"_s);
    SeriesData requests{tr(u"Requests"_s), kEventColor, {}, 2.4, 0.22, 0};
    SeriesData approved{tr(u"Approved"_s), kRoomColor, {}, 2.4, 0, 0};
    double highest = 0;
    for (const QJsonObject& row : rows) {
        const std::optional<double> requested = count(row, u"count"_s), yes = count(row, u"approved"_s);
        // One unreadable month gives up the whole chart: leaving it out would shift later values
        // against their labels, and drawing 0 would show a drop that was never reported.
        if (!requested || !yes)
            return std::nullopt;
        requests.values.append(double(*requested));
        approved.values.append(double(*yes));
        highest = std::max({highest, requests.values.last(), approved.values.last()});
    }
    // The chart returned here has no series, which means nothing to draw; it must stay distinct
    // from nullopt, which means the counts could not be read.
    if (rows.isEmpty() || highest <= 0)
        return chart;  // an empty period is no chart of zeros
    chart.xLabels = monthLabels(rows, locale, rows.size() >= 7);
    // The series are copied into the chart, so this has to come after the loop has filled their
    // values.
    chart.series = {requests, approved};
    chart.smoothness = 0.28;
    // The step comes first because the top of the axis is worked out from it.
    chart.axisStep = chart_data::axisStep(highest);
    chart.axisMax = chart_data::axisTop(highest, chart.axisStep);
    return chart;
}

// Repeats the labels and colours of the two series in trend(); a change to one must be made in
// both, or the legend stops matching the lines.
QList<LegendEntry> trendLegend()
{
    return {{tr(u"Requests"_s), kEventColor}, {tr(u"Approved"_s), kRoomColor}};
}

Readable<DonutData> activityRing(const QJsonObject& stats)
{
    const QJsonObject kinds = object(stats, u"activityByKind"_s);
    const std::optional<double> engagements = count(kinds, u"engagements"_s), events = count(kinds, u"events"_s),
                                rooms = count(kinds, u"roomBookings"_s);
    // A ring shows parts of a whole, so one unreadable part would make the shares of the other two
    // wrong as well.
    if (!engagements || !events || !rooms)
        return std::nullopt;
    const QList<DonutEntry> all{{tr(u"Engagements"_s), *engagements, kEngagementColor, 0},
                                {tr(u"Events"_s), *events, kEventColor, 0},
                                {tr(u"Room bookings"_s), *rooms, kRoomColor, 0}};
    DonutData ring;
    QList<double> counts;
    // Entries and counts grow together, so share i belongs to entry i in the loop below. Kinds at
    // 0 or below are left out before the shares are made; with none left the ring has no entries.
    for (const DonutEntry& e : all) {
        if (e.count > 0) {
            ring.entries.append(e);
            counts.append(e.count);
        }
    }
    const QList<int> shares = chart_data::percentShares(counts);
    for (qsizetype i = 0; i < ring.entries.size(); ++i)
        ring.entries[i].percent = shares.at(i);
    return ring;
}

Readable<XYChartData> spaceUsage(const QJsonObject& stats, const QLocale& locale)
{
    XYChartData chart;
    chart.kind = XYChartData::Kind::barGroups;
    const QList<QJsonObject> rows = list(stats, u"spaceUsage"_s);
    QList<SeriesData> series{{tr(u"Engagements"_s), kEngagementColor, {}, 0, 0, 0},
                             {tr(u"Events"_s), kEventColor, {}, 0, 0, 0},
                             {tr(u"Room bookings"_s), kRoomColor, {}, 0, 0, 0}};
    // Same order as the series above: index s pairs a key with its series. Reordering one list
    // alone would draw counts under the wrong kind.
    const QStringList keys{u"engagements"_s, u"events"_s, u"roomBookings"_s};
    double highest = 0;
    for (const QJsonObject& row : rows) {
        for (qsizetype s = 0; s < series.size(); ++s) {
            const std::optional<double> n = count(row, keys.at(s));
            if (!n)
                return std::nullopt;
            // A count below zero is drawn as a bar of no height, keeping one value per month in
            // each series so the groups stay lined up with the month labels.
            const double v = std::max(0.0, *n);
            series[s].values.append(v);
            highest = std::max(highest, v);
        }
    }
    if (rows.isEmpty() || highest <= 0)
        return chart;
    chart.series = series;
    chart.xLabels = monthLabels(rows, locale, false);
    // Leaves a quarter of the highest bar free above it: a highest value of 40 gives an axis up to
    // 50. The step is then taken from that raised top, not from the bar.
    chart.axisMax = 1.25 * highest;
    chart.axisStep = chart_data::axisStep(chart.axisMax);
    return chart;
}

QList<LegendEntry> spaceUsageLegend()
{
    return {{tr(u"Engagements"_s), kEngagementColor}, {tr(u"Events"_s), kEventColor}, {tr(u"Room bookings"_s), kRoomColor}};
}

// Goes over the states twice, because a bar can be scaled only once the largest count is known.
// The scale is that largest state, not the total: with 12 approved and 3 under review, the bars
// fill 1.0 and 0.25.
Readable<QList<BarRowData>> requestStates(const QJsonObject& stats)
{
    const QJsonObject states = object(stats, u"statusBreakdown"_s);
    const QList<std::tuple<QString, QString, ChartColor>> order{
        {tr(u"Approved"_s), u"approved"_s, ChartColor::green},         {tr(u"Under review"_s), u"underReview"_s, ChartColor::blue},
        {tr(u"Created"_s), u"created"_s, ChartColor::grey},            {tr(u"Needs edit"_s), u"needEdit"_s, ChartColor::orange},
        {tr(u"Needs reschedule"_s), u"needReschedule"_s, ChartColor::purple}, {tr(u"Not approved"_s), u"notApproved"_s, ChartColor::red}};
    double maximum = 0;
    for (const auto& [label, key, color] : order) {
        const std::optional<double> value = count(states, key);
        if (!value)
            return std::nullopt;
        maximum = std::max(maximum, *value);
    }
    QList<BarRowData> rows;
    for (const auto& [label, key, color] : order) {
        // Can be dereferenced because the first pass has already returned if this key could not be
        // read; the two loops must keep going over the same keys.
        const double value = *count(states, key);
        if (value > 0)
            rows.append(bar(label, value, maximum, color));
    }
    return rows;
}

// Wraps the fixed colour in a function that ignores its key and hands over to the other overload,
// so filtering, sorting and cutting are written once.
Readable<QList<BarRowData>> distribution(const QJsonObject& stats, const QString& key,
                                         const std::function<QString(const QString&)>& label, ChartColor color, int limit)
{
    return distribution(stats, key, label, [color](const QString&) { return color; }, limit);
}

Readable<QList<BarRowData>> distribution(const QJsonObject& stats, const QString& key,
                                         const std::function<QString(const QString&)>& label,
                                         const std::function<ChartColor(const QString&)>& color, int limit)
{
    const QJsonObject counts = object(stats, key);
    QList<QPair<QString, double>> entries;
    // An unreadable entry ends the whole distribution even if the limit might have cut it, since
    // its place in the order cannot be known.
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        const std::optional<double> value = count(counts, it.key());
        if (!value)
            return std::nullopt;
        if (*value > 0)
            entries.append({it.key(), *value});
    }
    // QJsonObject iterates in key order and the sort is stable, so equal counts stay ordered by
    // key and the card does not shuffle between rebuilds.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // A negative limit keeps all entries. Cutting after the sort leaves the largest ones, and the
    // first of them still sets the scale below.
    if (limit >= 0 && entries.size() > limit)
        entries.resize(limit);
    const double maximum = entries.isEmpty() ? 1 : entries.first().second;
    QList<BarRowData> rows;
    for (const auto& [entryKey, value] : entries)
        rows.append(bar(label(entryKey), value, maximum, color(entryKey)));
    return rows;
}

// Ranks follow the order of the reply; nothing is sorted here. The list stops at 10 rows and a
// name is cut to 200 characters. An unreadable visit count goes into its row as it is, without
// costing the other rows.
QList<RankRow> topClients(const QJsonObject& stats)
{
    QList<RankRow> rows;
    for (const QJsonObject& row : list(stats, u"topCompanies"_s)) {
        if (rows.size() == 10)
            break;
        rows.append({int(rows.size()) + 1, row.value(u"company"_s).toString().left(200), count(row, u"visits"_s)});
    }
    return rows;
}

// A key with no matching row is shown as it came, so a value the app does not know still gets a
// bar with a label.
QString verticalLabel(const QString& key)
{
    const std::optional<VerticalRow> row = verticalFor(key);
    return row ? row->label() : key;
}

// Looks the key up in the catalogue and translates the label at the time of the call; an unlisted
// key stands for itself.
QString domainLabel(const QString& key)
{
    const std::optional<areas::CatalogueOption> option = areas::findOption(areas::domainCatalogue(), key);
    return option ? L10n::get(option->label) : key;
}

QString experienceLabel(const QString& key)
{
    const std::optional<areas::CatalogueOption> option = areas::findOption(areas::experienceCatalogue(), key);
    return option ? L10n::get(option->label) : key;
}

Readable<QList<BarRowData>> costPerFormat(const QJsonObject& stats, const QLocale& locale)
{
    const QJsonObject formats = object(object(stats, u"costs"_s), u"porFormato"_s);
    struct Entry {
        QString key;
        double cents;
        // May be missing without giving up the card: it only appears in the text beside the bar,
        // while the average decides order and length.
        std::optional<double> events;
    };
    QList<Entry> entries;
    for (auto it = formats.begin(); it != formats.end(); ++it) {
        const QJsonObject e = it.value().toObject();
        const std::optional<double> average = cents(e, u"mediaCents"_s);
        if (!average)
            return std::nullopt;  // the bars' scale would be made from it
        if (*average > 0)
            entries.append({it.key(), *average, count(e, u"eventos"_s)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.cents > b.cents; });
    // Taken from the first entry after sorting, so the dearest format fills its bar and the others
    // are measured against it.
    const double maximum = entries.isEmpty() ? 1 : entries.first().cents;
    if (entries.size() > 5)
        entries.resize(5);
    QList<BarRowData> rows;
    for (const Entry& e : entries) {
        // Starts as the raw key, which is what a format outside the four named below keeps.
        QString label = e.key;
        if (e.key == u"EVENT"_s)
            label = tr(u"Event at Orvo"_s);
        else if (e.key == u"ORVO_VISIT"_s)
            label = u"Orvo Visit"_s;
        else if (e.key == u"INNOVATION_EXCHANGE"_s)
            label = tr(u"Innovation Exchange"_s);
        else if (e.key == u"HACKATHON"_s)
            label = tr(u"Hackathon"_s);
        // No fraction is passed, so the length comes from the cents: 50000 against a largest of
        // 200000 gives 0.25. The text has to be passed, or the amount would be printed as a plain
        // count.
        rows.append(bar(label, e.cents, maximum, kEventColor, std::nullopt,
                        format::shortMoney(e.cents, locale) + u" ·"_s + format::count(e.events)));
    }
    return rows;
}

QList<LabelValue> budgetCycle(const QJsonObject& stats, const QLocale& locale)
{
    const QJsonObject costs = object(stats, u"costs"_s);
    const std::optional<double> items = count(costs, u"itensTotais"_s);
    // An optional without a value is not equal to 0, so an unreadable item count does not hide the
    // lines; they appear with a dash for it. An absent count reads 0 and gives the empty list.
    if (items == 0)
        return {};
    const QString of = u" / "_s + format::count(items);
    const std::optional<double> total = cents(costs, u"totalCents"_s);
    return {{tr(u"Total in range"_s), total ? format::shortMoney(*total, locale) : u"—"_s},
            {tr(u"Days to quote"_s), format::days(costs.value(u"diasParaCotar"_s), locale)},
            {tr(u"With a partner"_s), format::days(costs.value(u"diasParaCotarComParceiro"_s), locale)},
            {tr(u"Days to proposal"_s), format::days(costs.value(u"diasParaEnviar"_s), locale)},
            {tr(u"Items still unpriced"_s), format::count(count(costs, u"itensSemPreco"_s)) + of},
            {tr(u"Need an external partner"_s), format::count(count(costs, u"itensComParceiro"_s)) + of}};
}

// Bars are measured against a fixed 100 percent, not against the busiest room, so a card of
// little-used rooms shows short bars. The five highest rates are kept, rooms at 0 included when
// there are fewer busy ones.
QList<BarRowData> roomUsage(const QJsonObject& stats)
{
    const QJsonObject rooms = object(object(stats, u"roomOccupancy"_s), u"porSala"_s);
    struct Entry {
        QString key;
        double rate;
        std::optional<double> minutes;
    };
    QList<Entry> entries;
    for (auto it = rooms.begin(); it != rooms.end(); ++it) {
        const QJsonObject e = it.value().toObject();
        entries.append({it.key(), real(e, u"taxa"_s), count(e, u"minutos"_s)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.rate > b.rate; });
    if (entries.size() > 5)
        entries.resize(5);
    QList<BarRowData> rows;
    // The length uses the unrounded rate and the value the rounded one: 37.5 gives a fraction of
    // 0.375. A rate above 100 stops at a full bar. Minutes become whole hours, so 150 minutes read
    // "3h", and unknown minutes become a dash without removing the room.
    for (const Entry& e : entries)
        rows.append(bar(format::keyWords(e.key), double(format::roundHalfAway(e.rate)), 100, ChartColor::blue, std::clamp(e.rate / 100, 0.0, 1.0),
                        known(e.minutes) ? format::count(std::round(*e.minutes / 60.0)) + u"h"_s : u"—"_s));
    return rows;
}

FitBlock fitBlock(const std::optional<QJsonObject>& fit, bool failed, const QLocale& locale)
{
    FitBlock block;
    // Tested before the reply is looked at, so a failed load wins even when an earlier reply is
    // still passed in.
    if (failed) {
        block.state = BlockState::failed;
        return block;
    }
    // No reply yet counts as 0 assessed, which returns the block in its default empty state; only
    // a count that was sent but could not be read leads to failed.
    const std::optional<double> assessed = fit ? count(*fit, u"count"_s) : std::optional<double>(0);
    if (!assessed) {
        block.state = BlockState::failed;  // whether there is anything to show is unknown
        return block;
    }
    if (*assessed == 0)
        return block;
    block.state = BlockState::shown;
    const QJsonObject verdicts = object(*fit, u"byVerdict"_s);
    const QJsonObject averages = object(*fit, u"averageByDimension"_s);
    block.tiles = {
        {format::asSent(fit->value(u"averageScore"_s), locale), tr(u"Average fit score"_s), tr(u"of 25"_s), u"speed"_s, ChartColor::green},
        {format::count(*assessed), tr(u"Clients assessed"_s), {}, u"fact_check"_s, ChartColor::green},
        {format::count(count(*fit, u"readyToRace"_s)), tr(u"Ready to race"_s), u"20+"_s, u"sports_score"_s, ChartColor::green},
        {format::count(count(verdicts, u"NOT_READY"_s)), tr(u"Stay in the pits"_s), {}, u"build"_s, ChartColor::red},
    };
    for (const FitQuestion& q : FitQuestion::all()) {
        const double average = real(averages, q.key);
        // Averages run up to 5 per question: 4.2 is green, 3.5 orange, 2.9 red. The limits belong
        // to the better colour, so exactly 4 is green and exactly 3 orange.
        const ChartColor color = average >= 4 ? ChartColor::green : average >= 3 ? ChartColor::orange : ChartColor::red;
        // The value passed is 0 because length and text are both given: an average of 4 fills 0.8
        // and prints from the reply's own value, not from the number used for the colour.
        block.dimensions.append(bar(q.label(), 0, 5, color, std::clamp(average / 5, 0.0, 1.0),
                                    format::asSent(averages.value(q.key), locale)));
    }
    // Collected apart and attached to the block only once complete, so a partly read set of
    // verdicts is never shown.
    QList<BarRowData> verdictRows;
    for (const FitVerdict& v : FitVerdict::all()) {
        static const QHash<QString, ChartColor> colors{{u"NOT_READY"_s, ChartColor::red},
                                                        {u"QUALIFYING"_s, ChartColor::orange},
                                                        {u"RACE"_s, ChartColor::green},
                                                        {u"CHAMPIONSHIP"_s, ChartColor::yellow}};
        const std::optional<double> n = count(verdicts, v.key);
        // Only the verdict card is given up. The block stays shown, with the tiles and dimensions
        // already filled in above.
        if (!n) {
            block.verdicts = std::nullopt;
            return block;
        }
        // Measured against all assessed clients and not the largest verdict, so lengths read as
        // shares: 5 of 20 fills 0.25.
        verdictRows.append(bar(v.headline(), *n, *assessed, colors.value(v.key, ChartColor::grey)));
    }
    block.verdicts = verdictRows;
    return block;
}

QList<LabelValue> fitConversion(const QJsonObject& stats, const QLocale& locale)
{
    const QJsonObject c = object(stats, u"fitConversion"_s);
    const std::optional<double> assessed = count(c, u"avaliadas"_s);
    // Only a count of 0 empties the list. An unreadable one compares unequal to 0 and goes on,
    // showing dashes where it is used.
    if (assessed == 0)
        return {};
    const std::optional<double> booked = count(c, u"agendadas"_s);
    // A score that is absent, a text or below zero becomes a bare dash, without the "/ 25" that
    // would make it look measured.
    auto score = [&](const QString& key) {
        const QJsonValue v = c.value(key);
        return v.isDouble() && v.toDouble() >= 0 ? format::average(v, 1, locale) + u" / 25"_s : u"—"_s;
    };
    return {{tr(u"Assessments that became a booking"_s),
             format::count(booked) + u" / "_s + format::count(assessed) + u" · "_s + percentOf(booked, assessed)},
            {tr(u"Of those, approved"_s), format::count(count(c, u"aprovadas"_s))},
            {tr(u"Average score, approved"_s), score(u"scoreMedioAprovado"_s)},
            {tr(u"Average score, not approved"_s), score(u"scoreMedioNaoAprovado"_s)}};
}

// The key is matched against the enum's names; one that matches none is shown unchanged instead of
// being dropped. priorityLabel() follows the same rule.
QString categoryLabel(const QString& key)
{
    const std::optional<TicketCategory> c = enumFromName<TicketCategory>(key);
    return c ? ticketCategoryLabel(*c) : key;
}

QString priorityLabel(const QString& key)
{
    const std::optional<TicketPriority> p = enumFromName<TicketPriority>(key);
    return p ? ticketPriorityLabel(*p) : key;
}

// Green is the fallback for a key other than the three tested, including one the app does not
// know, so each bar gets a colour.
ChartColor priorityColor(const QString& key)
{
    if (key == u"MEDIUM"_s)
        return ChartColor::blue;
    if (key == u"HIGH"_s)
        return ChartColor::orange;
    if (key == u"URGENT"_s)
        return ChartColor::red;
    return ChartColor::green;
}

SupportBlock supportBlock(const std::optional<QJsonObject>& tickets, bool failed, const QLocale& locale)
{
    SupportBlock block;
    if (failed) {
        block.state = BlockState::failed;
        return block;
    }
    // Follows the same rule as fitBlock(): no reply counts as 0 and leaves the block empty, an
    // unreadable total makes it failed.
    const std::optional<double> total = tickets ? count(*tickets, u"total"_s) : std::optional<double>(0);
    if (!total) {
        block.state = BlockState::failed;  // whether there is anything to show is unknown
        return block;
    }
    if (*total == 0)
        return block;
    block.state = BlockState::shown;
    // Used twice below, for the number and for the tile's colour. Comparing a missing value with
    // >= 1 is false, so a count that could not be read shows a dash in green, and red is kept for
    // at least one waiting ticket.
    const std::optional<double> waiting = count(*tickets, u"esperandoSuporte"_s);
    const std::optional<double> unanswered = count(*tickets, u"semResposta"_s);
    block.tiles = {
        {format::count(*total), tr(u"Tickets"_s), trArgs(u"%s resolved"_s, {format::count(count(*tickets, u"resolvidos"_s))}),
         u"confirmation_number"_s, ChartColor::green},
        // Unanswered tickets that could not be counted are said so ("—") rather than left out.
        {format::count(waiting), tr(u"Waiting on support"_s),
         !unanswered || *unanswered >= 1 ? trArgs(u"%s never answered"_s, {format::count(unanswered)}) : QString(), u"hourglass_top"_s,
         waiting >= 1 ? ChartColor::red : ChartColor::green},
        {format::shortDuration(tickets->value(u"horasAtePrimeiraResposta"_s), locale), tr(u"First response"_s), tr(u"median"_s),
         u"reply"_s, ChartColor::green},
        {format::shortDuration(tickets->value(u"horasAteResolver"_s), locale), tr(u"Time to resolve"_s), tr(u"median"_s),
         u"task_alt"_s, ChartColor::green},
    };
    // The limit of -1 keeps all categories and priorities. Each list can come back without a value
    // on its own, which leaves the tiles and the other list in place.
    block.categories = distribution(*tickets, u"porCategoria"_s, categoryLabel, ChartColor::blue, -1);
    block.priorities = distribution(*tickets, u"porPrioridade"_s, priorityLabel, priorityColor, -1);
    return block;
}

}  // namespace orvo::advanced_figures
