/*
 * Breaks a row of items into lines and uses one routine both to measure and to place them. arrange
 * makes the pass over the items; heightForWidth and lineCount run it without applying anything,
 * setGeometry runs it for real, so the height promised is the height used. The layout owns its
 * items until takeAt hands one to the caller.
 */
#include "ui/flow_layout.h"

#include <QWidget>

namespace orvo {

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), hSpace_(horizontalSpacing), vSpace_(verticalSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
}

void FlowLayout::insertWidget(int index, QWidget* widget)
{
    addChildWidget(widget);
    // The item goes into the list directly, not through addItem, which can only append.
    auto* item = new QWidgetItem(widget);
    if (index < 0 || index > items_.size()) items_.append(item);
    else items_.insert(index, item);
    invalidate();
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size()) return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

int FlowLayout::lineCount(int width) const
{
    int lines = 0;
    arrange(QRect(0, 0, width, 0), false, &lines);
    return lines;
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // As wide as all items on one line, capped; as tall as they are at that width.
    int width = 0;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty()) width += item->sizeHint().width() + hSpace_;
    const QMargins m = contentsMargins();
    // Every visible item added a trailing gap, so one is taken off; without items that would be
    // negative, hence the clamp to 0. Widths 40 and 60 with a gap of 8 give 116 - 8 = 108. The cap
    // of 480 includes the margins.
    width = qMin(qMax(width - hSpace_, 0) + m.left() + m.right(), 480);
    return {qMax(width, minimumSize().width()), heightForWidth(qMax(width, minimumSize().width()))};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply, int* lines) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.marginsRemoved(m);
    const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
    int x = 0;
    int y = area.y();
    int lineHeight = 0;
    int lineTotal = 0;
    QList<QPair<QLayoutItem*, QRect>> line;
    // Places the collected line using the current y and lineHeight, so it must run before either
    // moves on. Shorter items are centred in the line's height.
    const auto flush = [&] {
        for (auto& [item, r] : line) {
            QRect placed(r.x(), y + (lineHeight - r.height()) / 2, r.width(), r.height());
            // Mirrors the item within the area: at x 0, 40 wide in an area of 100, it moves to 60.
            if (rtl) placed.moveLeft(area.x() + area.width() - (placed.x() - area.x()) - placed.width());
            if (apply) item->setGeometry(placed);
        }
        if (!line.isEmpty()) ++lineTotal;
        line.clear();
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        QSize hint = item->sizeHint();
        hint.setWidth(qMin(hint.width(), qMax(area.width(), 1)));
        if (item->hasHeightForWidth()) hint.setHeight(item->heightForWidth(hint.width()));
        // The first item of a line never wraps, so an overwide one cannot leave an empty line
        // before it. In a width of 100 with gaps of 8, items of 40 start at 0 and 48; the third
        // would end at 136 and wraps.
        if (x > 0 && x + hint.width() > area.width()) {
            flush();
            y += lineHeight + vSpace_;
            x = 0;
            lineHeight = 0;
        }
        line.append({item, QRect(area.x() + x, y, hint.width(), hint.height())});
        x += hint.width() + hSpace_;
        lineHeight = qMax(lineHeight, hint.height());
    }
    flush();
    if (lines) *lines = lineTotal;
    const int used = lineTotal == 0 ? 0 : y + lineHeight - area.y();
    return used + m.top() + m.bottom();
}

}  // namespace orvo
