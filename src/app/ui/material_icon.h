#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QPainter;
class QRectF;

namespace orvo {

// Icon glyphs drawn from the Material Icons font by their ligature names ("dashboard",
// "support_agent"). The font comes from the system (Debian's fonts-material-design-icons-iconfont).
class MaterialIcon {
public:
    static QFont font(int pixelSize);
    // The glyph centred in `rect`, in `color`.
    static void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color);
    static QPixmap pixmap(const QString& name, const QColor& color, int size, qreal devicePixelRatio = 1.0);
    static QIcon icon(const QString& name, const QColor& color, int size = 24);
};

}  // namespace orvo
