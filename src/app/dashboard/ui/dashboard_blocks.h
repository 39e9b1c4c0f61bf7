#pragma once

#include "dashboard/chart_data.h"
#include "dashboard/dashboard_filters.h"

#include <QList>
#include <QPushButton>
#include <QWidget>
#include <functional>

class QLabel;
class QPainter;
class QScrollArea;
class QVariantAnimation;

namespace orvo {

class Spinner;
class ClampedLabel;

namespace dashboard_look {
// A chart colour as the theme's token.
QColor color(ChartColor color);
// The shared card look: radius 16, a 1-unit border, the dashboard card fill; a soft shadow below
// in the light theme. Paints into `rect` (the shadow takes the 4 units under it).
void paintCard(QPainter& painter, const QRectF& rect);
// The secondary text colour of the dashboards.
QColor secondaryText();
}  // namespace dashboard_look

// Cards in rows of equal height: as many columns as `minItemWidth` allows (at most `maxColumns`),
// children packed by their spans or spread evenly; with `scrollWhenNarrow`, fewer than three
// columns and more than two children, one sideways-scrolling strip instead. No children: no size.
class ResponsiveCardGrid : public QWidget {
    Q_OBJECT
public:
    struct Options {
        double minItemWidth = 150;
        double spacing = 12;
        int maxColumns = 4;
        QList<int> spans;
        bool scrollWhenNarrow = false;
    };
    ResponsiveCardGrid(const Options& options, const QList<QWidget*>& children, QWidget* parent = nullptr);

    bool isStrip() const { return strip_; }
    void setMaxColumns(int maxColumns);
    // The children, in display order.
    const QList<QWidget*>& cards() const { return children_; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int arrange(int width, bool apply);
    Options options_;
    QList<QWidget*> children_;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    bool strip_ = false;
    int height_ = 0;
};

// Children side by side in equal widths, 12 apart, stretched to the tallest. No child gives null;
// one child is returned as it is.
QWidget* equalHeightRow(const QList<QWidget*>& children, QWidget* parent = nullptr);

// A card with a header (icon, title, subtitle, an optional trailing widget such as a legend), a
// divider and a body of a fixed height.
class ChartCard : public QWidget {
    Q_OBJECT
public:
    ChartCard(const QString& title, const QString& subtitle, const QString& icon, int bodyHeight, QWidget* body,
              QWidget* trailing = nullptr, QWidget* parent = nullptr);
    QString title() const { return title_; }
    QWidget* body() const { return body_; }
    void setBodyHeight(int height);
    // The height the card takes around its body (header, divider, paddings).
    static int chromeHeight();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeTrailing();
    QString title_, subtitle_, icon_;
    QWidget* body_;
    QWidget* trailing_;
};

// A figure tile: the icon in a tinted square, the hint in a pill at the far end, and at the bottom
// the figure in large type (shrunk to fit) above its label.
class StatTile : public QWidget {
    Q_OBJECT
public:
    explicit StatTile(const TileData& data, QWidget* parent = nullptr);
    const TileData& data() const { return data_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TileData data_;
};

// In place of a chart: an icon (a bar chart unless given) above the message, grey, centred.
class ChartEmpty : public QWidget {
    Q_OBJECT
public:
    explicit ChartEmpty(const QString& message, QWidget* parent = nullptr);
    ChartEmpty(const QString& message, const QString& icon, QWidget* parent = nullptr);
    // In place of a chart drawn from a count that could not be read: what a section whose reply
    // failed says.
    static ChartEmpty* unreadable(QWidget* parent = nullptr);
    QString message() const { return message_; }
    QString icon() const { return icon_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString message_;
    QString icon_;
};

// A vertical list without scroll bars whose top and bottom edges fade into the card.
class FadedScrollList : public QWidget {
    Q_OBJECT
public:
    FadedScrollList(int itemCount, const std::function<QWidget*(int index, QWidget* parent)>& itemBuilder, int separation = 6,
                    QWidget* parent = nullptr);
    QScrollArea* scrollArea() const { return scroll_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QScrollArea* scroll_;
    QWidget* top_;
    QWidget* bottom_;
};

// The trophy of places 1 to 3 (gold, silver, bronze); nothing for any other place.
class TrophyBadge : public QWidget {
    Q_OBJECT
public:
    TrophyBadge(int rank, int size = 14, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int rank_;
    int size_;
};

// A section's heading: grey icon, bold title, grey subtitle, 10 units below.
class DashboardSectionTitle : public QWidget {
    Q_OBJECT
public:
    DashboardSectionTitle(const QString& title, const QString& subtitle, const QString& icon, QWidget* parent = nullptr);
    QString title() const { return title_; }
    QString subtitle() const { return subtitle_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_, subtitle_, icon_;
};

// The filter bar's toggle: a tuning icon, its label, the count of filters away from their defaults
// in a small green square (none at 0), and a down arrow that turns half a turn while the panel is open.
class FiltersButton : public QPushButton {
    Q_OBJECT
public:
    explicit FiltersButton(QWidget* parent = nullptr);
    void setState(const QString& label, int count, bool expanded);
    // The count as the badge shows it; empty when there is no badge.
    QString badgeText() const;
    // How far the arrow has turned: 0 pointing down, 1 half a turn.
    double arrowTurn() const { return turnValue_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString label_;
    int count_ = 0;
    bool expanded_ = false;
    double turnValue_ = 0;
    QVariantAnimation* turn_;
};

// The advanced dashboard's filters: a Filters button (with the count of filters away from their
// defaults) that opens a panel of type and period chips and Reset, a small spinner while loading and
// the host's legend. It never changes its values itself: a chip reports its value (also the chosen
// one) and the host rebuilds the bar with setValues.
class DashboardFilterBar : public QWidget {
    Q_OBJECT
public:
    explicit DashboardFilterBar(QWidget* parent = nullptr);
    void setValues(DashboardPeriod period, DashboardKind kind, const QString& legend, bool loading);
    bool isExpanded() const { return expanded_; }
    QString legend() const;

signals:
    void periodChosen(DashboardPeriod period);
    void kindChosen(DashboardKind kind);

protected:
    void changeEvent(QEvent* event) override;

private:
    void restyle();
    DashboardPeriod period_ = dashboard_filters::kDefaultPeriod;
    DashboardKind kind_ = dashboard_filters::kDefaultKind;
    bool expanded_ = false;
    FiltersButton* toggle_;
    Spinner* spinner_;
    ClampedLabel* legend_;
    QWidget* panel_;
    QLabel* typeCaption_;
    QLabel* periodCaption_;
    QList<QPushButton*> kindChips_;
    QList<QPushButton*> periodChips_;
    QPushButton* reset_;
};

}  // namespace orvo
