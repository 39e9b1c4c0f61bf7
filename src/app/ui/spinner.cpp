/*
 * Draws a three-quarter arc whose start angle comes from an endlessly looping animation, one turn
 * a second. Each animation value only asks for a repaint, and paintEvent() reads the angle. The
 * animation runs between show and hide, so a hidden spinner causes no repaints.
 */
#include "ui/spinner.h"

#include "core/theme_provider.h"

#include <QPainter>
#include <QVariantAnimation>

namespace orvo {

Spinner::Spinner(QWidget* parent, int diameter, qreal strokeWidth, QColor color)
    : QWidget(parent), color_(color.isValid() ? color : ThemeProvider::currentTokens().accent), stroke_(strokeWidth), turn_(new QVariantAnimation(this))
{
    setFixedSize(diameter, diameter);
    setAttribute(Qt::WA_TranslucentBackground);
    turn_->setStartValue(0.0);
    turn_->setEndValue(360.0);
    turn_->setDuration(1000);
    turn_->setLoopCount(-1);
    connect(turn_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void Spinner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(color_, stroke_);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    // Half the pen's width, so the stroke's outer edge stays inside the widget.
    const qreal inset = stroke_ / 2.0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // QPainter counts sixteenths of a degree, counter-clockwise; the minus sign turns the arc
    // clockwise. At 90 degrees the start is -1440.
    const int start = int(-turn_->currentValue().toDouble() * 16);
    p.drawArc(box, start, 270 * 16);
}

void Spinner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    turn_->start();
}

void Spinner::hideEvent(QHideEvent* event)
{
    turn_->stop();
    QWidget::hideEvent(event);
}

}  // namespace orvo
