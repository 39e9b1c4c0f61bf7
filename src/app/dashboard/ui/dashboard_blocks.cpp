/*
 * Builds the widgets a dashboard page is put together from: a responsive grid, chart cards, figure
 * tiles, placeholders, a fading list and the filter bar. Most of them keep their strings and paint
 * themselves with QPainter, taking colours from the current theme tokens and mirroring their
 * coordinates by hand when the layout runs right to left. The grid uses one routine both to
 * measure and to place its children, so the height it reports and the height it uses agree. In the
 * filter bar a click on a chip goes out as a signal, and the display changes once the host answers
 * with setValues, which ends in restyle. Widgets handed in are reparented, so Qt's parent
 * ownership decides their lifetime.
 */
#include "dashboard/ui/dashboard_blocks.h"

#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/motion.h"
#include "dashboard/card_grid.h"
#include "ui/clamped_label.h"
#include "ui/flow_layout.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"
#include "ui/text_fit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orvo {

using namespace Qt::StringLiterals;

namespace dashboard_look {

// Reads the tokens on every call, so a repaint after a theme change picks up the new colours
// without any cached state.
QColor color(ChartColor c)
{
    const ThemeTokens& t = ShellStyle::tokens();
    switch (c) {
    case ChartColor::blue: return t.info;
    case ChartColor::orange: return t.accent;
    case ChartColor::green: return t.activity;
    case ChartColor::red: return t.critical;
    case ChartColor::purple: return t.chartPurple;
    case ChartColor::grey: return t.neutralStatus;
    case ChartColor::yellow: return t.chartYellow;
    case ChartColor::gold: return t.medalGold;
    case ChartColor::silver: return t.medalSilver;
    case ChartColor::bronze: return t.medalBronze;
    }
    // Reached when the value matches none of the cases, such as an integer cast to ChartColor; it
    // then looks like blue.
    return t.info;
}

// Fills exactly the rectangle it is given and lets the shadow fall below it, so callers pass a
// rectangle 4 units shorter than their widget. The save and restore keep the pen, brush and render
// hint from leaking into what the caller paints next.
void paintCard(QPainter& p, const QRectF& rect)
{
    const ThemeTokens& t = ShellStyle::tokens();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (!t.dark) {
        // A soft shadow 4 units down: rings of falling opacity stand in for the blur.
        for (int i = 0; i < 3; ++i) {
            // The alpha comes out as 11, 5 and 3 for the three rings (255 * 0.045 = 11.475,
            // divided by 1, 2 and 3, then truncated).
            QColor shade(0, 0, 0, int(255 * 0.045 / (i + 1)));
            p.setPen(Qt::NoPen);
            p.setBrush(shade);
            // Ring i drops by 2 + i and grows by i on both sides, so the last one reaches 4 units
            // below the card. The rings are drawn first because the card's own fill has to cover
            // their upper part.
            p.drawRoundedRect(rect.translated(0, 2 + i).adjusted(-i, 0, i, 0), 16 + i, 16 + i);
        }
    }
    p.setPen(QPen(t.dashboardCardBorder, 1));
    p.setBrush(t.dashboardCard);
    // The half-unit inset centres the 1-unit pen inside the outermost pixels; without it the
    // border would straddle the edge, blur, and lose its outer half to clipping.
    p.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    p.restore();
}

QColor secondaryText()
{
    return ShellStyle::tokens().textMuted;
}

}  // namespace dashboard_look

namespace {

constexpr int kPadding = 16;
constexpr int kHeaderHeight = 36;

// The height a child needs at this width. The minimum height is a floor because a child with an
// explicit minimum or fixed height may report a smaller hint, or none.
int childHeight(QWidget* w, int width)
{
    const int h = w->hasHeightForWidth() ? w->heightForWidth(width) : w->sizeHint().height();
    return std::max(h, w->minimumHeight());
}

}  // namespace

// ---- grid -----------------------------------------------------------------------------------------

ResponsiveCardGrid::ResponsiveCardGrid(const Options& options, const QList<QWidget*>& children, QWidget* parent)
    : QWidget(parent), options_(options), children_(children)
{
    // The height-for-width flag makes a parent layout ask heightForWidth instead of relying on the
    // size hint, which knows the height for one width only.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // scroll_ stays null unless the option is set, so code shared by both modes has to test it
    // first. In both modes the children live in content_.
    if (options_.scrollWhenNarrow) {
        scroll_ = new QScrollArea(this);
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scroll_->setWidgetResizable(false);
        scroll_->viewport()->setAutoFillBackground(false);
        scroll_->setAutoFillBackground(false);
        // Figures only: the strip scrolls by the wheel and its bar, and takes no keyboard focus (a
        // focusable strip would be a control a screen reader cannot name).
        scroll_->setFocusPolicy(Qt::NoFocus);
        content_ = new QWidget;
        scroll_->setWidget(content_);
        // Has to follow setWidget, which switches the background fill on for the widget it is
        // given.
        content_->setAutoFillBackground(false);
    } else {
        content_ = new QWidget(this);
    }
    // The grid takes the children over here: from now on they are destroyed along with content_.
    for (QWidget* child : children_)
        child->setParent(content_);
    // Measures without moving anything, so that sizeHint has a height to give before the first
    // resize.
    height_ = arrange(std::max(1, width()), false);
}

// The widget's width does not change here, so no resize event would follow: the children are
// placed at once and updateGeometry tells the parent layout that the wanted height may differ.
void ResponsiveCardGrid::setMaxColumns(int maxColumns)
{
    if (maxColumns == options_.maxColumns)
        return;
    options_.maxColumns = maxColumns;
    height_ = arrange(width(), true);
    updateGeometry();
}

QSize ResponsiveCardGrid::sizeHint() const
{
    return {int(options_.minItemWidth), height_};
}

// The const_cast is sound because arrange with apply false writes no member and moves no child.
// Keep it that way: layouts may ask for several widths before settling on one.
int ResponsiveCardGrid::heightForWidth(int width) const
{
    return const_cast<ResponsiveCardGrid*>(this)->arrange(width, false);
}

void ResponsiveCardGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Children are placed on every resize, but the parent is told only when the height differs.
    // Calling updateGeometry regardless would request a further layout pass after each resize.
    const int h = arrange(width(), true);
    if (h != height_) {
        height_ = h;
        updateGeometry();
    }
}

void ResponsiveCardGrid::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        // The positions mirror but the height does not depend on the direction, so the result is
        // dropped.
        arrange(width(), true);
        if (scroll_)  // a strip opens again at its first tile
            scroll_->horizontalScrollBar()->setValue(scroll_->horizontalScrollBar()->minimum());
    }
}

// Works out the layout for a width and returns its height; with apply true it also sets the
// geometries and strip_. There are two forms: a single row that scrolls sideways, or rows of cells
// with widths shared out by flex. Any change to the sizes has to serve both values of apply, or
// heightForWidth would promise a height that the placed children do not fill.
int ResponsiveCardGrid::arrange(int width, bool apply)
{
    const int n = int(children_.size());
    if (n == 0) {
        if (apply && scroll_)
            scroll_->hide();
        return 0;
    }
    const int spacing = int(options_.spacing);
    const int columns = card_grid::columnCount(width, options_.minItemWidth, options_.maxColumns);
    const bool strip = card_grid::isStrip(options_.scrollWhenNarrow, columns, n);
    // A strip needs scroll_, which exists only with scrollWhenNarrow, so isStrip must answer false
    // when that option is off.
    if (strip) {
        const int itemWidth = int(card_grid::stripItemWidth(width));
        int tallest = 0;
        for (QWidget* c : children_)
            tallest = std::max(tallest, childHeight(c, itemWidth));
        // There is one gap fewer than there are tiles: five tiles of 140 with a spacing of 12 give
        // 5 * 140 + 4 * 12 = 748.
        const int contentWidth = n * itemWidth + (n - 1) * spacing;
        // Room for the scroll bar is added below the tiles only when they overflow the width; the
        // bar would otherwise take its height out of the tiles' viewport.
        const int bar = contentWidth > width && scroll_ ? scroll_->horizontalScrollBar()->sizeHint().height() : 0;
        if (apply) {
            strip_ = true;
            // The first tile stands on the leading side: right to left, the strip runs from the
            // content's right end, which is where a mirrored scroll area opens.
            const bool rtl = layoutDirection() == Qt::RightToLeft;
            for (int i = 0; i < n; ++i) {
                const int x = i * (itemWidth + spacing);
                // With a content width of 748 and tiles of 140, the first tile goes to 748 - 0 -
                // 140 = 608 when mirrored and the fifth, at x 608, goes to 0. All tiles get the
                // height of the tallest.
                children_.at(i)->setGeometry(rtl ? contentWidth - x - itemWidth : x, 0, itemWidth, tallest);
            }
            content_->resize(contentWidth, tallest);
            scroll_->setGeometry(0, 0, width, tallest + bar);
        }
        return tallest + bar;
    }
    // Cells carry an index into children_ and a flex weight; each row is measured, placed and then
    // added to y.
    const card_grid::Rows rows = card_grid::rows(columns, n, options_.spans);
    int y = 0;
    for (const QList<card_grid::Cell>& row : rows) {
        int flexSum = 0;
        for (const card_grid::Cell& cell : row)
            flexSum += cell.flex;
        // The gaps come off before the width is shared out. A row 624 wide with three cells and a
        // spacing of 12 has 600 free, which flex weights 1, 1 and 2 split into 150, 150 and 300.
        // The clamp keeps a very narrow widget from giving negative widths.
        const double free = std::max(0, width - spacing * int(row.size() - 1));
        QList<int> widths;
        int tallest = 0;
        for (const card_grid::Cell& cell : row) {
            widths.append(int(std::floor(free * cell.flex / flexSum)));
            tallest = std::max(tallest, childHeight(children_.at(cell.index), widths.last()));
        }
        if (apply) {
            int x = 0;
            for (qsizetype k = 0; k < row.size(); ++k) {
                // The last cell takes whatever is left, so that the rounding down does not leave a
                // ragged edge. Three equal cells in 500 with a spacing of 12 share 476, or 158
                // each; the last starts at 340 and becomes 160 wide.
                const int w = k + 1 == row.size() ? width - x : widths.at(k);
                QRect r(x, y, w, tallest);
                if (layoutDirection() == Qt::RightToLeft)
                    r.moveLeft(width - x - w);
                children_.at(row.at(k).index)->setGeometry(r);
                x += w + spacing;
            }
        }
        y += tallest + spacing;
    }
    // Each row added a spacing after itself, and the last one is taken back: rows of 100 and 120
    // bring y to 244 with a spacing of 12, and the height is 232.
    const int height = y - spacing;
    if (apply) {
        strip_ = false;
        // The scroll area gets the same size as its content, so outside the strip form there is
        // nothing to scroll and no bar appears.
        content_->resize(width, height);
        if (scroll_)
            scroll_->setGeometry(0, 0, width, height);
    }
    return height;
}

// A lone child is reparented and returned without a wrapper, so it keeps its own size policy and
// object name. Callers have to handle the null result for an empty list.
QWidget* equalHeightRow(const QList<QWidget*>& children, QWidget* parent)
{
    if (children.isEmpty())
        return nullptr;
    if (children.size() == 1) {
        children.first()->setParent(parent);
        return children.first();
    }
    auto* row = new QWidget(parent);
    row->setObjectName(u"equalHeightRow"_s);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(12);
    for (QWidget* child : children) {
        // Ignored drops the children's width hints, and together with the equal stretch of 1 this
        // gives equal widths. With the hints in force, a child with long content would take more
        // than its share.
        child->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        h->addWidget(child, 1);
    }
    return row;
}

// ---- chart card -----------------------------------------------------------------------------------

ChartCard::ChartCard(const QString& title, const QString& subtitle, const QString& icon, int bodyHeight, QWidget* body,
                     QWidget* trailing, QWidget* parent)
    : QWidget(parent), title_(title), subtitle_(subtitle), icon_(icon), body_(body), trailing_(trailing)
{
    setObjectName(u"chartCard"_s);
    auto* v = new QVBoxLayout(this);
    // The top margin is 16 + 36 + 12 + 1 + 12 = 77 units, the room in which paintEvent draws the
    // header and the divider. The 15 at the bottom include the 4 units of shadow, leaving 11
    // between the body and the card's edge.
    v->setContentsMargins(kPadding, kPadding + kHeaderHeight + 12 + 1 + 12, kPadding, 15);
    // The body is required and goes into the layout. The trailing widget may be null and stays out
    // of the layout, as placeTrailing puts it over the painted header.
    body_->setParent(this);
    body_->setFixedHeight(std::max(0, bodyHeight));
    v->addWidget(body_);
    if (trailing_)
        trailing_->setParent(this);
    setMinimumWidth(120);
}

void ChartCard::setBodyHeight(int height)
{
    body_->setFixedHeight(std::max(0, height));
}

int ChartCard::chromeHeight()
{
    // Must stay equal to the constructor's top and bottom margins, 77 + 15; a card's full height
    // is this plus its body height.
    return kPadding + kHeaderHeight + 12 + 1 + 12 + 15;  // 92
}

void ChartCard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeTrailing();
}

void ChartCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeTrailing();  // now in its window, whose width decides whether a legend shows
}

// Positions the trailing widget at the far end of the header. It runs on show as well as on resize
// because the widget's size hint can change once it is in its window.
void ChartCard::placeTrailing()
{
    if (!trailing_)
        return;
    // A trailing piece that asks for no room (a legend in a narrow window) takes none.
    const int w = std::min(trailing_->sizeHint().width(), width() / 2);
    // The width is capped at half the card, so the title keeps some room, and the height at the
    // header's 36 units. In a card 400 wide, a trailing widget of 150 by 20 lands at x = 400 - 16
    // - 150 = 234 and y = 16 + 8 = 24.
    const int h = std::min(kHeaderHeight, trailing_->hasHeightForWidth() ? trailing_->heightForWidth(w) : trailing_->sizeHint().height());
    QRect r(width() - kPadding - w, kPadding + (kHeaderHeight - h) / 2, w, h);
    if (layoutDirection() == Qt::RightToLeft)
        r.moveLeft(kPadding);
    trailing_->setGeometry(r);
}

void ChartCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    dashboard_look::paintCard(p, QRectF(rect()).adjusted(0, 0, 0, -4));
    const ThemeTokens& t = ShellStyle::tokens();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QRect iconBox(kPadding, kPadding + 2, 32, 32);
    // QRect's right edge is the last pixel inside the rectangle, hence the extra 1: at a width of
    // 400 the box covers 352 to 383 and leaves 16 free. The QRectF rectangles elsewhere need no
    // such correction.
    if (rtl)
        iconBox.moveRight(width() - kPadding - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(ShellStyle::withAlpha(t.onSurface, 0.06));
    p.drawRoundedRect(iconBox, 9, 9);
    MaterialIcon::paint(p, QRectF(iconBox).adjusted(7, 7, -7, -7), icon_, t.onSurface);
    // Uses the width placeTrailing has set, plus a gap of 8, and nothing when the piece is absent
    // or empty. With a card of 400 and a trailing piece of 150, the text gets 400 - 60 - 16 - 158
    // = 166 units.
    const int trailingWidth = trailing_ && trailing_->width() > 0 ? trailing_->width() + 8 : 0;
    const int textLeft = kPadding + 32 + 12;
    const int textWidth = std::max(0, width() - textLeft - kPadding - trailingWidth);
    QRect titleRect(textLeft, kPadding, textWidth, 20);
    QRect subRect(textLeft, kPadding + 20, textWidth, 16);
    if (rtl) {
        titleRect.moveRight(width() - textLeft - 1);
        subRect.moveRight(width() - textLeft - 1);
    }
    // The side is already chosen for the direction, and AlignAbsolute stops Qt from swapping left
    // and right a second time.
    const Qt::Alignment align = Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft);
    p.setFont(ShellStyle::font(this, TypeSize::body, QFont::DemiBold));
    p.setPen(t.onSurface);
    TextFit::draw(p, titleRect, align, p.fontMetrics().elidedText(title_, Qt::ElideRight, titleRect.width()));
    p.setFont(ShellStyle::font(this, TypeSize::caption));
    p.setPen(dashboard_look::secondaryText());
    TextFit::draw(p, subRect, align, p.fontMetrics().elidedText(subtitle_, Qt::ElideRight, subRect.width()));
    p.setPen(QPen(ShellStyle::withAlpha(t.onSurface, 0.08), 1));
    const int y = kPadding + kHeaderHeight + 12;
    // The divider sits at y 64, and the body starts at 77, after the line and a gap of 12. The
    // added half puts the 1-unit line on one row of pixels instead of across two.
    p.drawLine(QPointF(kPadding, y + 0.5), QPointF(width() - kPadding, y + 0.5));
}

// ---- tile -------------------------------------------------------------------------------------------

StatTile::StatTile(const TileData& data, QWidget* parent) : QWidget(parent), data_(data)
{
    setObjectName(u"statTile"_s);
    // The texts are cut once here, so painting never measures an unbounded string; data() returns
    // the shortened texts too.
    data_.value = data_.value.left(40);
    data_.label = data_.label.left(120);
    data_.hint = data_.hint.left(120);
}

QSize StatTile::sizeHint() const { return {168, 124}; }
// The minimum height equals the preferred one because paintEvent stacks its parts at fixed
// offsets; only the width can give way.
QSize StatTile::minimumSizeHint() const { return {120, 124}; }

void StatTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(0, 0, 0, -4);
    dashboard_look::paintCard(p, card);
    const ThemeTokens& t = ShellStyle::tokens();
    const QColor accent = dashboard_look::color(data_.accent);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // At the preferred 168 by 124 the card is 120 high and this area is 140 by 92, running from y
    // 14 to 106. The icon then ends at 44, the figure spans 52 to 88 and the label 90 to 106.
    const QRectF inner = card.adjusted(14, 14, -14, -14);
    QRectF iconBox(inner.left(), inner.top(), 30, 30);
    if (rtl)
        iconBox.moveRight(inner.right());
    p.setPen(Qt::NoPen);
    p.setBrush(ShellStyle::withAlpha(accent, 0.12));
    p.drawRoundedRect(iconBox, 8, 8);
    MaterialIcon::paint(p, iconBox.adjusted(6, 6, -6, -6), data_.icon, accent);
    if (!data_.hint.isEmpty()) {
        p.setFont(ShellStyle::font(this, TypeSize::caption, QFont::DemiBold));
        const QFontMetrics fm = p.fontMetrics();
        // What the icon and a gap of 8 leave for the pill. At an inner width of 140 that is 102,
        // of which 16 are the pill's side padding, so the hint is elided at 86.
        const double room = std::max(0.0, inner.width() - 30 - 8);
        const QString hint = fm.elidedText(data_.hint, Qt::ElideRight, int(std::max(0.0, room - 16)));
        const double w = std::min(room, double(fm.horizontalAdvance(hint) + 16));
        QRectF pill(inner.right() - w, inner.top() + 4, w, 22);
        if (rtl)
            pill.moveLeft(inner.left());
        p.setBrush(ShellStyle::withAlpha(accent, 0.10));
        p.drawRoundedRect(pill, 11, 11);
        p.setPen(accent);
        TextFit::draw(p, pill, Qt::AlignCenter, hint);
    }
    const Qt::Alignment align = Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft);
    // The label is anchored to the bottom and the figure is placed from the label's top, so a
    // taller tile puts the extra room below the icon.
    QRectF labelRect(inner.left(), inner.bottom() - 16, inner.width(), 16);
    p.setFont(ShellStyle::font(this, TypeSize::label));
    p.setPen(dashboard_look::secondaryText());
    TextFit::draw(p, labelRect, align, p.fontMetrics().elidedText(data_.label, Qt::ElideRight, int(labelRect.width())));
    QFont big = ShellStyle::font(this, TypeSize::heading, QFont::Bold);
    // Shrunk to fit the width.
    for (int px = typePixels(TypeSize::heading); px > 10; px -= 2) {
        big.setPixelSize(px);
        if (QFontMetrics(big).horizontalAdvance(data_.value) <= inner.width())
            break;
    }
    p.setFont(big);
    p.setPen(t.onSurface);
    const QRectF valueRect(inner.left(), labelRect.top() - 38, inner.width(), 36);
    TextFit::draw(p, valueRect, align, data_.value);
}

// ---- empty --------------------------------------------------------------------------------------------

ChartEmpty::ChartEmpty(const QString& message, QWidget* parent) : ChartEmpty(message, u"bar_chart"_s, parent) {}

ChartEmpty::ChartEmpty(const QString& message, const QString& icon, QWidget* parent) : QWidget(parent), message_(message), icon_(icon)
{
    setObjectName(u"chartEmpty"_s);
}

// The message is translated at this moment and stored, so a widget that already exists keeps its
// wording when the language changes.
ChartEmpty* ChartEmpty::unreadable(QWidget* parent)
{
    return new ChartEmpty(orvo::tr(u"Could not load this section."_s), u"cloud_off"_s, parent);
}

void ChartEmpty::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor grey = dashboard_look::secondaryText();
    // Icon and text are placed as one group around the middle: at a height of 200 the icon spans
    // 70 to 102 and the wrapped message starts at 110.
    const QRectF icon(width() / 2.0 - 16, height() / 2.0 - 30, 32, 32);
    MaterialIcon::paint(p, icon, icon_, grey);
    p.setFont(ShellStyle::font(this, TypeSize::label));
    p.setPen(grey);
    TextFit::draw(p, QRectF(8, icon.bottom() + 8, width() - 16, 40), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, message_);
}

// ---- faded list -----------------------------------------------------------------------------------------

namespace {
// An overlay strip that blends from the card's fill at the outer edge to nothing at the inner one.
// It lets mouse events through, so that the list items under it still take clicks and the wheel.
class Fade : public QWidget {
public:
    Fade(bool top, QWidget* parent) : QWidget(parent), top_(top) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QColor fill = ShellStyle::tokens().dashboardCard;
        // The gradient starts at the outer edge, which is y 0 for the top strip and the full
        // height for the bottom one.
        QLinearGradient g(0, top_ ? 0 : height(), 0, top_ ? height() : 0);
        g.setColorAt(0, fill);
        // The same colour at zero alpha, so that only the opacity changes along the strip.
        QColor clear = fill;
        clear.setAlpha(0);
        g.setColorAt(1, clear);
        p.fillRect(rect(), g);
    }

private:
    bool top_;
};
}  // namespace

// Builds all items at once: itemBuilder runs for 0 to itemCount - 1 in order and is not kept
// afterwards. Each item is handed the column as its parent; a count of 0 leaves just the stretch.
FadedScrollList::FadedScrollList(int itemCount, const std::function<QWidget*(int, QWidget*)>& itemBuilder, int separation,
                                 QWidget* parent)
    : QWidget(parent)
{
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    scroll_->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    ShellStyle::noTabStop(scroll_);
    auto* column = new QWidget;
    column->setAutoFillBackground(false);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 4, 0, 4);
    v->setSpacing(separation);
    for (int i = 0; i < itemCount; ++i)
        v->addWidget(itemBuilder(i, column));
    // Takes the spare height when the items do not fill the view, keeping them at the top instead
    // of spread out.
    v->addStretch(1);
    scroll_->setWidget(column);
    column->setAutoFillBackground(false);  // setWidget fills it with the window's colour: the card shows through
    // The fades are siblings of the scroll area rather than part of its content, so they stay at
    // the edges while the items move.
    top_ = new Fade(true, this);
    bottom_ = new Fade(false, this);
}

void FadedScrollList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout manages these three children, so this is where they get their sizes. The fades
    // have to end up above the scroll area, or the items would cover them.
    scroll_->setGeometry(rect());
    top_->setGeometry(0, 0, width(), 14);
    bottom_->setGeometry(0, height() - 14, width(), 14);
    top_->raise();
    bottom_->raise();
}

// ---- trophy --------------------------------------------------------------------------------------------

TrophyBadge::TrophyBadge(int rank, int size, QWidget* parent) : QWidget(parent), rank_(rank), size_(size)
{
    // Relies on rank_ and size_ having been set in the initialiser list. For a rank outside 1 to 3
    // the fixed size is 0 by 0, so the badge takes no room in a row.
    setFixedSize(sizeHint());
}

QSize TrophyBadge::sizeHint() const
{
    return rank_ >= 1 && rank_ <= 3 ? QSize(size_, size_) : QSize(0, 0);
}

void TrophyBadge::paintEvent(QPaintEvent*)
{
    // This test also protects the choice of medal below, where anything that is neither 1 nor 2
    // would come out as bronze.
    if (rank_ < 1 || rank_ > 3)
        return;
    QPainter p(this);
    const ChartColor medal = rank_ == 1 ? ChartColor::gold : rank_ == 2 ? ChartColor::silver : ChartColor::bronze;
    MaterialIcon::paint(p, QRectF(rect()), u"emoji_events"_s, dashboard_look::color(medal));
}

// ---- section title ------------------------------------------------------------------------------------------

DashboardSectionTitle::DashboardSectionTitle(const QString& title, const QString& subtitle, const QString& icon, QWidget* parent)
    : QWidget(parent), title_(title), subtitle_(subtitle.left(300)), icon_(icon)
{
    setObjectName(u"sectionTitle"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Fixes the height at 50: 22 for the title, 18 for the subtitle and 10 left empty as the gap
    // to what follows.
    setFixedHeight(sizeHint().height());
}

QSize DashboardSectionTitle::sizeHint() const { return {200, 40 + 10}; }

void DashboardSectionTitle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QColor grey = dashboard_look::secondaryText();
    QRectF icon(0, 4, 22, 22);
    if (rtl)
        icon.moveRight(width());
    MaterialIcon::paint(p, icon, icon_, grey);
    const int left = 30;
    // The icon's 22 units and a gap of 8 come off one side. At a width of 300 the text runs from
    // 30 to 300, or from 0 to 270 when mirrored, with the icon then at 278.
    QRect titleRect(left, 0, width() - left, 22);
    QRect subRect(left, 22, width() - left, 18);
    if (rtl) {
        titleRect.moveLeft(0);
        subRect.moveLeft(0);
    }
    const Qt::Alignment align = Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft);
    p.setFont(ShellStyle::font(this, TypeSize::bodyLarge, QFont::Bold));
    p.setPen(ShellStyle::tokens().onSurface);
    TextFit::draw(p, titleRect, align, p.fontMetrics().elidedText(title_, Qt::ElideRight, titleRect.width()));
    p.setFont(ShellStyle::font(this, TypeSize::label));
    p.setPen(grey);
    TextFit::draw(p, subRect, align, p.fontMetrics().elidedText(subtitle_, Qt::ElideRight, subRect.width()));
}

// ---- filter bar -----------------------------------------------------------------------------------------------

namespace {

constexpr int kIconGap = 8;

}  // namespace

FiltersButton::FiltersButton(QWidget* parent) : QPushButton(parent)
{
    setObjectName(u"dashboardFilters"_s);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(36);
    turn_ = new QVariantAnimation(this);
    turn_->setEasingCurve(QEasingCurve::OutCubic);
    // The animation writes turnValue_ and asks for a repaint, so paintEvent needs to know nothing
    // about the animation itself.
    connect(turn_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        turnValue_ = v.toDouble();
        update();
    });
}

void FiltersButton::setState(const QString& label, int count, bool expanded)
{
    // Compared before expanded_ is overwritten. The filter bar calls this on every restyle, and an
    // unchanged state must not restart a turn that is under way.
    const bool turnChanged = expanded != expanded_;
    label_ = label;
    count_ = count;
    expanded_ = expanded;
    // The badge is merely painted, so the count goes into the accessible name for screen readers,
    // as in "Filters (2)".
    setAccessibleName(count > 0 ? label + u" ("_s + LocalFormat::number(count) + u")"_s : label);
    if (turnChanged) {
        turn_->stop();
        turn_->setDuration(Motion::duration(180));
        // Starts from wherever the arrow stands now: closing the panel when it has turned 0.4 of
        // the way runs from 0.4 back to 0 without a jump.
        turn_->setStartValue(turnValue_);
        turn_->setEndValue(expanded ? 1.0 : 0.0);
        turn_->start();
    }
    updateGeometry();
    update();
}

QString FiltersButton::badgeText() const
{
    return count_ > 0 ? LocalFormat::number(count_) : QString();
}

// Adds up the same steps that paintEvent walks through, so the two have to change together. With a
// label 40 wide and no badge the width is 12 + 18 + 8 + 40 + 4 + 18 + 12 = 112; a one-digit badge
// of the minimum 18 adds 26, making 138.
QSize FiltersButton::sizeHint() const
{
    const QFontMetrics fm(font());
    int w = 12 + 18 + kIconGap + fm.horizontalAdvance(label_);
    if (count_ > 0)
        w += kIconGap + std::max(18, fm.horizontalAdvance(badgeText()) + 8);
    w += kIconGap / 2 + 18 + 12;
    return {w, std::max(36, fm.height() + 14)};
}

// The button must not be squeezed below its hint, because the label is painted in full and never
// elided.
QSize FiltersButton::minimumSizeHint() const { return sizeHint(); }

// The label is held in label_ and not set as the button's own text, so the base class paints the
// frame and the content is added on top of it.
void FiltersButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);  // the frame, its fill and the focus ring, from the style sheet
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ThemeTokens& t = ShellStyle::tokens();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QFontMetrics fm(font());
    // Laid out left to right, then mirrored as a whole.
    auto place = [&](double x, double w) { return rtl ? width() - x - w : x; };
    const double mid = height() / 2.0;
    double x = 12;
    // Mirroring turns a left-to-right x into width - x - w: in a button 112 wide, the arrow at 82
    // moves to 112 - 82 - 18 = 12.
    MaterialIcon::paint(p, QRectF(place(x, 18), mid - 9, 18, 18), u"tune"_s, t.onSurface);
    x += 18 + kIconGap;
    const double textW = fm.horizontalAdvance(label_);
    p.setFont(font());
    p.setPen(t.onSurface);
    p.drawText(QRectF(place(x, textW), 0, textW, height()), Qt::AlignCenter, label_);
    x += textW;
    if (count_ > 0) {
        x += kIconGap;
        // The same formula as in sizeHint, at least a square of 18 that widens for longer counts.
        const double side = std::max(18, fm.horizontalAdvance(badgeText()) + 8);
        const QRectF badge(place(x, side), mid - 9, side, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(t.activity);
        p.drawRoundedRect(badge, 5, 5);
        p.setFont(ShellStyle::font(this, TypeSize::caption, QFont::Bold));
        p.setPen(t.onStatus);
        p.drawText(badge, Qt::AlignCenter, badgeText());
        x += side;
    }
    x += kIconGap / 2;
    const QRectF arrow(place(x, 18), mid - 9, 18, 18);
    p.save();
    // Moves the origin to the arrow's centre before rotating, so that it turns in place; rotating
    // first would swing it around the button's corner. A turnValue_ of 0.5 gives 90 degrees.
    p.translate(arrow.center());
    p.rotate(180 * turnValue_);
    MaterialIcon::paint(p, QRectF(-9, -9, 18, 18), u"expand_more"_s, t.onSurface);
    p.restore();
}

namespace {
// Makes a bare button with no text or colours; DashboardFilterBar::restyle fills those in.
QPushButton* chip(QWidget* parent, const QString& objectName)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(objectName);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(32);
    return b;
}

// A chip's icon with room after it, so that the glyph (an infinity sign is as wide as its box) never
// touches the label; the room is on the label's side in either direction.
void setChipIcon(QPushButton* chip, const QString& name, const QColor& color)
{
    constexpr int glyph = 16;
    // The pixmap is made in physical pixels and then given the ratio, so painting stays in logical
    // units. At a ratio of 2 the 24 by 16 icon has 48 by 32 pixels and stays sharp.
    const qreal ratio = chip->devicePixelRatioF();
    QPixmap pixmap(QSize(glyph + kIconGap, glyph) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents, so it has to be cleared before the glyph is drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const bool rtl = chip->layoutDirection() == Qt::RightToLeft;
    // The direction is fixed into the image here, so the icon has to be rebuilt when the direction
    // changes.
    MaterialIcon::paint(p, QRectF(rtl ? kIconGap : 0, 0, glyph, glyph), name, color);
    // The painter has to finish before the pixmap is handed to the icon.
    p.end();
    // Matches the widened pixmap; at the style's default icon size the glyph and its gap could be
    // scaled down.
    chip->setIconSize(QSize(glyph + kIconGap, glyph));
    chip->setIcon(QIcon(pixmap));
}

// A selected chip swaps the text and surface colours and has no hover rule, so it looks the same
// under the pointer. Both forms share border width, radius and padding, leaving the bold text as
// the only cause of a size difference.
QString chipStyle(bool selected)
{
    const ThemeTokens& t = ShellStyle::tokens();
    if (selected)
        return u"QPushButton{background:%1;color:%2;border:1px solid %1;border-radius:16px;padding:4px 14px;font-weight:bold;}"_s
            .arg(ShellStyle::css(t.onSurface), ShellStyle::css(t.surface));
    return u"QPushButton{background:transparent;color:%1;border:1px solid %2;border-radius:16px;padding:4px 14px;font-weight:normal;}"
           u"QPushButton:hover{background:%3;}"_s
        .arg(ShellStyle::css(t.onSurface), ShellStyle::css(t.outline), ShellStyle::css(t.hoverTint));
}
}  // namespace

DashboardFilterBar::DashboardFilterBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"dashboardFilterBar"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(10);
    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    toggle_ = new FiltersButton(this);
    // Whether the panel is open is the one piece of state the bar changes by itself; period and
    // kind wait for setValues.
    connect(toggle_, &QPushButton::clicked, this, [this] {
        expanded_ = !expanded_;
        panel_->setVisible(expanded_);
        restyle();
    });
    header->addWidget(toggle_);
    spinner_ = new Spinner(this, 12, 1.5);
    spinner_->hide();
    header->addWidget(spinner_);
    legend_ = new ClampedLabel(2, this);
    legend_->setObjectName(u"dashboardLegend"_s);
    legend_->setTextFont(ShellStyle::font(this, TypeSize::label));
    legend_->setColor(dashboard_look::secondaryText());
    header->addWidget(legend_, 1);
    v->addLayout(header);

    panel_ = new QWidget(this);
    panel_->setObjectName(u"dashboardFilterPanel"_s);
    auto* pv = new QVBoxLayout(panel_);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->setSpacing(8);
    typeCaption_ = new QLabel(panel_);
    pv->addWidget(typeCaption_);
    auto* kinds = new QWidget(panel_);
    auto* kf = new FlowLayout(kinds, 8, 8);
    // Chips are appended in the order of kinds(), and restyle finds a chip's value by its position
    // in that list. The period chips below follow the same rule.
    for (DashboardKind k : dashboard_filters::kinds()) {
        QPushButton* c = chip(kinds, u"kind_"_s + dashboard_filters::wireKind(k));
        connect(c, &QPushButton::clicked, this, [this, k] { emit kindChosen(k); });
        kf->addWidget(c);
        kindChips_.append(c);
    }
    pv->addWidget(kinds);
    periodCaption_ = new QLabel(panel_);
    pv->addWidget(periodCaption_);
    auto* periods = new QWidget(panel_);
    auto* pf = new FlowLayout(periods, 8, 8);
    for (DashboardPeriod d : dashboard_filters::periods()) {
        QPushButton* c = chip(periods, u"period_"_s + dashboard_filters::wirePeriod(d));
        connect(c, &QPushButton::clicked, this, [this, d] { emit periodChosen(d); });
        pf->addWidget(c);
        periodChips_.append(c);
    }
    reset_ = chip(periods, u"dashboardReset"_s);
    // Sends two separate signals, kind first, so a host that acts at once on the first still holds
    // the old period at that moment.
    connect(reset_, &QPushButton::clicked, this, [this] {
        emit kindChosen(dashboard_filters::kDefaultKind);
        emit periodChosen(dashboard_filters::kDefaultPeriod);
    });
    pf->addWidget(reset_);
    pv->addWidget(periods);
    v->addWidget(panel_);
    panel_->hide();
    // Comes last because restyle touches the toggle, the captions, all the chips and the reset
    // button, which must exist by then. It also gives them their first texts.
    restyle();
}

QString DashboardFilterBar::legend() const { return legend_->text(); }

// The host's way in: stores the values and redraws from them. It emits no signal, so a host may
// call it from its kindChosen or periodChosen handler without starting a loop.
void DashboardFilterBar::setValues(DashboardPeriod period, DashboardKind kind, const QString& legend, bool loading)
{
    period_ = period;
    kind_ = kind;
    legend_->setText(legend.left(300));
    spinner_->setVisible(loading);
    restyle();
}

// Both events need the full pass: a new language changes the texts, and a new direction changes
// the side on which the chip icons carry their gap.
void DashboardFilterBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange)
        restyle();
}

// Brings texts, icons and style sheets in line with period_, kind_ and expanded_. It can run any
// number of times, so callers change the state first and then call it.
void DashboardFilterBar::restyle()
{
    const ThemeTokens& t = ShellStyle::tokens();
    const int active = dashboard_filters::activeCount(period_, kind_);
    const QColor green = t.activity;
    toggle_->setState(orvo::tr(u"Filters"_s), active, expanded_);
    // The green, thicker border marks an open panel as well as active filters, while the tinted
    // fill below marks active filters alone; a closed bar with changed filters therefore still
    // stands out.
    const bool outlined = expanded_ || active > 0;
    toggle_->setStyleSheet(
        u"QPushButton{background:%1;color:%2;border:%3px solid %4;border-radius:10px;padding:6px 12px;}"_s.arg(
            ShellStyle::css(active > 0 ? ShellStyle::withAlpha(green, 0.08) : QColor(Qt::transparent)), ShellStyle::css(t.onSurface),
            outlined ? u"1.4"_s : u"1"_s, ShellStyle::css(outlined ? green : t.outline)));
    toggle_->setProperty("active", active);
    toggle_->setLayoutDirection(layoutDirection());
    typeCaption_->setText(orvo::tr(u"Type"_s).toUpper());
    periodCaption_->setText(orvo::tr(u"Period"_s).toUpper());
    for (QLabel* caption : {typeCaption_, periodCaption_}) {
        caption->setFont(ShellStyle::font(this, TypeSize::caption, QFont::DemiBold));
        caption->setStyleSheet(u"color:%1;"_s.arg(ShellStyle::css(dashboard_look::secondaryText())));
    }
    // Depends on kinds() giving the same values in the same order as when the chips were made.
    for (qsizetype i = 0; i < kindChips_.size(); ++i) {
        const DashboardKind k = dashboard_filters::kinds().at(i);
        const bool selected = k == kind_;
        kindChips_.at(i)->setText(dashboard_filters::label(k));
        // The icon is a painted image that the style sheet cannot recolour, so its colour has to
        // be chosen here to match the text colour in chipStyle.
        setChipIcon(kindChips_.at(i), dashboard_filters::icon(k), selected ? t.surface : t.onSurface);
        kindChips_.at(i)->setStyleSheet(chipStyle(selected));
        kindChips_.at(i)->setProperty("selected", selected);
    }
    for (qsizetype i = 0; i < periodChips_.size(); ++i) {
        const DashboardPeriod d = dashboard_filters::periods().at(i);
        periodChips_.at(i)->setText(dashboard_filters::label(d));
        periodChips_.at(i)->setStyleSheet(chipStyle(d == period_));
        periodChips_.at(i)->setProperty("selected", d == period_);
    }
    reset_->setText(orvo::tr(u"Reset"_s));
    setChipIcon(reset_, u"restart_alt"_s, t.onSurface);
    reset_->setStyleSheet(chipStyle(false));
    // Reset goes once the filters are back at their defaults. Had it the focus, Qt would hand the
    // focus to the next control in the chain, somewhere down the page, and the page's scroll area
    // would scroll to it: the Filters button takes it instead, where the person was.
    if (active == 0 && reset_->hasFocus())
        toggle_->setFocus(Qt::OtherFocusReason);
    // Runs after the focus check, because hiding the focused button is what would make Qt move the
    // focus.
    reset_->setVisible(active > 0);
}

}  // namespace orvo
