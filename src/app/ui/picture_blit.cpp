#include "ui/picture_blit.h"

#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QTransform>

namespace orvo {

namespace {
// Device lines per band: under the raster engine's threshold for handing spans to the thread pool
// even where the clip cuts each line in two.
constexpr int kBandLines = 32;
// Lines per band of a shape, whose edges make up to four spans a line.
constexpr int kShapeBandLines = 16;
}  // namespace

void drawPictureInBands(QPainter& painter, const QPointF& at, const QPixmap& picture)
{
    const QTransform world = painter.worldTransform();
    if (world.type() > QTransform::TxTranslate) {
        // Scaled (a card that grows as it enters) or turned: the whole picture under a clip of a
        // band of lines at a time, which leaves each pixel as one draw of it would paint it.
        const QRect lines = world.mapRect(QRectF(at, picture.deviceIndependentSize())).toAlignedRect();
        for (int top = lines.top(); top <= lines.bottom(); top += kBandLines) {
            painter.save();
            painter.resetTransform();
            painter.setClipRect(QRect(lines.left(), top, lines.width(), kBandLines), Qt::IntersectClip);
            painter.setWorldTransform(world);
            painter.drawPixmap(at, picture);
            painter.restore();
        }
        return;
    }
    const qreal ratio = picture.devicePixelRatio();
    for (int top = 0; top < picture.height(); top += kBandLines) {
        const int lines = qMin(kBandLines, picture.height() - top);
        // The source in device pixels, the target in the painter's (device independent) ones.
        painter.drawPixmap(QPointF(at.x(), at.y() + top / ratio), picture, QRectF(0, top, picture.width(), lines));
    }
}

void paintInBands(QPainter& painter, const QRectF& area, const std::function<void()>& paint)
{
    for (qreal top = area.top(); top < area.bottom(); top += kShapeBandLines) {
        painter.save();
        painter.setClipRect(QRectF(area.left(), top, area.width(), qMin<qreal>(kShapeBandLines, area.bottom() - top)), Qt::IntersectClip);
        paint();
        painter.restore();
    }
}

}  // namespace orvo
