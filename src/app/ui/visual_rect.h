#pragma once

#include <QRectF>

namespace orvo {

// Where `box`, laid out as left to right reads, stands on screen: right to left, it is mirrored
// inside `area` (what QStyle::visualRect does for whole pixels, for boxes with fractions).
inline QRectF visualRect(Qt::LayoutDirection direction, const QRectF& area, const QRectF& box)
{
    if (direction != Qt::RightToLeft) return box;
    return QRectF(area.left() + area.right() - box.right(), box.top(), box.width(), box.height());
}

}  // namespace orvo
