#include "ui/brand_mark.h"

#include <QPainter>
#include <QSvgRenderer>

namespace orvo {

QString BrandMark::path(bool white)
{
    return white ? QStringLiteral(":/orvo/logos/orvo-mark-w.svg") : QStringLiteral(":/orvo/logos/orvo-mark-b.svg");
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
