#include "ui/picture_blit.h"

#include <QPainter>
#include <QPixmap>

namespace orvo {

namespace {
// Device lines per band: under the raster engine's threshold for handing spans to the thread pool
// even where the clip cuts each line in two.
constexpr int kBandLines = 32;
}  // namespace

void drawPictureInBands(QPainter& painter, const QPointF& at, const QPixmap& picture)
{
    const qreal ratio = picture.devicePixelRatio();
    for (int top = 0; top < picture.height(); top += kBandLines) {
        const int lines = qMin(kBandLines, picture.height() - top);
        // The source in device pixels, the target in the painter's (device independent) ones.
        painter.drawPixmap(QPointF(at.x(), at.y() + top / ratio), picture, QRectF(0, top, picture.width(), lines));
    }
}

}  // namespace orvo
