/*
 * Draws a centred row of page dots, with `setPages` storing the state from which both the size
 * hint and the painting are worked out.
 */
#include "booking_outputs/ui/badge_dots.h"

#include <QPainter>

namespace orvo {

BadgeDots::BadgeDots(Look look, QWidget* parent) : QWidget(parent), look_(std::move(look)) { setFixedHeight(look_.size); }

void BadgeDots::setPages(int count, int current)
{
    if (count == count_ && current == current_) return;
    count_ = count;
    current_ = current;
    updateGeometry();
    update();
}

QSize BadgeDots::sizeHint() const
{
    if (count_ < 1) return {0, look_.size};
    // With a bar of 20, dots of 6 and gaps of 4, three pages take 20 + 2 * (6 + 4) = 40.
    return {look_.currentWidth + (count_ - 1) * (look_.size + look_.gap), look_.size};
}

void BadgeDots::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double radius = look_.size / 2.0;
    // Centred; the first badge on the leading side.
    double x = (width() - sizeHint().width()) / 2.0;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < count_; ++i) {
        const bool current = i == current_;
        const double w = current ? look_.currentWidth : look_.size;
        // `x` advances from the leading side in both directions; right-to-left only mirrors the
        // position.
        const QRectF dot(rtl ? width() - x - w : x, 0, w, look_.size);
        p.setBrush(current ? look_.current() : look_.other());
        p.drawRoundedRect(dot, radius, radius);
        x += w + look_.gap;
    }
}

}  // namespace orvo
