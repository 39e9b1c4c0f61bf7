/*
 * Draws the simple dashboard from its own copy of the figures: the constructor builds the tiles
 * and two chart cards once, and resizeEvent() places them by hand, as the panel has no layout.
 * Nothing updates the contents later, so new figures, language or theme need a new panel.
 */
#include "dashboard/ui/simple_panel.h"

#include "core/l10n/l10n.h"
#include "dashboard/simple_figures.h"
#include "dashboard/ui/chart_views.h"
#include "dashboard/ui/dashboard_blocks.h"

#include <QHBoxLayout>
#include <QResizeEvent>

#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;

SimplePanel::SimplePanel(const DashboardStats& stats, QWidget* parent) : QWidget(parent), stats_(stats)
{
    setObjectName(u"simplePanel"_s);
    QList<QWidget*> tiles;
    for (const TileData& t : simple_figures::tiles(stats_))
        tiles.append(new StatTile(t));
    tiles_ = new ResponsiveCardGrid({150, 12, 4, {}, true}, tiles, this);
    const QString nothing = orvo::tr(u"Nothing in this range."_s);

    // Three outcomes: no value means the data could not be read, an empty chart means there is
    // nothing to show, and anything else is drawn. The legend is added only in the last case. The
    // donut below follows the same split.
    const std::optional<XYChartData> trend = simple_figures::trend(stats_);
    const bool drawn = trend && !trend->isEmpty();
    trend_ = new ChartCard(orvo::tr(u"Over time"_s), orvo::tr(u"Requests and how many were approved."_s), u"show_chart"_s, 200,
                           !trend  ? static_cast<QWidget*>(ChartEmpty::unreadable())
                           : drawn ? static_cast<QWidget*>(new XYChartView(*trend))
                                   : new ChartEmpty(nothing),
                           drawn ? new ColorLegend(simple_figures::trendLegend(), false) : nullptr, this);
    trend_->setObjectName(u"simpleTrend"_s);

    const std::optional<DonutData> donut = simple_figures::donut(stats_);
    QWidget* donutBody;
    if (!donut) {
        donutBody = ChartEmpty::unreadable();
    } else if (donut->isEmpty()) {
        donutBody = new ChartEmpty(nothing);
    } else {
        donutBody = new QWidget;
        auto* h = new QHBoxLayout(donutBody);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(8);
        h->addWidget(new DonutChartView(*donut, 24, 130, 0.44), 4);
        auto* legend = new DonutLegend(*donut, DonutLegend::Style::shares);
        legend->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        h->addWidget(legend, 3);
    }
    donut_ = new ChartCard(orvo::tr(u"What happens at Orvo"_s), orvo::tr(u"Visits, events and room bookings."_s), u"donut_large"_s, 200,
                           donutBody, nullptr, this);
    donut_->setObjectName(u"simpleDonut"_s);
    setMinimumHeight(400);
}

// Places the tiles first, because their height decides where the charts start and how much room is
// left.
void SimplePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    // Set before asking for the height, which depends on the columns: up to 4 from 660 wide, 2
    // from 340, otherwise 1.
    tiles_->setMaxColumns(w >= 660 ? 4 : w >= 340 ? 2 : 1);
    const int tilesHeight = tiles_->heightForWidth(w);
    tiles_->setGeometry(0, 0, w, tilesHeight);
    const int top = tilesHeight + 16;
    const int free = std::max(0, height() - top);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QRect trendRect, donutRect;
    if (w >= 900) {
        // At width 1000 the trend gets 984 * 3 / 5 = 590 and the donut starts at 606 with the
        // remaining 394, so rounding never leaves a gap at the edge.
        const int trendWidth = (w - 16) * 3 / 5;
        trendRect = QRect(0, top, trendWidth, free);
        donutRect = QRect(trendWidth + 16, top, w - trendWidth - 16, free);
        if (rtl) {
            // QRect's right edge is x + width - 1, hence w - 1. Moving the rectangles swaps the
            // sides but keeps the sizes and the gap of 16.
            trendRect.moveRight(w - 1);
            donutRect.moveLeft(0);
        }
    } else {
        // With 600 free the trend gets 350 and the donut 234. With nothing free both heights turn
        // negative, which the clamp below turns into a body height of 0.
        const int trendHeight = (free - 16) * 3 / 5;
        trendRect = QRect(0, top, w, trendHeight);
        donutRect = QRect(0, top + trendHeight + 16, w, free - trendHeight - 16);
    }
    for (auto [card, r] : {std::pair{trend_, trendRect}, std::pair{donut_, donutRect}}) {
        card->setBodyHeight(std::clamp(r.height() - 92, 0, 900));
        card->setGeometry(r);
    }
}

}  // namespace orvo
