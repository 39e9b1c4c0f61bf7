/*
 * Paints the dashboards' charts, legends and value rows with QPainter, each widget from a copy of
 * the data taken in its constructor. Layout is worked out on demand from the current size, font
 * and layout direction by small geometry methods such as pointAt and trackAt, so nothing needs
 * recomputing after a resize. The line and bar chart and the donut also track the pointer: a mouse
 * move stores the hovered index and asks for a repaint, and the paint event then draws the tooltip
 * last, over the chart. Right-to-left layouts are mirrored by hand in the coordinates.
 */
#include "dashboard/ui/chart_views.h"

#include "core/l10n/local_format.h"
#include "core/l10n/short_figures.h"
#include "dashboard/dashboard_format.h"
#include "dashboard/ui/dashboard_blocks.h"
#include "ui/responsive_helper.h"
#include "ui/style.h"
#include "ui/text_fit.h"

#include <QEvent>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

QColor tooltipGround()
{
    const ThemeTokens& t = ShellStyle::tokens();
    return t.dark ? t.dashboardCardBorder : t.inverseSurface;
}

QColor gridColor()
{
    return ShellStyle::withAlpha(ShellStyle::tokens().onSurface, 0.06);
}

QString valueText(double v)
{
    // An infinite value equals its own trunc(), so without this early return it could reach the
    // cast to qint64 below, which is undefined for it.
    if (!std::isfinite(v))
        return LocalFormat::locale().toString(v, 'g', 3);
    if (const std::optional<QString> shorter = LocalFormat::shortened(v, LocalFormat::locale()))
        return *shorter;
    // Whole values are written without decimals and others with one, so 12 stays 12 and 12.34
    // becomes 12.3 with the locale's decimal sign.
    return v == std::trunc(v) ? LocalFormat::number(qint64(v)) : LocalFormat::locale().toString(v, 'f', 1);
}

// A tooltip box of lines near `anchor`, kept inside `bounds`.
void paintTip(QPainter& p, const QWidget* w, const QPointF& anchor, const QStringList& lines, const QList<QColor>& dots,
              const QRectF& bounds)
{
    // The font, pen and brush changed below go back to the caller's settings at restore().
    p.save();
    p.setFont(ShellStyle::font(w, TypeSize::caption, QFont::DemiBold));
    const QFontMetrics fm = p.fontMetrics();
    int textWidth = 0;
    for (const QString& l : lines)
        textWidth = std::max(textWidth, fm.horizontalAdvance(l));
    const double lineH = fm.height() + 2;
    // The 20 is 10 units of padding on each side, and the 12 is the dots' column, which is added
    // when dots are given. With a widest text of 80, dots, and two lines of 16, the box is 112 by
    // 44.
    const QSizeF size(textWidth + 20 + (dots.isEmpty() ? 0 : 12), lines.size() * lineH + 12);
    // The box starts above and to the right of the anchor and is then moved, keeping its size. The
    // left check comes after the right one and so has the last word: a box wider than the bounds
    // keeps the start of its text visible. With bounds 300 wide, an anchor at 280 and a box of
    // 100, the box would end at 390, so it flips to 170 .. 270.
    QRectF box(anchor.x() + 10, anchor.y() - size.height() - 6, size.width(), size.height());
    if (box.right() > bounds.right())
        box.moveRight(anchor.x() - 10);
    if (box.left() < bounds.left())
        box.moveLeft(bounds.left());
    if (box.top() < bounds.top())
        box.moveTop(std::min(bounds.bottom() - box.height(), anchor.y() + 10));
    p.setPen(Qt::NoPen);
    p.setBrush(tooltipGround());
    p.drawRoundedRect(box, 8, 8);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        double x = box.left() + 10;
        const double y = box.top() + 6 + i * lineH;
        // Dots are paired with lines by index. A line without a valid dot is still indented by the
        // same 12 units when the list holds dots at all, so the texts stay in one column.
        if (i < dots.size() && dots.at(i).isValid()) {
            p.setBrush(dots.at(i));
            p.drawEllipse(QPointF(x + 4, y + lineH / 2), 4, 4);
            x += 12;
        } else if (!dots.isEmpty()) {
            x += 12;
        }
        p.setPen(ShellStyle::tokens().onInverseSurface);
        TextFit::draw(p, QRectF(x, y, box.right() - x - 8, lineH), Qt::AlignVCenter | Qt::AlignLeft, lines.at(i));
        // Without this the next line's dot would be outlined in the text colour.
        p.setPen(Qt::NoPen);
    }
    p.restore();
}

}  // namespace

// ---- lines and bar groups ----------------------------------------------------------------------------

XYChartView::XYChartView(const XYChartData& data, QWidget* parent) : QWidget(parent), data_(data)
{
    setObjectName(data_.kind == XYChartData::Kind::lines ? u"lineChart"_s : u"barGroupChart"_s);
    // Without tracking, Qt sends move events only while a mouse button is held, and pointing alone
    // would show no tooltip.
    setMouseTracking(true);
    // The labels are shortened in the widget's own copy, so the painted text and data() agree,
    // while the caller's value stays as it was.
    for (QString& label : data_.xLabels)
        label = label.left(24);
}

ChartFrame XYChartView::frame() const
{
    // The frame is left to right even in a right-to-left layout; callers mirror x themselves. With
    // a size of 400 by 200 and the default label sizes, the plot starts at (34, 8), is 358 wide
    // and 174 high, and ends at y 182.
    ChartFrame f;
    // The value labels' column is as wide as its widest label ("2,000,000,000" was cut to "0000").
    const QFontMetrics metrics(ShellStyle::font(this, TypeSize::caption));
    // The column starts from ChartFrame's default width and only grows, so short labels don't
    // narrow it. The widths must be measured with the same font and valueText() that paintAxes
    // uses.
    for (const double v : chart_data::gridValues(data_.axisStep, data_.axisMax))
        f.axisWidth = std::max(f.axisWidth, metrics.horizontalAdvance(valueText(v)) + 2);
    // The plot leaves half a line of room above the top value label.
    f.plot = QRectF(f.axisWidth + 6, 8, std::max(0, width() - f.axisWidth - 6 - 8), std::max(0, height() - f.labelHeight - 8));
    return f;
}

double XYChartView::xAt(int index) const
{
    const QRectF plot = frame().plot;
    // Bar groups sit in the middle of equal slots, while lines run from edge to edge of the plot.
    // In a plot 358 wide starting at 34, two groups are centred at 123.5 and 302.5, but two line
    // points lie at 34 and 392. A lone line point goes to the centre, which also avoids dividing
    // by n - 1 = 0.
    const qsizetype n = data_.xLabels.size();
    double x;
    if (data_.kind == XYChartData::Kind::barGroups)
        x = plot.left() + (index + 0.5) * plot.width() / std::max<qsizetype>(1, n);
    else
        x = n <= 1 ? plot.center().x() : plot.left() + index * plot.width() / double(n - 1);
    // The mirroring is around the whole widget, not the plot, which leaves the value labels'
    // column on the right.
    return layoutDirection() == Qt::RightToLeft ? width() - x : x;
}

QPointF XYChartView::pointAt(int index, double value) const
{
    const QRectF plot = frame().plot;
    // An axis maximum of zero or less is replaced by 1, so the division below stays valid and zero
    // values rest on the axis. Values outside the axis are held to the plot's edges. With a
    // maximum of 200 and a plot 174 high, the value 50 lands 43.5 above the bottom.
    const double top = data_.axisMax > 0 ? data_.axisMax : 1;
    return {xAt(index), plot.bottom() - std::clamp(value / top, 0.0, 1.0) * plot.height()};
}

QRectF XYChartView::barAt(int index, int series) const
{
    const qsizetype count = data_.series.size();
    constexpr double barWidth = 8, gap = 3;
    // Bars have a fixed width whatever the size of the plot. Two series make a group of 19, so the
    // bars start 9.5 left and 1.5 right of the position's centre. Right to left, the first series
    // takes the rightmost place instead.
    const double groupWidth = count * barWidth + (count - 1) * gap;
    // A series shorter than the label list gives 0 here, which makes a bar of no height.
    const double value = data_.series.at(series).values.value(index);
    const QPointF top = pointAt(index, value);
    double left = xAt(index) - groupWidth / 2 + series * (barWidth + gap);
    if (layoutDirection() == Qt::RightToLeft)
        left = xAt(index) + groupWidth / 2 - (series + 1) * barWidth - series * gap;
    return QRectF(left, top.y(), barWidth, frame().plot.bottom() - top.y());
}

void XYChartView::paintAxes(QPainter& p, const ChartFrame& f) const
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    p.setFont(ShellStyle::font(this, TypeSize::caption));
    const QColor muted = dashboard_look::secondaryText();
    for (const double v : chart_data::gridValues(data_.axisStep, data_.axisMax)) {
        // Only the y is used, so index 0 serves even when there are no positions.
        const double y = pointAt(0, v).y();
        p.setPen(QPen(gridColor(), 1));
        // Rounding and then adding a half puts the one-unit line in the middle of a pixel row;
        // antialiasing would otherwise smear it over two rows.
        p.drawLine(QPointF(rtl ? width() - f.plot.right() : f.plot.left(), std::round(y) + 0.5),
                   QPointF(rtl ? width() - f.plot.left() : f.plot.right(), std::round(y) + 0.5));
        p.setPen(muted);
        QRectF label(0, y - 8, f.axisWidth, 16);
        if (rtl)
            label.moveRight(width());
        // AlignAbsolute stops Qt from swapping left and right by layout direction, since the side
        // has already been chosen here.
        p.drawText(label, Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignLeft : Qt::AlignRight), valueText(v));
    }
    p.setPen(muted);
    const QFontMetrics fm = p.fontMetrics();
    for (qsizetype i = 0; i < data_.xLabels.size(); ++i) {
        const QString& text = data_.xLabels.at(i);
        // An empty label still holds its position on the axis, so the points and bars keep their
        // spacing.
        if (text.isEmpty())
            continue;
        const double x = xAt(int(i));
        const double w = fm.horizontalAdvance(text) + 4;
        TextFit::draw(p, QRectF(x - w / 2, f.plot.bottom() + 2, w, f.labelHeight - 2), Qt::AlignCenter, text);
    }
}

void XYChartView::paintLines(QPainter& p, const ChartFrame& f) const
{
    const qsizetype n = data_.xLabels.size();
    for (const SeriesData& s : data_.series) {
        QList<QPointF> pts;
        for (qsizetype i = 0; i < n; ++i)
            pts.append(pointAt(int(i), s.values.value(i)));
        if (pts.isEmpty())
            continue;
        // Each segment is a cubic curve whose control points follow the neighbouring points. At an
        // inner point the incoming and outgoing control points are offset by the same vector, so
        // the segments join without a corner. For points at x 0, 10 and 20 with k = 0.2, the first
        // segment's controls are at 2 and 6, and the second's begins at 14. With k = 0 the
        // segments are straight.
        QPainterPath line(pts.first());
        const double k = data_.smoothness;
        for (qsizetype i = 0; i + 1 < pts.size(); ++i) {
            // At either end of the line the missing neighbour is replaced by the end point itself.
            const QPointF prev = pts.at(std::max<qsizetype>(0, i - 1));
            const QPointF next2 = pts.at(std::min(pts.size() - 1, i + 2));
            QPointF c1 = pts.at(i) + (pts.at(i + 1) - prev) * k;
            QPointF c2 = pts.at(i + 1) - (next2 - pts.at(i)) * k;
            // The curve stays between the axis and the top of the plot.
            c1.setY(std::clamp(c1.y(), f.plot.top(), f.plot.bottom()));
            // A cubic curve stays within the hull of its end and control points, and pointAt has
            // already held the end points to the plot, so clamping the controls is enough.
            c2.setY(std::clamp(c2.y(), f.plot.top(), f.plot.bottom()));
            line.cubicTo(c1, c2, pts.at(i + 1));
        }
        const QColor c = dashboard_look::color(s.color);
        if (s.fillOpacityTop > 0) {
            // The area is a copy of the curve closed down to the axis. It is filled before the
            // line is stroked, so the line stays fully visible on top of it.
            QPainterPath area = line;
            area.lineTo(pts.last().x(), f.plot.bottom());
            area.lineTo(pts.first().x(), f.plot.bottom());
            area.closeSubpath();
            // The gradient spans the plot rather than the curve's own height, so series with the
            // same opacities are equally strong at equal heights.
            QLinearGradient g(0, f.plot.top(), 0, f.plot.bottom());
            g.setColorAt(0, ShellStyle::withAlpha(c, s.fillOpacityTop));
            g.setColorAt(1, ShellStyle::withAlpha(c, s.fillOpacityBottom));
            p.fillPath(area, g);
        }
        p.setPen(QPen(c, s.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // A path of one point has no segment to stroke. Drawing the point with the round cap gives
        // a dot as wide as the line.
        if (pts.size() == 1)
            p.drawPoint(pts.first());
        else
            p.drawPath(line);
    }
}

void XYChartView::paintBars(QPainter& p, const ChartFrame&) const
{
    p.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < data_.xLabels.size(); ++i) {
        for (qsizetype s = 0; s < data_.series.size(); ++s) {
            const QRectF bar = barAt(int(i), int(s));
            if (bar.height() <= 0)
                continue;
            QPainterPath path;
            // The top corners are rounded and the bottom ones stay square on the axis. The radius
            // shrinks with very low bars: one 2 high gets a radius of 2, so its curve doesn't
            // reach below the axis.
            const double r = std::min(3.0, bar.height());
            path.moveTo(bar.left(), bar.bottom());
            path.lineTo(bar.left(), bar.top() + r);
            path.quadTo(bar.left(), bar.top(), bar.left() + r, bar.top());
            path.lineTo(bar.right() - r, bar.top());
            path.quadTo(bar.right(), bar.top(), bar.right(), bar.top() + r);
            path.lineTo(bar.right(), bar.bottom());
            path.closeSubpath();
            p.fillPath(path, dashboard_look::color(data_.series.at(s).color));
        }
    }
}

void XYChartView::paintTooltip(QPainter& p, const ChartFrame& f) const
{
    // An index of -1 means that the pointer is not on the chart.
    if (hovered_ < 0 || hovered_ >= data_.xLabels.size())
        return;
    const double x = xAt(hovered_);
    p.setPen(QPen(gridColor(), 1));
    p.drawLine(QPointF(x, f.plot.top()), QPointF(x, f.plot.bottom()));
    QStringList lines;
    QList<QColor> dots;
    // The tooltip is anchored at the highest of the series' points, which is the smallest y, as y
    // grows downwards.
    double topY = f.plot.bottom();
    for (const SeriesData& s : data_.series) {
        lines.append(s.label + u": "_s + valueText(s.values.value(hovered_)));
        dots.append(dashboard_look::color(s.color));
        topY = std::min(topY, pointAt(hovered_, s.values.value(hovered_)).y());
    }
    paintTip(p, this, QPointF(x, topY), lines, dots, QRectF(rect()));
}

void XYChartView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(rect());
    // The frame is worked out once and handed to the painting steps. The axes come first, to lie
    // under the data, and the tooltip last, to cover it.
    const ChartFrame f = frame();
    paintAxes(p, f);
    if (data_.kind == XYChartData::Kind::lines)
        paintLines(p, f);
    else
        paintBars(p, f);
    paintTooltip(p, f);
}

void XYChartView::mouseMoveEvent(QMouseEvent* event)
{
    // The nearest position is chosen by horizontal distance alone, so pointing anywhere in the
    // widget picks one, whatever the height. Measuring through xAt keeps this right in mirrored
    // layouts. Without positions the result stays -1.
    int nearest = -1;
    double best = 1e9;
    for (qsizetype i = 0; i < data_.xLabels.size(); ++i) {
        const double d = std::abs(xAt(int(i)) - event->position().x());
        if (d < best) {
            best = d;
            nearest = int(i);
        }
    }
    if (nearest != hovered_) {
        hovered_ = nearest;
        update();
    }
}

void XYChartView::leaveEvent(QEvent*)
{
    hovered_ = -1;
    update();
}

// ---- donut ---------------------------------------------------------------------------------------------

DonutChartView::DonutChartView(const DonutData& data, double minRadius, double maxRadius, double holeRatio, QWidget* parent)
    : QWidget(parent), data_(data), minRadius_(minRadius), maxRadius_(maxRadius), holeRatio_(holeRatio)
{
    setObjectName(u"donutChart"_s);
    setMouseTracking(true);
    // The extra 12 matches the margin of 6 per side that outerRadius() takes off. A least radius
    // of 50 asks for 112, and 112 / 2 - 6 is 50 again.
    setMinimumSize(2 * int(minRadius) + 12, 2 * int(minRadius) + 12);
}

double DonutChartView::outerRadius() const
{
    // std::clamp needs minRadius_ to be no greater than maxRadius_. In a widget of 300 by 200 with
    // the range 50 .. 80, the half side less the margin is 94, so the radius is 80.
    return std::clamp(std::min(width(), height()) / 2.0 - 6, minRadius_, maxRadius_);
}

int DonutChartView::sectionAt(const QPointF& point) const
{
    const QPointF c = QRectF(rect()).center();
    const QPointF d = point - c;
    const double r = std::hypot(d.x(), d.y());
    if (r < innerRadius() || r > outerRadius())
        return -1;
    // Angles clockwise from twelve o'clock.
    double angle = std::atan2(d.x(), -d.y()) * 180 / std::numbers::pi;
    if (angle < 0)
        angle += 360;
    double sum = 0;
    for (const DonutEntry& e : data_.entries)
        sum += e.count;
    double start = 0;
    for (qsizetype i = 0; i < data_.entries.size(); ++i) {
        // A ring whose counts sum to zero gives sweeps of zero, so no section matches. With counts
        // of 30 and 10 the sweeps are 270 and 90 degrees, and an angle of 300 finds the second
        // entry. The gaps are not subtracted, so a point in one still belongs to a section.
        const double sweep = sum > 0 ? 360.0 * data_.entries.at(i).count / sum : 0;
        if (angle >= start && angle < start + sweep)
            return int(i);
        start += sweep;
    }
    return -1;
}

void DonutChartView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();
    const double outer = outerRadius();
    const double inner = innerRadius();
    double sum = 0;
    for (const DonutEntry& e : data_.entries)
        sum += e.count;
    // Returning here also keeps the sweep below from dividing by zero.
    if (sum <= 0)
        return;
    const QRectF outerBox(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
    const QRectF innerBox(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner);
    // One entry makes a closed ring that needs no gap. It is drawn as two whole ellipses, and the
    // odd-even fill leaves the inner one empty.
    const bool single = data_.entries.size() == 1;
    // The gap of 3 units between sections, as an angle at the ring's middle.
    const double gap = single ? 0 : 3.0 / ((outer + inner) / 2) * 180 / std::numbers::pi;
    const double mirror = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    double start = 0;  // clockwise from twelve o'clock
    p.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < data_.entries.size(); ++i) {
        const double sweep = 360.0 * data_.entries.at(i).count / sum;
        const double a0 = start + gap / 2;
        // Half the gap is taken off each end of the section, while `start` moves on by the full
        // sweep, so the sections still add up to 360. With radii of 60 and 40 the gap is 3 / 50
        // radians, about 3.4 degrees; a section with a smaller sweep gets a span of zero and
        // covers no area.
        const double span = std::max(0.0, sweep - gap);
        // Qt's angles run anticlockwise from three o'clock.
        const double qtStart = 90 - mirror * a0;
        // A negative span turns clockwise in Qt. Left to right, a section from 0 to 90 degrees
        // becomes a start of 90 and a span of -90, from twelve to three o'clock.
        const double qtSpan = -mirror * span;
        QPainterPath path;
        if (single) {
            path.addEllipse(outerBox);
            path.addEllipse(innerBox);
            path.setFillRule(Qt::OddEvenFill);
        } else {
            // The outline follows the outer arc forwards and the inner arc backwards. arcTo adds
            // the straight edge between the two, and closing the path adds the other one.
            path.arcMoveTo(outerBox, qtStart);
            path.arcTo(outerBox, qtStart, qtSpan);
            path.arcTo(innerBox, qtStart + qtSpan, -qtSpan);
            path.closeSubpath();
        }
        QColor color = dashboard_look::color(data_.entries.at(i).color);
        // While one section is hovered, the others are faded to make it stand out.
        if (hovered_ >= 0 && hovered_ != i)
            color = ShellStyle::withAlpha(color, 0.55);
        p.fillPath(path, color);
        start += sweep;
    }
    if (hovered_ >= 0 && hovered_ < data_.entries.size()) {
        const DonutEntry& e = data_.entries.at(hovered_);
        // The tooltip's place is read from the cursor at paint time, so it follows the pointer
        // only if each move causes a repaint.
        paintTip(p, this, mapFromGlobal(QCursor::pos()).toPointF(),
                 {e.label + u": "_s + dashboard_format::count(e.count) + u" ("_s + LocalFormat::number(e.percent) + u"%)"_s},
                 {dashboard_look::color(e.color)}, QRectF(rect()));
    }
}

void DonutChartView::mouseMoveEvent(QMouseEvent* event)
{
    const int at = sectionAt(event->position());
    // A move within the same section repaints too, because the tooltip follows the pointer. Moves
    // that stay off the ring don't repaint.
    if (at != hovered_ || at >= 0) {
        hovered_ = at;
        update();
    }
}

void DonutChartView::leaveEvent(QEvent*)
{
    hovered_ = -1;
    update();
}

DonutLegend::DonutLegend(const DonutData& data, Style style, QWidget* parent) : QWidget(parent), data_(data), style_(style)
{
    setObjectName(u"donutLegend"_s);
    for (DonutEntry& e : data_.entries)
        e.label = e.label.left(80);
}

// The 44 is the row height that paintEvent uses, and the two must change together. Three entries
// ask for 132.
QSize DonutLegend::sizeHint() const { return {150, int(data_.entries.size()) * 44}; }
QSize DonutLegend::minimumSizeHint() const { return {60, int(data_.entries.size()) * 40}; }

void DonutLegend::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const ThemeTokens& t = ShellStyle::tokens();
    const int rowH = 44;
    // The rows are centred as a block: three rows in a height of 200 start at 34. When they don't
    // fit, the block starts at 0, so the first entries stay visible.
    const double top = std::max(0.0, (height() - rowH * double(data_.entries.size())) / 2);
    const QFont bold = ShellStyle::font(this, TypeSize::body, QFont::Bold);
    const QFont small = ShellStyle::font(this, TypeSize::caption);
    for (qsizetype i = 0; i < data_.entries.size(); ++i) {
        const DonutEntry& e = data_.entries.at(i);
        const double y = top + i * rowH;
        const double dotX = rtl ? width() - 6 : 6;
        p.setPen(Qt::NoPen);
        p.setBrush(dashboard_look::color(e.color));
        // The dot's centre at y + 12 is the middle of the first text line in both styles: 20 high
        // from y + 2 for shares, 24 high from y for counts.
        p.drawEllipse(QPointF(dotX, y + 12), 5, 5);
        QRectF text(18, y, std::max(0, width() - 18), rowH);
        if (rtl)
            text.moveLeft(0);
        const Qt::Alignment align = Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft);
        if (style_ == Style::shares) {
            p.setFont(bold);
            p.setPen(t.onSurface);
            p.drawText(QRectF(text.left(), y + 2, text.width(), 20), align | Qt::AlignVCenter, LocalFormat::number(e.percent) + u"%"_s);
            p.setFont(small);
            p.setPen(dashboard_look::secondaryText());
            TextFit::draw(p, QRectF(text.left(), y + 22, text.width(), 20), align | Qt::AlignVCenter,
                       QFontMetrics(small).elidedText(e.label, Qt::ElideRight, int(text.width())));
        } else {
            p.setFont(bold);
            const QString count = dashboard_format::count(e.count);
            // The count's width is set aside first and the label is shortened to what is left, so
            // a long label can't run into the number.
            const double cw = QFontMetrics(bold).horizontalAdvance(count) + 8;
            p.setPen(t.onSurface);
            p.drawText(QRectF(text.left(), y, text.width(), 24), Qt::AlignAbsolute | (rtl ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, count);
            p.setFont(ShellStyle::font(this, TypeSize::label));
            TextFit::draw(p, QRectF(rtl ? text.left() + cw : text.left(), y, text.width() - cw, 24), align | Qt::AlignVCenter,
                       p.fontMetrics().elidedText(e.label, Qt::ElideRight, int(text.width() - cw)));
        }
    }
}

// ---- bar rows -------------------------------------------------------------------------------------------

BarRowsView::BarRowsView(const QList<BarRowData>& rows, QWidget* parent) : QWidget(parent), rows_(rows)
{
    setObjectName(u"barRows"_s);
    for (BarRowData& r : rows_)
        r.label = r.label.left(120);
}

double BarRowsView::valueColumn() const
{
    const QFontMetrics fm(ShellStyle::font(this, TypeSize::label, QFont::Bold));
    int widest = 30;
    for (const BarRowData& r : rows_)
        widest = std::max(widest, fm.horizontalAdvance(r.valueText) + 2);
    // The column is at least 30 wide, but the cap of a third of the widget comes last and wins: at
    // a width of 60 it is 20.
    return std::min<double>(widest, width() / 3.0);
}

double BarRowsView::labelColumn() const
{
    constexpr double narrowest = 104;
    // A value of -1 means not measured yet. The measurement can be kept because the rows don't
    // change after construction, and it saves repeating it for each row that trackAt and fillAt
    // lay out.
    if (widestLabel_ < 0) {
        const QFontMetrics fm(ShellStyle::font(this, TypeSize::label));
        widestLabel_ = 0;
        for (const BarRowData& r : rows_)
            widestLabel_ = std::max(widestLabel_, fm.horizontalAdvance(r.label) + 2);
    }
    // The lower limit wins over the two fifths. With a widest label of 200, a widget 400 wide
    // gives it 160, and one 200 wide gives 104 rather than 80.
    return std::max(narrowest, std::min<double>(widestLabel_, width() * 0.4));
}

void BarRowsView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A new font or style can change the text widths, so the next labelColumn() call has to
    // measure again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        widestLabel_ = -1;
}

QRectF BarRowsView::trackAt(int index) const
{
    const double slot = rows_.isEmpty() ? 0 : height() / double(rows_.size());
    // Each track is 16 high and centred in its slot, hence the 8. Three rows in a height of 120
    // have slots of 40 and tracks starting at 12, 52 and 92.
    const double y = slot * index + slot / 2 - 8;
    const double left = labelColumn() + 10;
    // The track gets what the two columns and the spaces of 10 on either side of it leave, down to
    // nothing in a very narrow widget.
    const double w = std::max(0.0, width() - left - 10 - valueColumn());
    QRectF track(left, y, w, 16);
    if (layoutDirection() == Qt::RightToLeft)
        track.moveLeft(width() - left - w);
    return track;
}

QRectF BarRowsView::fillAt(int index) const
{
    const QRectF track = trackAt(index);
    // Even a fraction of 0 shows a sliver 3 wide, and one above 1 fills the track. The lower limit
    // shrinks with a track narrower than 3, because std::clamp needs it to be no greater than the
    // upper one.
    const double w = std::clamp(rows_.at(index).fraction * track.width(), std::min(3.0, track.width()), track.width());
    QRectF fill(track.left(), track.top(), w, track.height());
    if (layoutDirection() == Qt::RightToLeft)
        fill.moveRight(track.right());
    return fill;
}

void BarRowsView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const ThemeTokens& t = ShellStyle::tokens();
    const QFont labelFont = ShellStyle::font(this, TypeSize::label);
    const QFont valueFont = ShellStyle::font(this, TypeSize::label, QFont::Bold);
    const QFontMetrics lm(labelFont);
    const double valueW = valueColumn();
    const double labelW = labelColumn();
    const QColor track = ShellStyle::withAlpha(t.onSurface, 0.05);
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        const BarRowData& r = rows_.at(i);
        const QRectF tr = trackAt(int(i));
        const QRectF fill = fillAt(int(i));
        // The text boxes are 24 high and begin 4 above the 16-high track, which centres them on
        // it.
        QRectF label(0, tr.top() - 4, labelW, 24);
        QRectF value(width() - valueW, tr.top() - 4, valueW, 24);
        if (rtl) {
            label.moveRight(width());
            value.moveLeft(0);
        }
        p.setFont(labelFont);
        p.setPen(dashboard_look::secondaryText());
        TextFit::draw(p, label, Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft), lm.elidedText(r.label, Qt::ElideRight, int(labelW)));
        p.setPen(Qt::NoPen);
        p.setBrush(track);
        p.drawRoundedRect(tr, 8, 8);
        p.setBrush(dashboard_look::color(r.color));
        // The horizontal radius is held to half the fill's width, so the narrowest fill of 3 gets
        // 1.5.
        p.drawRoundedRect(fill, std::min(8.0, fill.width() / 2), 8);
        p.setFont(valueFont);
        p.setPen(t.onSurface);
        p.drawText(value, Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignLeft : Qt::AlignRight), r.valueText);
    }
}

// ---- label and value rows ---------------------------------------------------------------------------------

LabelValueView::LabelValueView(const QList<LabelValue>& rows, QWidget* parent) : QWidget(parent), rows_(rows)
{
    setObjectName(u"labelValues"_s);
}

QSize LabelValueView::sizeHint() const { return {240, int(rows_.size()) * 30}; }

void LabelValueView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const double slot = rows_.isEmpty() ? 0 : height() / double(rows_.size());
    const QFont labelFont = ShellStyle::font(this, TypeSize::label);
    const QFont valueFont = ShellStyle::font(this, TypeSize::body, QFont::Bold);
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        const QRectF row(0, i * slot, width(), slot);
        p.setFont(valueFont);
        // The painter's metrics follow its current font, so this must come after the value font is
        // set and before the label font. In a row 240 wide, a value measuring 60 takes 64, and
        // with the space of 12 the label has 164 left.
        const double vw = p.fontMetrics().horizontalAdvance(rows_.at(i).value) + 4;
        p.setPen(ShellStyle::tokens().onSurface);
        p.drawText(row, Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignLeft : Qt::AlignRight), rows_.at(i).value);
        p.setFont(labelFont);
        p.setPen(dashboard_look::secondaryText());
        QRectF label(row.left(), row.top(), std::max(0.0, row.width() - vw - 12), row.height());
        if (rtl)
            label.moveRight(row.right());
        TextFit::draw(p, label, Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                   p.fontMetrics().elidedText(rows_.at(i).label, Qt::ElideRight, int(label.width())));
    }
}

// ---- colour legend ------------------------------------------------------------------------------------------

ColorLegend::ColorLegend(const QList<LegendEntry>& entries, bool hideWhenNarrow, QWidget* parent)
    : QWidget(parent), entries_(entries), hideWhenNarrow_(hideWhenNarrow)
{
    setObjectName(u"colorLegend"_s);
    // Mouse events pass through the legend to the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool ColorLegend::isShown() const
{
    // The test uses the width of the whole window, so it doesn't depend on how much room the
    // legend itself was given.
    return !hideWhenNarrow_ || window()->width() >= ResponsiveHelper::kChartLegendsFrom;
}

QSize ColorLegend::sizeHint() const
{
    if (!isShown())
        return {0, 0};  // takes no room in its card's header
    const QFontMetrics fm(ShellStyle::font(this, TypeSize::caption));
    int w = 0;
    // Each entry takes 14 for the dot and its space, the text, and 12 of space after it. The hint
    // puts all entries on one row.
    for (const LegendEntry& e : entries_)
        w += 14 + fm.horizontalAdvance(e.label) + 12;
    return {w, 18};
}

void ColorLegend::paintEvent(QPaintEvent*)
{
    if (!isShown())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(ShellStyle::font(this, TypeSize::caption));
    const QFontMetrics fm = p.fontMetrics();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    double x = 0, y = 0;
    for (const LegendEntry& e : entries_) {
        const double w = 14 + fm.horizontalAdvance(e.label) + 12;
        // The 12 lets the space after the last entry hang over the edge. At a width of 200,
        // entries of 100 and 105 share a row, while two of 110 don't. The test for x > 0 keeps an
        // entry wider than the widget from leaving an empty row before it.
        if (x > 0 && x + w > width() + 12) {
            x = 0;
            y += 16;
        }
        // Mirrored, `left` is the text's left edge, with the trailing space beyond it. At a width
        // of 200 the first entry of 100 covers 112 .. 200, with its dot centred at 196.
        const double left = rtl ? width() - x - w + 12 : x;
        p.setPen(Qt::NoPen);
        p.setBrush(dashboard_look::color(e.color));
        p.drawEllipse(QPointF(rtl ? left + w - 12 - 4 : left + 4, y + 9), 4, 4);
        p.setPen(dashboard_look::secondaryText());
        TextFit::draw(p, QRectF(rtl ? left : left + 14, y, w - 14 - 12 + 2, 18), Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                   e.label);
        x += w;
    }
}

}  // namespace orvo
