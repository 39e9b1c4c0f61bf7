/*
 * Paints a faint full ring and, over it, an arc as long as the value. setValue() clamps the
 * fraction and asks for a repaint only when it changed.
 */
#include "ui/progress_ring.h"

#include <QPainter>
#include <algorithm>

namespace orvo {

ProgressRing::ProgressRing(QWidget* parent, int diameter, qreal strokeWidth, QColor color)
    : QWidget(parent), color_(color), stroke_(strokeWidth)
{
    setFixedSize(diameter, diameter);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ProgressRing::setValue(double fraction)
{
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (fraction == value_) return;
    value_ = fraction;
    update();
}

void ProgressRing::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen straddles its outline, so half the stroke is kept free: a 40 px ring with stroke 4
    // gets a 36 px box.
    const qreal inset = stroke_ / 2.0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QColor track = color_;
    track.setAlphaF(track.alphaF() * 0.24);
    p.setPen(QPen(track, stroke_));
    p.drawEllipse(box);
    // At zero the round caps could still leave a dot, so only the track is drawn.
    if (value_ <= 0) return;
    QPen pen(color_, stroke_);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    // Qt's angles run anticlockwise from three o'clock, in sixteenths of a degree.
    p.drawArc(box, 90 * 16, -int(value_ * 360 * 16));
}

}  // namespace orvo
