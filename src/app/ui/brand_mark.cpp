/*
 * Draws the SVG mark in two ways: as a widget that renders it at each paint, and as a one-off
 * pixmap. In the widget the height is the only size set; the width follows from the drawing's
 * proportions through sizeHint(), which both the fixed size and paintEvent() use.
 */
#include "ui/brand_mark.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace orvo {

QString BrandMark::path(bool white)
{
    return white ? QStringLiteral(":/orvo/logos/orvo-mark-w.svg") : QStringLiteral(":/orvo/logos/orvo-mark-b.svg");
}

QPixmap BrandMark::pixmap(bool white, int side, qreal devicePixelRatio)
{
    QSvgRenderer renderer(path(white));
    QSize size = renderer.defaultSize();
    // In device pixels: side 24 at a ratio of 2 gives a 48 × 48 box, where a drawing twice as wide
    // as high becomes 48 × 24 and shows as 24 × 12.
    size.scale(QSize(side, side) * devicePixelRatio, Qt::KeepAspectRatio);
    if (size.isEmpty()) return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p);
    p.end();
    QPixmap out = QPixmap::fromImage(std::move(image));
    out.setDevicePixelRatio(devicePixelRatio);
    return out;
}

BrandMark::BrandMark(bool white, int height, QWidget* parent)
    : QWidget(parent), white_(white), height_(height), renderer_(new QSvgRenderer(path(white), this))
{
    setObjectName(QStringLiteral("brandMark"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(sizeHint());
}

void BrandMark::setWhite(bool white)
{
    if (white == white_) return;
    white_ = white;
    renderer_->load(path(white));
    update();
}

void BrandMark::setMarkHeight(int height)
{
    height_ = height;
    setFixedSize(sizeHint());
    update();
}

QSize BrandMark::sizeHint() const
{
    const QSizeF native = renderer_->defaultSize();
    // A drawing of 30 × 20 at height 40 gives 60 × 40; one without a height counts as square.
    const double ratio = native.height() > 0 ? native.width() / native.height() : 1.0;
    return {qRound(height_ * ratio), height_};
}

void BrandMark::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    renderer_->render(&p, QRectF(QPointF(0, 0), QSizeF(sizeHint())));
}

}  // namespace orvo
