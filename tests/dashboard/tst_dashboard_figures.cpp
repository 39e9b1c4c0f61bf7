// What the dashboards draw, built from replies without widgets: the card grid's rows, shares that
// add up to 100, the value axis, money and durations in the chosen language, month labels, and
// every chart and block of the advanced dashboard from full, empty and odd replies, and what each
// of its parts shows for a count no venue has (1e12, 2^63, 1e308: shortened), a negative one, a
// fraction or a text: never a figure made from what could not be read.
#include "core/l10n/l10n.h"
#include "dashboard/advanced_figures.h"
#include "dashboard/card_grid.h"
#include "dashboard/chart_data.h"
#include "dashboard/dashboard_filters.h"
#include "dashboard/dashboard_format.h"
#include "dashboard/simple_figures.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace orvo;
using namespace Qt::StringLiterals;
namespace figures = advanced_figures;

// Feeds replies and plain numbers to the code behind the dashboards and compares the labels,
// values, colours and scales it returns, with no widget built. The overloaded shown() functions
// flatten rows, charts, tiles and block states into one line of text, so that a whole part can be
// compared as a string. kCountPlaces pairs reply templates with such a rendering, and
// countsFromOutside() puts the same seven values into each of them. Many expected texts are
// English words, so the language, which is shared state, has to be English again after the Arabic
// rows of hugeAndNegativeFigures_data().
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Text that does not parse gives an empty object and no error, so a typo in a reply looks like a
// reply without fields. The tests that build their JSON by replacement check for this before they
// compare.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Writes a layout as text: cells count from 1, a cell wider than one column carries its flex after
// an x, and a bar separates the rows. Index 0 with flex 2 followed by index 1 with flex 1 reads
// "1x2,2".
QString rowsText(const card_grid::Rows& rows)
{
    QStringList out;
    for (const auto& row : rows) {
        QStringList cells;
        for (const card_grid::Cell& c : row)
            cells << (c.flex == 1 ? QString::number(c.index + 1) : u"%1x%2"_s.arg(c.index + 1).arg(c.flex));
        out << cells.join(u',');
    }
    return out.join(u" | ");
}

// Keeps the labels alone, which is enough to check the order of the rows and which entries were
// left out.
QStringList labels(const QList<BarRowData>& rows)
{
    QStringList out;
    for (const BarRowData& r : rows)
        out << r.label;
    return out;
}

// Both locales are fixed here and passed on explicitly, so the expected texts do not depend on the
// locale of the machine running the tests.
const QLocale en(QLocale::English);
const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);

// What a part of the advanced dashboard shows, in a line: "unreadable" for a part that says it
// could not be read, "empty" for one with nothing to draw.
QString shown(const figures::Readable<QList<BarRowData>>& rows)
{
    if (!rows)
        return u"unreadable"_s;
    QStringList out;
    for (const BarRowData& r : *rows)
        out << r.label + u" "_s + r.valueText;
    return rows->isEmpty() ? u"empty"_s : out.join(u", "_s);
}

// Writes one series and the top of the axis, so 0 and 8 under a top of 10 read "0/8 to 10". Twelve
// significant digits keep 100000000 written out, while 2^63 turns into 9.22337203685e+18. The
// empty chart has to return first, because at() needs a series to exist at that index.
QString shown(const figures::Readable<XYChartData>& chart, qsizetype series)
{
    if (!chart)
        return u"unreadable"_s;
    if (chart->isEmpty())
        return u"empty"_s;
    QStringList values;
    for (double v : chart->series.at(series).values)
        values << QString::number(v, 'g', 12);
    return values.join(u"/"_s) + u" to "_s + QString::number(chart->axisMax, 'g', 12);
}

// A tile without a hint still gets its bar, so "5|" in an expected text means a value of 5 and an
// empty hint.
QString shown(const QList<TileData>& tiles)
{
    QStringList out;
    for (const TileData& t : tiles)
        out << t.value + u"|"_s + t.hint;
    return out.join(u"; "_s);
}

// Only the values are written, without their labels, so a row is recognised by its position.
QString shown(const QList<LabelValue>& rows)
{
    QStringList out;
    for (const LabelValue& r : rows)
        out << r.value;
    return rows.isEmpty() ? u"empty"_s : out.join(u" | "_s);
}

QString shown(figures::BlockState state)
{
    return state == figures::BlockState::failed ? u"failed"_s : state == figures::BlockState::empty ? u"empty"_s : u"shown"_s;
}

// In a row of shown results: what the place shows for 2 (for 2.5) and for 0 (for a text).
const QString kAsTwo = u"as for 2"_s;
// Both texts are placeholders that no figure shows. countsFromOutside() swaps them for what the
// place itself returns for 2 or 0, so those columns check that two inputs are treated alike, not
// what the text is.
const QString kAsZero = u"as for 0"_s;

// A place of the advanced dashboard that a count feeds: a reply with @ where the count goes, and
// what the part it feeds then shows.
struct CountPlace {
    // countsFromOutside_data() finds a place by this exact text, and its search stops only at a
    // match, so a name changed here has to change there too.
    const char* name;
    // Each @ in the template receives the same value; the other numbers stay fixed and show that a
    // neighbouring figure is not disturbed.
    const char* reply;
    // A plain function pointer, so the lambdas below cannot capture. They can still use `en`
    // because it lives at namespace scope.
    QString (*show)(const QJsonObject& reply);
};

// The position in this array is what the data table stores as its place, so entries can be
// reordered freely as long as the names stay.
const CountPlace kCountPlaces[] = {
    {"figure tiles",
     R"({"totalBookings":@,"avgAttendees":12.5,"uniqueClients":@,"newClients":@,
         "activityByKind":{"engagements":@,"events":@,"roomBookings":@,"total":@},"statusBreakdown":{"approved":@},
         "attendees":{"fillRate":87.5,"expected":@},"daysOccupied":{"total":@,"setup":@},
         "cycle":{"avgDaysToDecision":2.46,"awaitingDecision":@,"rescheduled":@,"reopened":2}})",
     [](const QJsonObject& r) { return shown(figures::figureTiles(r, en)); }},
    {"trend", R"({"monthlyTrend":[{"month":"2025-01","count":@,"approved":1}]})",
     [](const QJsonObject& r) { return shown(figures::trend(r, en), 0); }},
    {"activity ring", R"({"activityByKind":{"engagements":@,"events":2,"roomBookings":2}})",
     [](const QJsonObject& r) {
         // The ring gets its own rendering because the percentages matter as well as the counts.
         // arg() writes a double with six significant digits, which is why 100000000 is expected
         // as 1e+08 here and in full in the trend.
         const figures::Readable<DonutData> ring = figures::activityRing(r);
         if (!ring)
             return u"unreadable"_s;
         QStringList out;
         for (const DonutEntry& e : ring->entries)
             out << u"%1 %2%"_s.arg(e.count).arg(e.percent);
         return out.join(u", "_s);
     }},
    {"space usage", R"({"spaceUsage":[{"month":"2025-01","engagements":@,"events":2}]})",
     [](const QJsonObject& r) { return shown(figures::spaceUsage(r, en), 0); }},
    {"request states", R"({"statusBreakdown":{"approved":@,"created":2}})",
     [](const QJsonObject& r) { return shown(figures::requestStates(r)); }},
    {"busiest hours", R"({"timeSlotDistribution":{"09:00":@,"10:00":2}})",
     [](const QJsonObject& r) { return shown(figures::distribution(r, u"timeSlotDistribution"_s, [](const QString& k) { return k; }, ChartColor::blue, 8)); }},
    {"most frequent", R"({"topCompanies":[{"company":"A","visits":@}]})",
     [](const QJsonObject& r) { return u"A "_s + dashboard_format::count(figures::topClients(r).value(0).visits); }},
    {"events per format", R"({"costs":{"porFormato":{"EVENT":{"mediaCents":900000,"eventos":@}}}})",
     [](const QJsonObject& r) { return shown(figures::costPerFormat(r, en)); }},
    {"cost per format", R"({"costs":{"porFormato":{"EVENT":{"mediaCents":@,"eventos":1}}}})",
     [](const QJsonObject& r) { return shown(figures::costPerFormat(r, en)); }},
    {"budget items", R"({"costs":{"itensTotais":@,"itensSemPreco":2,"totalCents":250000}})",
     [](const QJsonObject& r) { return shown(figures::budgetCycle(r, en)); }},
    {"budget total", R"({"costs":{"itensTotais":1,"totalCents":@}})",
     [](const QJsonObject& r) { return figures::budgetCycle(r, en).value(0).value; }},
    {"room hours", R"({"roomOccupancy":{"porSala":{"LAB":{"taxa":50,"minutos":@}}}})",
     [](const QJsonObject& r) { return shown(figures::roomUsage(r)); }},
    {"fit conversion", R"({"fitConversion":{"avaliadas":@,"agendadas":1}})",
     [](const QJsonObject& r) { return figures::fitConversion(r, en).value(0).value; }},
    // The fit and ticket metrics.
    {"clients assessed", R"({"count":@,"readyToRace":1,"byVerdict":{"RACE":1}})",
     [](const QJsonObject& r) {
         const figures::FitBlock block = figures::fitBlock(r, false, en);
         // A block that is not shown may have no tiles, so the list is checked before at(1), the
         // tile holding the number assessed.
         return shown(block.state) + u" "_s + (block.tiles.isEmpty() ? QString() : block.tiles.at(1).value);
     }},
    {"fit tiles", R"({"count":4,"readyToRace":@,"byVerdict":{"NOT_READY":@}})",
     [](const QJsonObject& r) { return shown(figures::fitBlock(r, false, en).tiles.mid(2)); }},
    {"verdicts", R"({"count":4,"byVerdict":{"RACE":@}})",
     [](const QJsonObject& r) {
         // The verdict rows come in a fixed order with RACE at index 2, so mid(2, 1) picks the one
         // row the template feeds. An unreadable list is passed on whole so that it still reads
         // "unreadable".
         const figures::Readable<QList<BarRowData>> verdicts = figures::fitBlock(r, false, en).verdicts;
         return verdicts ? shown(verdicts->mid(2, 1)) : shown(verdicts);
     }},
    {"tickets", R"({"total":@,"resolvidos":1})",
     [](const QJsonObject& r) {
         const figures::SupportBlock block = figures::supportBlock(r, false, en);
         // Only the first tile is taken, since the total shows there and its hint holds the
         // resolved tickets.
         return shown(block.state) + u" "_s + shown(block.tiles.mid(0, 1));
     }},
    {"ticket tiles", R"({"total":9,"esperandoSuporte":@,"semResposta":@,"resolvidos":@})",
     [](const QJsonObject& r) {
         const figures::SupportBlock block = figures::supportBlock(r, false, en);
         // The accent is written out only when red, so a missing "(red)" in an expected text is a
         // check too. value(1) gives a default tile if the list is short, where at(1) would
         // assert.
         return shown(block.tiles.mid(0, 2)) + (block.tiles.value(1).accent == ChartColor::red ? u" (red)"_s : QString());
     }},
    {"ticket categories", R"({"total":9,"porCategoria":{"BUG":@,"QUESTION":2}})",
     [](const QJsonObject& r) { return shown(figures::supportBlock(r, false, en).categories); }},
};

}  // namespace

class TstDashboardFigures : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row.
    // A slot without such a partner, like gridStrip(), runs once.
    void gridRows_data();
    void gridRows();
    void gridStrip();

    void percentShares_data();
    void percentShares();
    void axisStep_data();
    void axisStep();

    void formats_data();
    void formats();
    void hugeAndNegativeFigures_data();
    void hugeAndNegativeFigures();

    void simpleMonthLabels_data();
    void simpleMonthLabels();
    void simpleFigures_data();
    void simpleFigures();

    void filters();
    void legend_data();
    void legend();

    void emptyStats();
    void figureTiles();
    void figuresMadeFromCounts_data();
    void figuresMadeFromCounts();
    void trendLabelsAndScale_data();
    void trendLabelsAndScale();
    void activityKeepsOneColourPerKind();
    void spaceUsage();
    void distributions();
    void costAndSpace();
    void fitBlock();
    void supportBlock();
    void countsFromOutside_data();
    void countsFromOutside();
};

// Without spans the cards are spread evenly: in these rows no two lines of a grid differ by more
// than one card. Five cards over four columns give 3 and 2 rather than 4 and 1.
void TstDashboardFigures::gridRows_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("spans");
    QTest::addColumn<QString>("rows");
    QTest::newRow("4 of 4") << 4 << 4 << QList<int>{} << u"1,2,3,4"_s;
    QTest::newRow("4 over 3") << 3 << 4 << QList<int>{} << u"1,2 | 3,4"_s;
    QTest::newRow("5 over 4") << 4 << 5 << QList<int>{} << u"1,2,3 | 4,5"_s;
    QTest::newRow("6 over 4") << 4 << 6 << QList<int>{} << u"1,2,3 | 4,5,6"_s;
    QTest::newRow("7 over 4") << 4 << 7 << QList<int>{} << u"1,2,3,4 | 5,6,7"_s;
    // Filling the six columns would leave 6 and 3; three lines of three are expected although that
    // uses only half of the columns.
    QTest::newRow("9 over 6: threes, not 6 and 3") << 6 << 9 << QList<int>{} << u"1,2,3 | 4,5,6 | 7,8,9"_s;
    QTest::newRow("14 over 6") << 6 << 14 << QList<int>{} << u"1,2,3,4,5 | 6,7,8,9,10 | 11,12,13,14"_s;
    QTest::newRow("3 over 1") << 1 << 3 << QList<int>{} << u"1 | 2 | 3"_s;
    QTest::newRow("none") << 3 << 0 << QList<int>{} << QString();
    // Ten cards, of which the first and third take two columns. With spans the order is kept and
    // lines are filled: 2+1, 2+1, then 1+1+1 twice makes four full lines of three.
    const QList<int> charts{2, 1, 2, 1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("charts at 3") << 3 << 10 << charts << u"1x2,2 | 3x2,4 | 5,6,7 | 8,9,10"_s;
    // At two columns card 2 stays alone on its line, because card 3 needs both columns and no
    // later card is moved up to fill the gap.
    QTest::newRow("charts at 2") << 2 << 10 << charts << u"1x2 | 2 | 3x2 | 4,5 | 6,7 | 8,9 | 10"_s;
    // The list covers only three of the nine cards. The rest count as 1 as well, and a list of
    // nothing but ones must give the even spread, not the line filling used for real spans.
    QTest::newRow("spans of 1 are no spans") << 6 << 9 << QList<int>{1, 1, 1} << u"1,2,3 | 4,5,6 | 7,8,9"_s;
    // The 5 is cut down to the two columns there are, so the card reads 1x2 and the other two
    // share the next line.
    QTest::newRow("a span above the columns counts as all") << 2 << 3 << QList<int>{5, 1, 1} << u"1x2 | 2,3"_s;
}

void TstDashboardFigures::gridRows()
{
    QFETCH(int, columns);
    QFETCH(int, count);
    QFETCH(QList<int>, spans);
    QFETCH(QString, rows);
    QCOMPARE(rowsText(card_grid::rows(columns, count, spans)), rows);
}

void TstDashboardFigures::gridStrip()
{
    // Four tiles, 150 wide at least, at most four columns: one row at 700.
    QCOMPARE(card_grid::columnCount(700, 150, 4), 4);
    // With as many columns as cards everything fits on one line, so there is nothing to scroll and
    // no strip.
    QVERIFY(!card_grid::isStrip(true, 4, 4));
    // At most two columns: a strip of 220-wide tiles at 500, of 130-wide tiles at 250.
    QVERIFY(card_grid::isStrip(true, card_grid::columnCount(500, 150, 2), 4));
    QCOMPARE(card_grid::stripItemWidth(500), 220.0);
    QCOMPARE(card_grid::stripItemWidth(250), 130.0);
    // Two children never make a strip.
    QVERIFY(!card_grid::isStrip(true, 1, 2));
    // A width of 10 does not hold even one tile of 150, yet the answer is one column and not zero,
    // so there is still a column to lay cards in.
    QCOMPARE(card_grid::columnCount(10, 150, 4), 1);
}

void TstDashboardFigures::percentShares_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<int>>("shares");
    // Each share is rounded on its own: the shares are not made to add up to 100.
    QTest::newRow("thirds") << QList<int>{1, 1, 1} << QList<int>{33, 33, 33};
    // 3/124 is 2.4%, 60/124 is 48.4% and 61/124 is 49.2%, so the shares add up to 99. Raising one
    // of them to reach 100 would show 3% for the first.
    QTest::newRow("3 of 124 reads 2, not 3") << QList<int>{3, 60, 61} << QList<int>{2, 48, 49};
    // 12.5 and 87.5 both go up, to 13 and 88, which adds up to 101.
    QTest::newRow("halves away from zero") << QList<int>{1, 7} << QList<int>{13, 88};
    QTest::newRow("sevenths") << QList<int>{2, 1, 4} << QList<int>{29, 14, 57};
    QTest::newRow("halves") << QList<int>{1, 1} << QList<int>{50, 50};
    QTest::newRow("one entry") << QList<int>{7} << QList<int>{100};
    // With a total of zero there is nothing to divide by, and each share is 0.
    QTest::newRow("nothing") << QList<int>{0, 0} << QList<int>{0, 0};
    QTest::newRow("a zero stays 0") << QList<int>{0, 1, 2} << QList<int>{0, 33, 67};
    // 0.1% rounds to 0 and 99.9% to 100, so an entry that is there can still read 0%.
    QTest::newRow("tiny against large") << QList<int>{1, 999} << QList<int>{0, 100};
}

void TstDashboardFigures::percentShares()
{
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, shares);
    const QList<int> got = chart_data::percentShares(counts);
    QCOMPARE(got, shares);
}

void TstDashboardFigures::axisStep_data()
{
    QTest::addColumn<double>("countLargest");  // what chooses the step
    QTest::addColumn<double>("largest");       // what the axis must reach
    QTest::addColumn<double>("step");
    QTest::newRow("3") << 3.0 << 3.0 << 1.0;
    // Treating 0 as 1 keeps the step above zero; a step of 0 would give an axis without height.
    QTest::newRow("0 counts as 1") << 0.0 << 0.0 << 1.0;
    // Four steps of 10 stop at 40, short of 41, so the step goes up to 20 and the axis ends at 60.
    QTest::newRow("41") << 41.0 << 41.0 << 20.0;
    QTest::newRow("100") << 100.0 << 100.0 << 25.0;
    QTest::newRow("2000") << 2000.0 << 2000.0 << 500.0;
    // A quarter of 2004 is 501, just over the 500 that serves 2000, so the next step, 1000, is
    // taken. In each of these rows four steps are enough for the finite count that chose them.
    QTest::newRow("2004") << 2004.0 << 2004.0 << 1000.0;
    QTest::newRow("1e7") << 1e7 << 1e7 << 5e6;
    QTest::newRow("2e9") << 2e9 << 2e9 << 5e8;
    QTest::newRow("1e12") << 1e12 << 1e12 << 5e11;
    QTest::newRow("2^63") << 9223372036854775808.0 << 9223372036854775808.0 << 5e18;
    QTest::newRow("1e308") << 1e308 << 1e308 << 5e307;
    // Four steps of 5e307 would make 2e308, which is more than a double can hold, so the top
    // cannot simply be a multiple of the step here.
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << std::numeric_limits<double>::max() << 5e307;
    // Infinity gets the step of the largest double, so the axis stays finite.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << std::numeric_limits<double>::infinity() << 5e307;
    // The simple trend's step follows the requests, its top the approvals as well.
    QTest::newRow("step of 1, top of 2e9") << 1.0 << 2e9 << 1.0;
    // Lines one unit apart would need 1e308 of them. The grid must space its lines by the height
    // of the axis when the step is far too small for it.
    QTest::newRow("step of 1, top of 1e308") << 1.0 << 1e308 << 1.0;
}

// Whatever the values, the axis has a handful of grid lines from 0 that reach the largest value.
void TstDashboardFigures::axisStep()
{
    QFETCH(double, countLargest);
    QFETCH(double, largest);
    QFETCH(double, step);
    // The step comes from the count alone, while the top below is worked out from the largest
    // value and that step. Passing the two separately is what allows a small step under a tall
    // axis.
    QCOMPARE(chart_data::axisStep(countLargest), step);
    const double top = chart_data::axisTop(largest, step);
    QVERIFY(std::isfinite(top));
    // An infinite value cannot be reached, so the largest double is the most that is asked of the
    // top.
    QVERIFY(top >= std::min(largest, std::numeric_limits<double>::max()));
    const QList<double> lines = chart_data::gridValues(step, top);
    // At least the line at 0 and one more, and at most six, even in the rows where step and top
    // are far apart.
    QVERIFY2(lines.size() >= 2 && lines.size() <= 6, qPrintable(QString::number(lines.size())));
    QCOMPARE(lines.first(), 0.0);
    QVERIFY(lines.last() >= std::min(largest, 1e308) * 0.75);
    QVERIFY(std::all_of(lines.begin(), lines.end(), [](double v) { return std::isfinite(v); }));
}

// The figures are worked out while the table is filled, and formats() only compares the two texts.
// Whatever a formatter depends on has to be set before its row is added.
void TstDashboardFigures::formats_data()
{
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("expected");
    // Money comes in cents: 12345600 cents are 123456 reais, shortened to 123k.
    QTest::newRow("money 123k") << dashboard_format::shortMoney(12345600, en) << u"R$ 123k"_s;
    // 2500 reais keep one decimal, since a plain "3k" would be too far off for an amount this
    // small.
    QTest::newRow("money 2.5k") << dashboard_format::shortMoney(250000, en) << u"R$ 2.5k"_s;
    QTest::newRow("money 2,5k in Portuguese") << dashboard_format::shortMoney(250000, ptBR) << u"R$ 2,5k"_s;
    QTest::newRow("money 999") << dashboard_format::shortMoney(99900, en) << u"R$ 999"_s;
    // Whether to use k is decided on the amount before rounding: 999.99 is below 1000, so it
    // rounds to "1000" and does not become "1.0k".
    QTest::newRow("money 999.99 rounds to 1000 without k") << dashboard_format::shortMoney(99999, en) << u"R$ 1000"_s;
    QTest::newRow("money 0") << dashboard_format::shortMoney(0, en) << u"R$ 0"_s;
    // Arabic writes its own digits and decimal mark, the money's prefix too.
    const QLocale ar(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("money 2.5k in Arabic") << dashboard_format::shortMoney(250000, ar) << u"R$ ٢٫٥k"_s;
    QTest::newRow("money 999 in Arabic") << dashboard_format::shortMoney(99900, ar) << u"R$ ٩٩٩"_s;
    QTest::newRow("days to decision in Arabic") << dashboard_format::decimal(13.2, 1, ar) << u"١٣٫٢"_s;
    QTest::newRow("as sent in Arabic") << dashboard_format::asSent(8.4, ar) << u"٨٫٤"_s;
    QTest::newRow("a duration in Arabic") << dashboard_format::shortDuration(36.5, ar) << u"١٫٥d"_s;
    QTest::newRow("half an hour") << dashboard_format::shortDuration(0.5, en) << u"30m"_s;
    QTest::newRow("an hour") << dashboard_format::shortDuration(1, en) << u"1.0h"_s;
    // 36 hours is the last value written in hours. Just above it the unit changes to days, and
    // 36.5 / 24 = 1.52 reads 1.5d.
    QTest::newRow("36 hours") << dashboard_format::shortDuration(36, en) << u"36.0h"_s;
    QTest::newRow("36.5 hours") << dashboard_format::shortDuration(36.5, en) << u"1.5d"_s;
    QTest::newRow("36.5 hours in Portuguese") << dashboard_format::shortDuration(36.5, ptBR) << u"1,5d"_s;
    // A default QJsonValue is null, as when the backend has no median; that reads as a dash and
    // not as 0m.
    QTest::newRow("no median") << dashboard_format::shortDuration(QJsonValue(), en) << u"—"_s;
    QTest::newRow("days") << dashboard_format::days(2.46, en) << u"2.5 d"_s;
    QTest::newRow("days, not a number") << dashboard_format::days(u"x"_s, en) << u"—"_s;
    QTest::newRow("key words") << dashboard_format::keyWords(u"CONFERENCE_ROOM"_s) << u"Conference Room"_s;
    QTest::newRow("month name") << dashboard_format::monthName(u"2025-03"_s, en) << u"Mar"_s;
    // The key has the shape of a month but names none, so it is shown untouched instead of being
    // dropped or turned into another month.
    QTest::newRow("month 13 stays") << dashboard_format::monthName(u"2025-13"_s, en) << u"2025-13"_s;
    // asSent() keeps the decimals a number has, so 12.0 reads 12 and 17.25 keeps both digits,
    // whereas decimal() writes a fixed number of them.
    QTest::newRow("as sent, whole") << dashboard_format::asSent(12.0, en) << u"12"_s;
    QTest::newRow("as sent, decimals") << dashboard_format::asSent(17.25, ptBR) << u"17,25"_s;
}

void TstDashboardFigures::formats()
{
    QFETCH(QString, got);
    QFETCH(QString, expected);
    QCOMPARE(got, expected);
}

// Figures of a million and more shorten to a few characters, whatever their kind (a count, an
// average, money, a duration): ten million was written out in full and a trillion hours as
// "41666666666.7d", widening every tile and row. An average, a span or an amount the backend sends
// below zero (its "could not work it out") reads "—" as a negative count does: "-1" was shown as
// the fit score, "-60m" as a median, "-1.0 d" as days to quote and -1 cents as "R$ 0".
void TstDashboardFigures::hugeAndNegativeFigures_data()
{
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("expected");
    namespace F = dashboard_format;
    const QLocale ar(QLocale::Arabic, QLocale::Egypt);
    // One more than the largest qint64 and exact as a double. Converting it to qint64 would
    // overflow, so it has to go through the formatters as a double.
    const double twoTo63 = 9223372036854775808.0;
    // The last whole number before shortening starts at one million.
    QTest::newRow("count below a million, whole") << F::count(999999) << u"999999"_s;
    QTest::newRow("count 1.2 million") << F::count(1234567) << u"1.2M"_s;
    QTest::newRow("count ten million") << F::count(10000000) << u"10M"_s;
    // One decimal is kept below ten of a unit. 9.96 would round to 10.0 there, so it is written
    // like any other ten, as 10M.
    QTest::newRow("count 9.96 million rounds to 10M") << F::count(9960000) << u"10M"_s;
    // 999.95 rounds to 1000 in millions, so the figure moves up a unit to 1.0B instead of reading
    // 1000M.
    QTest::newRow("count 999.95 million reads in billions") << F::count(999950000) << u"1.0B"_s;
    // As a double this limit rounds up to 2^63, about 9.223e18. Q stands for 1e15 and is the last
    // letter used, so the figure grows to four digits.
    QTest::newRow("count 2^63 - 1") << F::count(static_cast<double>(std::numeric_limits<qint64>::max())) << u"9223Q"_s;
    QTest::newRow("decimal two billion") << F::decimal(2e9, 1, en) << u"2.0B"_s;
    QTest::newRow("decimal a trillion") << F::decimal(1e12, 1, en) << u"1.0T"_s;
    QTest::newRow("decimal 2^63") << F::decimal(twoTo63, 1, en) << u"9223Q"_s;
    // Beyond the reach of Q the figure changes to exponent form, which keeps it short at any size.
    QTest::newRow("decimal 1e21") << F::decimal(1e21, 1, en) << u"1.0e+21"_s;
    QTest::newRow("decimal 1.2 million in Portuguese") << F::decimal(1.2e6, 1, ptBR) << u"1,2M"_s;
    // In a language written right to left a shortened figure is isolated: its letter stays after
    // its digits whatever words surround it.
    const QString li = QString(QChar(0x2066)), pdi = QString(QChar(0x2069));
    QTest::newRow("decimal two billion in Arabic") << F::decimal(2e9, 1, ar) << li + u"٢٫٠B"_s + pdi;
    QTest::newRow("count 1e308") << F::count(1e308) << u"1.0e+308"_s;
    QTest::newRow("count a trillion and a half") << F::count(1.5e12) << u"1.5T"_s;
    // The hint takes its words from the current language and its digits from the locale passed in,
    // so both must be Arabic before figureTiles() is called in the next rows.
    L10n::setLanguage(u"ar"_s);
    QJsonObject stats{{u"totalBookings"_s, 3e6}, {u"statusBreakdown"_s, QJsonObject{{u"approved"_s, 1.2e6}}}};
    QTest::newRow("Arabic hint of two shortened counts")
        << advanced_figures::figureTiles(stats, ar).at(4).hint << li + u"١٫٢M"_s + pdi + u" من "_s + li + u"٣٫٠M"_s + pdi;
    // 12 is not shortened, so it carries no isolate marks; only the figure with a letter after its
    // digits needs them.
    QTest::newRow("Arabic hint of a count and a shortened one")
        << advanced_figures::figureTiles(QJsonObject{{u"totalBookings"_s, 3e6}, {u"statusBreakdown"_s, QJsonObject{{u"approved"_s, 12}}}}, ar)
               .at(4).hint
        << u"١٢ من "_s + li + u"٣٫٠M"_s + pdi;
    // English has to be restored here: the language outlives this function, and tests that run
    // later compare English words.
    L10n::setLanguage(u"en"_s);
    QTest::newRow("as sent, a trillion") << F::asSent(1e12, en) << u"1.0T"_s;
    QTest::newRow("as sent, 2^63") << F::asSent(twoTo63, en) << u"9223Q"_s;
    // 1e12 cents are 1e10 reais, so the letter is chosen after the division by 100.
    QTest::newRow("money, a trillion cents") << F::shortMoney(1000000000000, en) << u"R$ 10B"_s;
    QTest::newRow("money, a million reais") << F::shortMoney(100000000, en) << u"R$ 1.0M"_s;
    QTest::newRow("money, 2^63 - 1 cents") << F::shortMoney(static_cast<double>(std::numeric_limits<qint64>::max()), en) << u"R$ 92Q"_s;
    // 999999 reais are below a million, so the k stays and 999.999 rounds to 1000. Unlike a count,
    // money does not move up a unit because of rounding at this point.
    QTest::newRow("money, 999,999 reais keeps its k") << F::shortMoney(99999900, en) << u"R$ 1000k"_s;
    // 1e12 / 24 is about 4.17e10 days: the days are shortened to 42B and the unit d follows the
    // letter.
    QTest::newRow("duration, a trillion hours") << F::shortDuration(1e12, en) << u"42Bd"_s;
    QTest::newRow("days, two billion") << F::days(2e9, en) << u"2.0B d"_s;
    QTest::newRow("negative count") << F::count(-1) << u"—"_s;
    QTest::newRow("negative fit score") << F::asSent(-1, en) << u"—"_s;
    // The sign decides before any rounding, so a small negative value cannot end up as "-0.5" or
    // as a zero.
    QTest::newRow("negative score, decimals") << F::average(-0.5, 1, en) << u"—"_s;
    QTest::newRow("negative median") << F::shortDuration(-1, en) << u"—"_s;
    QTest::newRow("negative days") << F::days(-1, en) << u"—"_s;
    QTest::newRow("negative days in Arabic") << F::days(-1, ar) << u"—"_s;
    QTest::newRow("negative money") << F::shortMoney(-1, en) << u"—"_s;
    QTest::newRow("negative trillion of money") << F::shortMoney(-1000000000000, en) << u"—"_s;
    // Zero is a real answer and keeps its usual form; only values below it turn into a dash.
    QTest::newRow("zero average stays") << F::average(0, 1, en) << u"0.0"_s;
    QTest::newRow("zero median stays") << F::shortDuration(0, en) << u"0m"_s;
}

void TstDashboardFigures::hugeAndNegativeFigures()
{
    QFETCH(QString, got);
    QFETCH(QString, expected);
    QCOMPARE(got, expected);
}

void TstDashboardFigures::simpleMonthLabels_data()
{
    QTest::addColumn<QStringList>("months");
    QTest::addColumn<QStringList>("labels");
    // The first and last month never get a label here, so a chart of one or two months has none at
    // all.
    QTest::newRow("one month: none") << QStringList{u"2025-01"_s} << QStringList{QString()};
    QTest::newRow("two months: none") << QStringList{u"2025-01"_s, u"2025-02"_s} << QStringList{QString(), QString()};
    QStringList twelve;
    for (int m = 1; m <= 12; ++m)
        twelve << u"2025-%1"_s.arg(m, 2, 10, QLatin1Char('0'));
    // Every third position is 0, 3, 6 and 9, and position 0 drops out as an end, which leaves
    // April, July and October.
    QTest::newRow("twelve: every third, not the ends")
        << twelve << QStringList{{}, {}, {}, u"2025-04"_s, {}, {}, u"2025-07"_s, {}, {}, u"2025-10"_s, {}, {}};
    // Texts longer than a month key lose their first five characters, so 2025-03-08 becomes 03-08.
    // Only the middle one of the three is not an end.
    QTest::newRow("long texts from the sixth character")
        << QStringList{u"2025-03-01"_s, u"2025-03-08"_s, u"2025-03-15"_s} << QStringList{{}, u"03-08"_s, {}};
}

void TstDashboardFigures::simpleMonthLabels()
{
    QFETCH(QStringList, months);
    QFETCH(QStringList, labels);
    QList<MonthlyTrend> rows;
    for (const QString& m : months)
        rows.append({m, 1, 0});
    // The blank labels are part of the result, one per row, so that labels and points stay
    // aligned.
    QCOMPARE(simple_figures::monthLabels(rows), labels);
    // Seventy months: a label every twelve.
    QList<MonthlyTrend> seventy(70, MonthlyTrend{u"2020-01"_s, 1, 0});
    const QStringList many = simple_figures::monthLabels(seventy);
    // Positions 12, 24, 36, 48 and 60 carry a label and position 0 does not, which leaves 65 of
    // the 70 blank.
    QCOMPARE(many.count(QString()), 70 - 5);
    QVERIFY(!many.at(12).isEmpty() && !many.at(60).isEmpty());
}

void TstDashboardFigures::simpleFigures_data()
{
    QTest::addColumn<QList<int>>("kinds");  // engagements, events, rooms
    // The approval rate uses the last two only: approved over approved plus not approved.
    QTest::addColumn<QList<int>>("status");  // pending, approved, notApproved
    QTest::addColumn<QStringList>("donut");  // "label colour percent"
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("rateHint");
    // Three equal kinds give 33 each. The three pending requests do not enter the rate: 2 approved
    // of 2 + 1 decided is 67%.
    QTest::newRow("everything")
        << QList<int>{1, 1, 1} << QList<int>{3, 2, 1}
        << QStringList{u"Visits 0 33"_s, u"Events 1 33"_s, u"Room bookings 2 33"_s} << u"67%"_s << u"2 of 3"_s;
    QTest::newRow("3 events of 124")
        << QList<int>{60, 3, 61} << QList<int>{0, 0, 0} << QStringList{u"Visits 0 48"_s, u"Events 1 2"_s, u"Room bookings 2 49"_s}
        << u"0%"_s << u"0 of 0"_s;
    // Kinds with no bookings are left out of the ring, but colour 2 stays with room bookings even
    // when they are the only entry.
    QTest::newRow("only rooms: still green, 100%")
        << QList<int>{0, 0, 4} << QList<int>{0, 0, 0} << QStringList{u"Room bookings 2 100"_s} << u"0%"_s << u"0 of 0"_s;
    QTest::newRow("nothing") << QList<int>{0, 0, 0} << QList<int>{0, 1, 1} << QStringList{} << u"50%"_s << u"1 of 2"_s;
    // A count below zero cannot be: it reads as unknown, and so does the share made from it.
    QTest::newRow("negative counts") << QList<int>{0, 0, 0} << QList<int>{-1, -1, -1} << QStringList{} << u"—"_s << u"— of —"_s;
    // The decided total is 3 plus an unknown number, so both the total and the rate are unknown
    // while the 3 itself is still shown.
    QTest::newRow("one negative count") << QList<int>{0, 0, 0} << QList<int>{0, 3, -1} << QStringList{} << u"—"_s << u"3 of —"_s;
    // A kind's count unknown: no ring is drawn from the other two (the card says it could not load).
    QTest::newRow("a kind unknown") << QList<int>{5, -1, 2} << QList<int>{0, 0, 0} << QStringList{u"none"_s} << u"0%"_s << u"0 of 0"_s;
}

void TstDashboardFigures::simpleFigures()
{
    QFETCH(QList<int>, kinds);
    QFETCH(QList<int>, status);
    QFETCH(QStringList, donut);
    QFETCH(QString, rate);
    QFETCH(QString, rateHint);
    DashboardStats stats;
    // The fields follow the order engagements, events, rooms, total. The total is a plain sum, so
    // in the row with an unknown kind it is 6 and gives no sign of the -1.
    stats.activityByKind = {double(kinds[0]), double(kinds[1]), double(kinds[2]), double(kinds[0] + kinds[1] + kinds[2])};
    stats.statusDistribution = {double(status[0]), double(status[1]), double(status[2])};
    QStringList got;
    const std::optional<DonutData> ring = simple_figures::donut(stats);
    for (const DonutEntry& e : ring ? ring->entries : QList<DonutEntry>{})
        got << u"%1 %2 %3"_s.arg(e.label).arg(int(e.color)).arg(e.percent);
    // Two outcomes must not be confused here: no ring at all, written as "none", and a ring that
    // was read but has no entries, which gives an empty list.
    QCOMPARE(ring ? got : QStringList{u"none"_s}, donut);
    const QList<TileData> tiles = simple_figures::tiles(stats);
    QCOMPARE(tiles.size(), 4);
    QCOMPARE(tiles.at(3).value, rate);
    QCOMPARE(tiles.at(3).hint, rateHint);
    QCOMPARE(tiles.at(2).accent, ChartColor::blue);
    // Pending keeps its blue accent in each row, and its count turns into a dash once it is below
    // zero.
    QCOMPARE(tiles.at(2).value, status[0] < 0 ? u"—"_s : QString::number(status[0]));
    // No month, or months of zeros: no chart.
    QVERIFY(simple_figures::trend(stats)->isEmpty());
    stats.monthlyTrend = {{u"2025-01"_s, 0, 0}, {u"2025-02"_s, 0, 0}};
    QVERIFY(simple_figures::trend(stats)->isEmpty());
    // The largest request count, 41, picks a step of 20, and three steps of it reach 60.
    stats.monthlyTrend = {{u"2025-01"_s, 41, 3}, {u"2025-02"_s, 0, 0}};
    const XYChartData trend = *simple_figures::trend(stats);
    QCOMPARE(trend.axisStep, 20.0);
    QCOMPARE(trend.axisMax, 60.0);
    QCOMPARE(trend.series.last().color, ChartColor::orange);  // requests drawn over approvals
    // A month whose count is unknown: no line is drawn through it.
    stats.monthlyTrend.append({u"2025-03"_s, 4, -1});
    // The -1 in the last month makes the whole trend unreadable, although the two months before it
    // are fine; an empty chart would wrongly say that there was nothing to draw.
    QVERIFY(!simple_figures::trend(stats));
}

void TstDashboardFigures::filters()
{
    using namespace dashboard_filters;
    QStringList sent;
    for (DashboardPeriod p : periods())
        sent << u"%1/%2"_s.arg(wirePeriod(p)).arg(days(p));
    // Each period has two forms that have to stay in step: the name is what the statistics call
    // sends and the number of days is what the metrics calls send. "all" has no natural length and
    // uses 3650 days.
    QCOMPARE(sent, (QStringList{u"week/7"_s, u"month/30"_s, u"3months/90"_s, u"6months/180"_s, u"year/365"_s, u"all/3650"_s}));
    QCOMPARE(wireKind(DashboardKind::events), u"EVENT"_s);
    QCOMPARE(wireKind(DashboardKind::engagements), u"ENGAGEMENT"_s);
    // The default period and kind do not count as filters; each choice that differs from its
    // default adds one.
    QCOMPARE(activeCount(kDefaultPeriod, kDefaultKind), 0);
    QCOMPARE(activeCount(DashboardPeriod::month, DashboardKind::events), 2);
}

void TstDashboardFigures::legend_data()
{
    QTest::addColumn<QByteArray>("reply");
    // The number is cast to DashboardKind: 0 gives everything, 1 engagements and 2 events.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("legend");
    QTest::newRow("before the first answer") << QByteArray() << 0 << u"All time · everything"_s;
    // A start of null is an answer, meaning no lower limit, so it reads the same as having no
    // reply yet.
    QTest::newRow("null start") << QByteArray(R"({"periodStart":null})") << 2 << u"All time · events"_s;
    QTest::newRow("a date") << QByteArray(R"({"periodStart":"2025-03-01"})") << 1 << u"Since Mar 1, 2025 · engagements"_s;
    // The day must be the one written in the text. Moving midnight UTC into a local zone behind it
    // would show the end of February.
    QTest::newRow("an instant") << QByteArray(R"({"periodStart":"2025-03-01T00:00:00Z"})") << 0 << u"Since Mar 1, 2025 · everything"_s;
    // A start that cannot be read drops the time part altogether, and the kind then begins the
    // line and takes a capital. Falling back to "All time" would claim a range the reply did not
    // give.
    QTest::newRow("not a date") << QByteArray(R"({"periodStart":"soon"})") << 2 << u"Events"_s;
    QTest::newRow("not a text") << QByteArray(R"({"periodStart":5})") << 0 << u"Everything"_s;
}

void TstDashboardFigures::legend()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, kind);
    QFETCH(QString, legend);
    // An empty byte array in the table means that no reply has arrived, which is not the same as a
    // reply without fields.
    const std::optional<QJsonObject> stats = reply.isEmpty() ? std::nullopt : std::optional(json(reply.constData()));
    QCOMPARE(figures::legend(stats, DashboardKind(kind), en), legend);
}

void TstDashboardFigures::emptyStats()
{
    const QJsonObject stats;
    const QList<TileData> tiles = figures::figureTiles(stats, en);
    QCOMPARE(tiles.size(), 9);
    QCOMPARE(tiles.at(0).value, u"0"_s);
    // No requests at all give 0%, not a dash: the counts are known to be zero, which differs from
    // counts that cannot be read.
    QCOMPARE(tiles.at(4).value, u"0%"_s);
    QCOMPARE(tiles.at(4).hint, u"0 of 0"_s);
    // Missing attendance reads as 0 with no hint, while the missing days to a decision in tile 7
    // read as a dash.
    QCOMPARE(tiles.at(5).value, u"0"_s);
    QVERIFY(tiles.at(5).hint.isEmpty());
    QCOMPARE(tiles.at(7).value, u"—"_s);
    // A list that is missing counts as empty and not as unreadable, so a bare reply produces no
    // error message in the charts.
    QCOMPARE(shown(figures::trend(stats, en), 0), u"empty"_s);
    QVERIFY(figures::activityRing(stats) == DonutData{});
    QCOMPARE(shown(figures::spaceUsage(stats, en), 0), u"empty"_s);
    QCOMPARE(shown(figures::requestStates(stats)), u"empty"_s);
    QCOMPARE(shown(figures::distribution(stats, u"verticalDistribution"_s, figures::verticalLabel, ChartColor::orange, 6)), u"empty"_s);
    QVERIFY(figures::topClients(stats).isEmpty());
    QCOMPARE(shown(figures::costPerFormat(stats, en)), u"empty"_s);
    // Without a costs object there are no rows at all, rather than a list full of dashes.
    QVERIFY(figures::budgetCycle(stats, en).isEmpty());
    QVERIFY(figures::roomUsage(stats).isEmpty());
    QVERIFY(figures::fitConversion(stats, en).isEmpty());
}

void TstDashboardFigures::figureTiles()
{
    const QJsonObject stats = json(R"({"totalBookings":8,"uniqueClients":5,"newClients":2,"avgAttendees":12.5,
        "activityByKind":{"engagements":5,"events":3,"roomBookings":4,"total":12},
        "statusBreakdown":{"approved":3},"attendees":{"fillRate":87.5,"expected":40},
        "daysOccupied":{"total":9,"setup":2},"cycle":{"avgDaysToDecision":2.46,"awaitingDecision":4,"rescheduled":1,"reopened":2}})");
    QStringList got;
    for (const TileData& t : figures::figureTiles(stats, en))
        got << t.value + u" | "_s + t.hint;
    // The share is 3 of 8, 37.5%, rounded up to 38, and the fill rate of 87.5 likewise reads 88.
    // The last tile adds one rescheduled and two reopened requests to get 3, while its hint names
    // the rescheduled ones alone.
    QCOMPARE(got, (QStringList{u"12 | 4 rooms"_s, u"3 | "_s, u"5 | "_s, u"5 | 2 new"_s, u"38% | 3 of 8"_s, u"12.5 | 88% of 40 came"_s,
                               u"9 | 2 setup"_s, u"2.5 | 4 waiting"_s, u"3 | 1 rescheduled"_s}));
    QCOMPARE(figures::figureTiles(stats, en).at(1).accent, ChartColor::orange);
    // Counts below zero read as unknown, and so do the share and the sum made from them.
    const QJsonObject negative = json(R"({"totalBookings":-2,"uniqueClients":-1,"newClients":-1,
        "activityByKind":{"engagements":-1,"events":-1,"roomBookings":-1,"total":-1},"statusBreakdown":{"approved":-1},
        "daysOccupied":{"total":-1,"setup":-1},"cycle":{"awaitingDecision":-1,"rescheduled":-1,"reopened":5}})");
    got.clear();
    for (const TileData& t : figures::figureTiles(negative, en))
        got << t.value + u" | "_s + t.hint;
    // The last tile does not show 4 from -1 + 5: one unknown part makes the sum unknown. The
    // attendees tile still reads 0 because this reply does not send that field at all.
    QCOMPARE(got, (QStringList{u"— | — rooms"_s, u"— | "_s, u"— | "_s, u"— | — new"_s, u"— | — of —"_s, u"0 | "_s,
                               u"— | — setup"_s, u"— | — waiting"_s, u"— | — rescheduled"_s}));
}

// The average attendees, the share of them that came and the days to a decision are worked out
// from counts: where those read as unknown (below zero, beyond a count's bound) the figure reads
// "—" too, never "-1" or "-1%" (the share's percent sign goes with it); what is no number at all
// keeps its own reading (0 attendees, no share, "—" days).
void TstDashboardFigures::figuresMadeFromCounts_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("attendees");
    QTest::addColumn<QString>("attendance");
    QTest::addColumn<QString>("decision");
    // The same number takes three forms: as sent in the tile, rounded to 13 in the percentage, and
    // with one decimal for the days.
    QTest::newRow("a figure") << QByteArray("12.5") << u"12.5"_s << u"13% of 40 came"_s << u"12.5"_s;
    // The zeros differ for the same reason: attendees are written as sent, days always with one
    // decimal.
    QTest::newRow("zero") << QByteArray("0") << u"0"_s << u"0% of 40 came"_s << u"0.0"_s;
    QTest::newRow("-1") << QByteArray("-1") << u"—"_s << u"— of 40 came"_s << u"—"_s;
    // Rounding first would turn -0.4 into a zero and hide that the value is below it.
    QTest::newRow("-0.4") << QByteArray("-0.4") << u"—"_s << u"— of 40 came"_s << u"—"_s;
    // However large, a figure the backend works out is shown, shortened.
    QTest::newRow("1e12") << QByteArray("1e12") << u"1.0T"_s << u"1.0T% of 40 came"_s << u"1.0T"_s;
    QTest::newRow("1e308") << QByteArray("1e308") << u"1.0e+308"_s << u"1.0e+308% of 40 came"_s << u"1.0e+308"_s;
    // The quotes belong to the value, so the reply holds a JSON string. It is not converted to 3.
    QTest::newRow("a text") << QByteArray(R"("3")") << u"0"_s << QString() << u"—"_s;
}

void TstDashboardFigures::figuresMadeFromCounts()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, attendees);
    QFETCH(QString, attendance);
    QFETCH(QString, decision);
    const QJsonObject stats = json(QByteArray(R"({"avgAttendees":@,"attendees":{"fillRate":@,"expected":40},
        "cycle":{"avgDaysToDecision":@,"awaitingDecision":4}})").replace('@', value).constData());
    // A value that breaks the JSON would give an empty object, and the rows would then compare the
    // readings of missing fields.
    QVERIFY(!stats.isEmpty());
    const QList<TileData> tiles = figures::figureTiles(stats, en);
    QCOMPARE(tiles.at(5).value, attendees);
    QCOMPARE(tiles.at(5).hint, attendance);
    QCOMPARE(tiles.at(7).value, decision);
    QCOMPARE(tiles.at(7).hint, u"4 waiting"_s);
}

void TstDashboardFigures::trendLabelsAndScale_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("six label every month") << 6 << QStringList{u"Jan"_s, u"Feb"_s, u"Mar"_s, u"Apr"_s, u"May"_s, u"Jun"_s};
    // Up to six months each has its own label; from the seventh on every second one does, starting
    // with the first, so the ends are labelled here, unlike in the simple trend.
    QTest::newRow("seven label every second")
        << 7 << QStringList{u"Jan"_s, {}, u"Mar"_s, {}, u"May"_s, {}, u"Jul"_s};
    QTest::newRow("single month") << 1 << QStringList{u"Jan"_s};
}

void TstDashboardFigures::trendLabelsAndScale()
{
    QFETCH(int, months);
    QFETCH(QStringList, labels);
    QJsonArray rows;
    // Requests are three times the approvals, so the first series holds the largest value, and
    // seven months end at 21.
    for (int m = 1; m <= months; ++m)
        rows.append(QJsonObject{{u"month"_s, u"2025-%1"_s.arg(m, 2, 10, QLatin1Char('0'))}, {u"count"_s, m * 3}, {u"approved"_s, m}});
    const XYChartData chart = figures::trend(QJsonObject{{u"monthlyTrend"_s, rows}}, en).value();
    QCOMPARE(chart.xLabels, labels);
    QCOMPARE(chart.series.size(), 2);
    QCOMPARE(chart.series.first().color, ChartColor::orange);
    QCOMPARE(chart.series.first().values.last(), months * 3.0);
    QVERIFY(chart.axisMax >= months * 3);
    // A month key that is no date is shown as it is; a row that is not an object is left out.
    rows = QJsonArray{QJsonObject{{u"month"_s, u"2025-13"_s}, {u"count"_s, 1}}, 5};
    // The bare 5 leaves no blank label behind, so a single label remains.
    QCOMPARE(figures::trend(QJsonObject{{u"monthlyTrend"_s, rows}}, en).value().xLabels, QStringList{u"2025-13"_s});
}

void TstDashboardFigures::activityKeepsOneColourPerKind()
{
    // Engagements 0: events stay orange and room bookings green, whatever is missing.
    const DonutData ring = figures::activityRing(json(R"({"activityByKind":{"engagements":0,"events":5,"roomBookings":2}})")).value();
    QCOMPARE(ring.entries.size(), 2);
    QCOMPARE(ring.entries.at(0).color, ChartColor::orange);
    QCOMPARE(ring.entries.at(1).color, ChartColor::green);
    // 5/7 rounds to 71 and 2/7 to 29. These two happen to meet at 100; rounding each share on its
    // own does not ensure it for other counts.
    QCOMPARE(ring.entries.at(0).percent + ring.entries.at(1).percent, 100);
    // The legend is built apart from the ring, so the match of its third colour has to be checked
    // separately.
    QCOMPARE(figures::spaceUsageLegend().at(2).color, ChartColor::green);
}

void TstDashboardFigures::spaceUsage()
{
    const XYChartData zeros = figures::spaceUsage(json(R"({"spaceUsage":[{"month":"2025-01","engagements":0,"events":0,"roomBookings":0}]})"), en).value();
    // A month that is listed but holds only zeros gives an empty chart, which is readable.
    QVERIFY(zeros.isEmpty());
    const XYChartData chart =
        figures::spaceUsage(json(R"({"spaceUsage":[{"month":"2025-01","engagements":4,"events":null},{"month":"2025-02","roomBookings":8}]})"), en)
            .value();
    QCOMPARE(chart.kind, XYChartData::Kind::barGroups);
    QCOMPARE(chart.xLabels, (QStringList{u"Jan"_s, u"Feb"_s}));
    // The axis leaves a quarter of headroom over the tallest bar: 8 x 1.25 = 10.
    QCOMPARE(chart.axisMax, 10.0);
    // An explicit null in January and a missing field in February both become 0, so each series
    // keeps one value per month.
    QCOMPARE(chart.series.at(1).values, (QList<double>{0, 0}));
    QCOMPARE(chart.series.at(2).values, (QList<double>{0, 8}));
}

void TstDashboardFigures::distributions()
{
    const QJsonObject stats = json(R"({"timeSlotDistribution":{"08:00":1,"09:00":9,"10:00":3,"11:00":4,"12:00":5,"13:00":6,"14:00":7,
        "15:00":8,"16:00":2,"17:00":0,"18:00":-3},
        "statusBreakdown":{"approved":4,"underReview":0,"created":1,"needEdit":2,"needReschedule":1,"notApproved":3},
        "topCompanies":[{"company":"A","visits":9},{"company":"B"},{"company":"C","visits":7},{"company":"D","visits":1},
          {"company":"E","visits":1},{"company":"F","visits":1},{"company":"G","visits":1},{"company":"H","visits":1},
          {"company":"I","visits":1},{"company":"J","visits":1},{"company":"K","visits":1},{"company":"L","visits":1}],
        "clientsByRelationship":{"NEW_CLIENT":3,"returning_client":5}})");
    // Of the eleven hours the 0 and the -3 are dropped, and the limit of eight then removes 08:00,
    // which has the smallest count left. The rest run from largest to smallest.
    const QList<BarRowData> hours = figures::distribution(stats, u"timeSlotDistribution"_s, [](const QString& k) { return k; },
                                                          ChartColor::blue, 8).value();
    QCOMPARE(labels(hours), (QStringList{u"09:00"_s, u"15:00"_s, u"14:00"_s, u"13:00"_s, u"12:00"_s, u"11:00"_s, u"10:00"_s, u"16:00"_s}));
    QCOMPARE(hours.first().fraction, 1.0);
    // Each row carries the largest count of the list, not its own, so that the bars share one
    // scale: the last row shows 2 against a maximum of 9.
    QCOMPARE(hours.last().maximum, 9);
    const QList<BarRowData> states = figures::requestStates(stats).value();
    // The states keep their own fixed order, whatever their counts (4, 1, 2, 1, 3), and the one at
    // 0 is left out.
    QCOMPARE(labels(states), (QStringList{u"Approved"_s, u"Created"_s, u"Needs edit"_s, u"Needs reschedule"_s, u"Not approved"_s}));
    QCOMPARE(states.at(3).color, ChartColor::purple);
    QCOMPARE(states.at(4).color, ChartColor::red);
    const QList<RankRow> top = figures::topClients(stats);
    // Twelve companies are cut to ten in the order they were sent: B stays second although C has
    // more visits.
    QCOMPARE(top.size(), 10);
    QCOMPARE(top.at(1).company, u"B"_s);
    // A missing number of visits reads as a known 0. The fallback of -1 would reveal an unknown
    // one.
    QCOMPARE(top.at(1).visits.value_or(-1), qint64(0));
    QCOMPARE(top.last().place, 10);
    // Sorted by count, 5 before 3. keyWords() replaces the underscore but does not add capitals,
    // so a lower-case key stays in lower case.
    QCOMPARE(labels(figures::distribution(stats, u"clientsByRelationship"_s, dashboard_format::keyWords, ChartColor::blue, 6).value()),
             (QStringList{u"returning client"_s, u"New Client"_s}));
    // A key without a known label is shown as it came, so a new vertical on the backend still gets
    // a readable row.
    QCOMPARE(figures::verticalLabel(u"NO_SUCH_VERTICAL"_s), u"NO_SUCH_VERTICAL"_s);
}

void TstDashboardFigures::costAndSpace()
{
    const QJsonObject stats = json(R"({"costs":{"totalCents":250000,"itensTotais":6,"itensSemPreco":2,"itensComParceiro":1,
          "diasParaCotar":2.5,"diasParaEnviar":null,
          "porFormato":{"EVENT":{"mediaCents":900000,"eventos":2},"ORVO_VISIT":{"mediaCents":50000,"eventos":3},"HACKATHON":{"mediaCents":0},
            "A":{"mediaCents":10},"B":{"mediaCents":20},"C":{"mediaCents":30},"D":5}},
        "roomOccupancy":{"porSala":{"BOARD_ROOM":{"taxa":130,"minutos":600},"LAB":{"taxa":0,"minutos":0},"MAIN_HALL":{"taxa":25.5,"minutos":90}}}})");
    const QList<BarRowData> costs = figures::costPerFormat(stats, en).value();
    // Ordered by average cost from high to low. HACKATHON with 0 and D, which is not an object,
    // get no row.
    QCOMPARE(labels(costs), (QStringList{u"Event at Orvo"_s, u"Orvo Visit"_s, u"C"_s, u"B"_s, u"A"_s}));
    QCOMPARE(costs.first().valueText, u"R$ 9.0k ·2"_s);
    QCOMPARE(costs.at(1).valueText, u"R$ 500 ·3"_s);
    const QList<LabelValue> cycle = figures::budgetCycle(stats, en);
    QCOMPARE(cycle.size(), 6);
    QCOMPARE(cycle.at(0).value, u"R$ 2.5k"_s);
    QCOMPARE(cycle.at(1).value, u"2.5 d"_s);
    // The null for the days to send reads as a dash and keeps its place in the list, so the rows
    // after it do not shift.
    QCOMPARE(cycle.at(2).value, u"—"_s);
    QCOMPARE(cycle.at(4).value, u"2 / 6"_s);
    const QList<BarRowData> rooms = figures::roomUsage(stats);
    // Ordered by occupancy rate: 130, 25.5, 0. The room at 0 stays in the list, unlike a zero in
    // the distributions.
    QCOMPARE(labels(rooms), (QStringList{u"Board Room"_s, u"Main Hall"_s, u"Lab"_s}));
    // A rate of 130 fills the bar and does not run past its end.
    QCOMPARE(rooms.first().fraction, 1.0);
    QCOMPARE(rooms.first().valueText, u"10h"_s);
    QCOMPARE(rooms.at(1).valueText, u"2h"_s);  // 1.5 h rounds away from zero
}

void TstDashboardFigures::fitBlock()
{
    // No reply and no failure is an empty block; an error is reported only when the second
    // argument says that the load failed.
    QCOMPARE(figures::fitBlock(std::nullopt, false, en).state, figures::BlockState::empty);
    // The failure flag wins even when figures are at hand, so old numbers are not shown as if they
    // were current.
    QCOMPARE(figures::fitBlock(json(R"({"count":3})"), true, en).state, figures::BlockState::failed);
    // A count of 0 is empty even with verdicts.
    QCOMPARE(figures::fitBlock(json(R"({"count":0,"byVerdict":{"RACE":4}})"), false, en).state, figures::BlockState::empty);
    const figures::FitBlock block = figures::fitBlock(
        json(R"({"count":10,"averageScore":17.5,"readyToRace":4,"byVerdict":{"NOT_READY":3,"RACE":7},
                 "averageByDimension":{"problem":4,"sponsorship":3,"ambiguity":2.99}})"), false, en);
    QCOMPARE(block.state, figures::BlockState::shown);
    QCOMPARE(block.tiles.at(0).value, u"17.5"_s);
    QCOMPARE(block.tiles.at(3).value, u"3"_s);
    QCOMPARE(block.tiles.at(3).accent, ChartColor::red);
    // All five dimensions are listed although the reply names three, in an order the reply does
    // not decide.
    QCOMPARE(block.dimensions.size(), 5);
    QCOMPARE(block.dimensions.at(0).color, ChartColor::green);
    QCOMPARE(block.dimensions.at(1).color, ChartColor::orange);
    // Green covers 4, orange 3, and 2.99 is already red: the score is compared as it is, without
    // rounding it to 3 first.
    QCOMPARE(block.dimensions.at(2).color, ChartColor::red);
    QCOMPARE(block.dimensions.at(3).valueText, u"0"_s);  // missing: a red sliver and 0
    QCOMPARE(block.dimensions.at(3).color, ChartColor::red);
    QCOMPARE(block.verdicts->size(), 4);
    // A verdict that the reply does not mention keeps its row with 0, so the four rows stay in
    // place.
    QCOMPARE(block.verdicts->at(1).value, 0);
    QCOMPARE(block.verdicts->at(3).color, ChartColor::yellow);
    // The bar is a share of all clients assessed, 7 of 10, and not of the largest verdict, which
    // would fill it.
    QCOMPARE(block.verdicts->at(2).fraction, 0.7);
    const QList<LabelValue> conversion =
        figures::fitConversion(json(R"({"fitConversion":{"avaliadas":4,"agendadas":1,"aprovadas":1,"scoreMedioAprovado":18.25}})"), en);
    QCOMPARE(conversion.at(0).value, u"1 / 4 · 25%"_s);
    // 18.25 lies exactly halfway and rounds away from zero to 18.3.
    QCOMPARE(conversion.at(2).value, u"18.3 / 25"_s);
    QCOMPARE(conversion.at(3).value, u"—"_s);
}

void TstDashboardFigures::supportBlock()
{
    // The total decides: at 0 the block is empty even though a category claims three tickets.
    QCOMPARE(figures::supportBlock(json(R"({"total":0,"porCategoria":{"BUG":3}})"), false, en).state, figures::BlockState::empty);
    const figures::SupportBlock block = figures::supportBlock(
        json(R"({"total":9,"esperandoSuporte":0,"semResposta":3,"resolvidos":4,"horasAtePrimeiraResposta":0.5,
                 "porCategoria":{"BUG":2,"QUESTION":5,"OTHER":0},"porPrioridade":{"LOW":1,"WHATEVER":2,"URGENT":3}})"), false, en);
    QCOMPARE(block.tiles.at(0).hint, u"4 resolved"_s);
    QCOMPARE(block.tiles.at(1).accent, ChartColor::green);  // nobody waiting: default accent, but the hint shows
    QCOMPARE(block.tiles.at(1).hint, u"3 never answered"_s);
    QCOMPARE(block.tiles.at(2).value, u"30m"_s);
    // The second time is missing from the reply and reads as a dash, next to the half hour that is
    // shown as 30m.
    QCOMPARE(block.tiles.at(3).value, u"—"_s);
    // The larger count comes first, and the category at 0 is dropped.
    QCOMPARE(labels(block.categories.value()), (QStringList{u"Question"_s, u"Bug"_s}));
    // Priorities are ordered by count as well, 3, 2, 1, not by urgency. The unknown key keeps its
    // own text and takes the same green as Low.
    QCOMPARE(labels(block.priorities.value()), (QStringList{u"Urgent"_s, u"WHATEVER"_s, u"Low"_s}));
    QCOMPARE(block.priorities->at(0).color, ChartColor::red);
    QCOMPARE(block.priorities->at(1).color, ChartColor::green);
    QCOMPARE(block.priorities->at(2).color, ChartColor::green);
}

// The counts of the column headings put where each place reads one. A count is a number truncated
// towards zero (a fraction shows as its whole part, a text as 0) read as the number it is, however
// large: 1e12, 2^63 and 1e308 show shortened ("1.0T", "9223Q", "1.0e+308") wherever a count
// shows, a chart holds them as they are (its labels shorten as they are drawn) and a block shows
// (a hundred million and more once read "—", a chart "could not be read" and a block failed,
// though the reply had loaded); a share of two such counts is still a share ("100%"). A negative
// count reads as unknown ("—") and draws no bar. Money reads the same way: an amount of any size
// is shortened, a text cannot be drawn.
void TstDashboardFigures::countsFromOutside_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QStringList>("shown");  // for 1e12, 2^63, 1e308, -1, 2.5, "12", 100,000,000
    // Turns a name into the index stored in the table. The search has no other end than a match,
    // so the name must be one from kCountPlaces.
    auto each = [&](const char* name, const QStringList& shown) {
        int place = 0;
        while (QByteArray(kCountPlaces[place].name) != name)
            ++place;
        QTest::newRow(name) << place << shown;
    };
    // `shown` with each huge count in the place of "#", shortened.
    auto add = [&](const char* name, const QString& shown, const QString& negative) {
        const auto with = [&](const QString& figure) { return QString(shown).replace(u'#', figure); };
        // These seven results must stay in the order of the values that countsFromOutside() tries,
        // since the two lists are matched by position only.
        each(name, {with(u"1.0T"_s), with(u"9223Q"_s), with(u"1.0e+308"_s), negative, kAsTwo, kAsZero, with(u"100M"_s)});
    };
    // The approval share reads 100% for each huge value because both of its counts are the same
    // number. The fixed 12.5, 88% and 2.5 must come out unchanged beside them.
    add("figure tiles", u"#|# rooms; #|; #|; #|# new; 100%|# of #; 12.5|88% of # came; #|# setup; 2.5|# waiting; #|# rescheduled"_s,
        u"—|— rooms; —|; —|; —|— new; —|— of —; 12.5|88% of — came; —|— setup; 2.5|— waiting; —|— rescheduled"_s);
    // What a chart holds, as the numbers they are.
    const QString raw = u"100000000"_s;
    // The tops are whole steps: two of 5e18 give 1e19 over 2^63. The -1 is held as sent, and with
    // nothing above zero the axis falls back to a top of 1.
    each("trend", {u"1e+12 to 1e+12"_s, u"9.22337203685e+18 to 1e+19"_s, u"1e+308 to 1e+308"_s, u"-1 to 1"_s, kAsTwo, kAsZero,
                   raw + u" to "_s + raw});
    // Next to 1e12 a count of 2 rounds to 0% but stays an entry. For -1 the unknown kind is left
    // out and the other two share the ring at 50% each, whereas the simple dashboard draws no ring
    // in that case.
    each("activity ring", {u"1e+12 100%, 2 0%, 2 0%"_s, u"9.22337e+18 100%, 2 0%, 2 0%"_s, u"1e+308 100%, 2 0%, 2 0%"_s,
                           u"2 50%, 2 50%"_s, kAsTwo, kAsZero, u"1e+08 100%, 2 0%, 2 0%"_s});
    // The tops are the largest bar times 1.25. For -1 the bar becomes 0 and the scale follows the
    // 2 events, giving 2.5.
    each("space usage", {u"1e+12 to 1.25e+12"_s, u"9.22337203685e+18 to 1.15292150461e+19"_s, u"1e+308 to 1.25e+308"_s, u"0 to 2.5"_s,
                         kAsTwo, kAsZero, raw + u" to 125000000"_s});
    // A negative count loses its row here and in the next distribution, while the ranking after
    // them keeps the company and shows a dash.
    add("request states", u"Approved #, Created 2"_s, u"Created 2"_s);
    add("busiest hours", u"09:00 #, 10:00 2"_s, u"10:00 2"_s);
    add("most frequent", u"A #"_s, u"A —"_s);
    add("events per format", u"Event at Orvo R$ 9.0k ·#"_s, u"Event at Orvo R$ 9.0k ·—"_s);
    // The dashes stand for costs fields the template does not send; the last row starts with 0
    // because its own count is missing too.
    add("budget items", u"R$ 2.5k | — | — | — | 2 / # | 0 / #"_s, u"R$ 2.5k | — | — | — | 2 / — | 0 / —"_s);
    // Minutes shown as hours.
    each("room hours", {u"Lab 17Bh"_s, u"Lab 154Qh"_s, u"Lab 1.7e+306h"_s, u"Lab —"_s, kAsTwo, kAsZero, u"Lab 1.7Mh"_s});
    // One of a huge number is a share that rounds to 0%. One of an unknown number has no share, so
    // the percentage turns into a dash as well.
    add("fit conversion", u"1 / # · 0%"_s, u"1 / — · —"_s);
    add("clients assessed", u"shown #"_s, u"shown —"_s);
    add("fit tiles", u"#|20+; #|"_s, u"—|20+; —|"_s);
    // Verdict rows are fixed, so a negative count keeps its row and reads as a dash instead of
    // vanishing.
    add("verdicts", u"Time to race #"_s, u"Time to race —"_s);
    add("tickets", u"shown #|1 resolved"_s, u"shown —|1 resolved"_s);
    // An unknown number of unanswered tickets drops both the hint and the red accent, as a warning
    // needs a count that is known.
    add("ticket tiles", u"9|# resolved; #|# never answered (red)"_s, u"9|— resolved; —|"_s);
    add("ticket categories", u"Bug #, Question 2"_s, u"Question 2"_s);
    // Money: cents of any size are an amount, shortened (1e12 cents are ten billion reais), a
    // fraction of a cent is cut off, a negative average draws no bar; a text cannot be drawn. A
    // negative total reads "—" like every figure no backend can mean.
    each("cost per format", {u"Event at Orvo R$ 10B ·1"_s, u"Event at Orvo R$ 92Q ·1"_s, u"Event at Orvo R$ 1.0e+306 ·1"_s, u"empty"_s,
                             u"Event at Orvo R$ 0 ·1"_s, u"unreadable"_s, u"Event at Orvo R$ 1.0M ·1"_s});
    // Unlike the bars above, a text in the total reads as a dash, because a single row has no
    // unreadable state. 2.5 cents are cut to 2, which is R$ 0.
    each("budget total", {u"R$ 10B"_s, u"R$ 92Q"_s, u"R$ 1.0e+306"_s, u"—"_s, u"R$ 0"_s, u"—"_s, u"R$ 1.0M"_s});
}

void TstDashboardFigures::countsFromOutside()
{
    QFETCH(int, place);
    QFETCH(QStringList, shown);
    const CountPlace& p = kCountPlaces[place];
    QStringList got;
    // The order has to match the columns of the table. 2^63 is written out in full: it is too
    // large for a 64-bit integer and is therefore read as a double. The 12 is in quotes, so it
    // arrives as a text.
    for (const char* value : {"1e12", "9223372036854775808", "1e308", "-1", "2.5", R"("12")", "100000000"}) {
        const QByteArray reply = QByteArray(p.reply).replace('@', value);
        const QJsonObject object = QJsonDocument::fromJson(reply).object();
        // A template that no longer parses after the replacement fails here, with its text, and
        // not later as a puzzling difference.
        QVERIFY2(!object.isEmpty(), reply.constData());
        got << p.show(object);
    }
    // A fraction shows what its whole part shows, a text what 0 shows.
    const auto as = [&](const char* value) {
        return p.show(QJsonDocument::fromJson(QByteArray(p.reply).replace('@', value)).object());
    };
    // Column 4 holds the result for 2.5 and column 5 the one for the text. Only placeholders are
    // replaced, so places with a result of their own, such as the money rows, keep it.
    for (const auto& [column, value] : {std::pair{4, "2"}, std::pair{5, "0"}})
        if (shown.at(column) == (column == 4 ? kAsTwo : kAsZero)) shown[column] = as(value);
    // All seven results are compared at once, after the placeholders have been filled in.
    QCOMPARE(got, shown);
}

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included below
// it; without that the test would not link.
ORVO_TEST_GUILESS_MAIN(TstDashboardFigures)
#include "tst_dashboard_figures.moc"
