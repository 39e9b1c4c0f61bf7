#pragma once

#include "dashboard/chart_data.h"

#include <QWidget>

namespace orvo {

// The dashboards' charts, each painted from one plain chart-data value with the theme's colour
// tokens and type sizes; one widget per kind of chart. Pointing at a chart shows a tooltip of the
// values under the pointer.

// The geometry a value chart lays its plot out with (in the widget's coordinates, left to right).
struct ChartFrame {
    QRectF plot;             // where the lines and bars go
    int axisWidth = 28;      // the value labels' column, left of the plot
    int labelHeight = 18;    // the month labels' row, under the plot
};

// Lines (curved, optionally with the area under them filled) or groups of bars over positions.
class XYChartView : public QWidget {
    Q_OBJECT
public:
    explicit XYChartView(const XYChartData& data, QWidget* parent = nullptr);
    const XYChartData& data() const { return data_; }
    // Where position `index` and value `value` land, as painted.
    ChartFrame frame() const;
    QPointF pointAt(int index, double value) const;
    // The bar of series `series` at position `index` (groups only).
    QRectF barAt(int index, int series) const;
    int hoveredIndex() const { return hovered_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    double xAt(int index) const;
    void paintAxes(QPainter& p, const ChartFrame& f) const;
    void paintLines(QPainter& p, const ChartFrame& f) const;
    void paintBars(QPainter& p, const ChartFrame& f) const;
    void paintTooltip(QPainter& p, const ChartFrame& f) const;
    XYChartData data_;
    int hovered_ = -1;
};

// A ring of sections sized by their counts, 3 units apart, without text on the sections.
class DonutChartView : public QWidget {
    Q_OBJECT
public:
    // The outer radius is half the smaller side less 6, held to minRadius .. maxRadius; the hole is
    // holeRatio of it.
    DonutChartView(const DonutData& data, double minRadius, double maxRadius, double holeRatio, QWidget* parent = nullptr);
    const DonutData& data() const { return data_; }
    double outerRadius() const;
    double innerRadius() const { return outerRadius() * holeRatio_; }
    // The section under a point, or -1.
    int sectionAt(const QPointF& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    DonutData data_;
    double minRadius_, maxRadius_, holeRatio_;
    int hovered_ = -1;
};

// The legend beside a donut: per entry a dot in its colour and either its share in bold above its
// label (shares) or its label and its count in bold (counts).
class DonutLegend : public QWidget {
    Q_OBJECT
public:
    enum class Style { shares, counts };
    DonutLegend(const DonutData& data, Style style, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DonutData data_;
    Style style_;
};

// Horizontal bar rows spread evenly over the height: label (104 wide), the track with its fill,
// the value text (bold, right-aligned).
class BarRowsView : public QWidget {
    Q_OBJECT
public:
    explicit BarRowsView(const QList<BarRowData>& rows, QWidget* parent = nullptr);
    const QList<BarRowData>& rows() const { return rows_; }
    // The track and the fill of row `index`, as painted.
    QRectF trackAt(int index) const;
    QRectF fillAt(int index) const;
    // The width of the labels' column: 104, widened up to the longest label where the row has
    // room (at most two fifths of it).
    double labelColumn() const;

protected:
    void paintEvent(QPaintEvent* event) override;

    void changeEvent(QEvent* event) override;

private:
    double valueColumn() const;
    QList<BarRowData> rows_;
    mutable int widestLabel_ = -1;  // measured once per font
};

// Label-and-value rows spread evenly over the height.
class LabelValueView : public QWidget {
    Q_OBJECT
public:
    explicit LabelValueView(const QList<LabelValue>& rows, QWidget* parent = nullptr);
    const QList<LabelValue>& rows() const { return rows_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<LabelValue> rows_;
};

// Dots and labels side by side, wrapping; with `hideWhenNarrow`, nothing at all while the window is
// narrower than 520.
class ColorLegend : public QWidget {
    Q_OBJECT
public:
    explicit ColorLegend(const QList<LegendEntry>& entries, bool hideWhenNarrow = true, QWidget* parent = nullptr);
    bool isShown() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<LegendEntry> entries_;
    bool hideWhenNarrow_;
};

}  // namespace orvo
