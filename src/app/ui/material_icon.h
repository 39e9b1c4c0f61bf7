#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <functional>

class QPainter;
class QRectF;

namespace orvo {

// Icon glyphs drawn from the Material Icons font by their ligature names ("dashboard",
// "support_agent"). The font comes from the system (Debian's fonts-material-design-icons-iconfont).
// Names are those of the left-to-right interface: a pixmap or icon of a glyph that points along the
// reading ("arrow_forward", "chevron_right") is drawn as its mirror image while the interface reads
// right to left, so "onwards" points left in Arabic.
class MaterialIcon {
public:
    static QFont font(int pixelSize);
    // The glyph centred in `rect`, in `color`, as named (no mirroring).
    static void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color);
    static QPixmap pixmap(const QString& name, const QColor& color, int size, qreal devicePixelRatio = 1.0);
    static QIcon icon(const QString& name, const QColor& color, int size = 24);
    // The glyph in the colour `color` gives each time it is drawn (a theme's token), so that a control
    // made before a change of theme follows it.
    static QIcon themedIcon(const QString& name, std::function<QColor()> color, int size = 24);
    // The glyph that stands for `name` in an interface that reads in `direction`.
    static QString forDirection(const QString& name, Qt::LayoutDirection direction);
};

}  // namespace orvo
