/*
 * Paints a drifting grid and bobbing dots from a single progress value. An endless animation feeds
 * setProgress, which stores the value and schedules a repaint; paintEvent then derives every
 * position from it, so no dot or line keeps state of its own. With motion off no animation is
 * created and the picture stands still at progress 0 unless setProgress is called from outside.
 */
#include "account/ui/animated_background.h"

#include "ui/style.h"
#include "core/motion.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QVariantAnimation>
#include <cmath>

namespace orvo {

AnimatedBackground::AnimatedBackground(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the widget before painting, so paintEvent has to fill the whole
    // rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!Motion::enabled()) return;
    controller_ = new QVariantAnimation(this);
    controller_->setDuration(kCycleMs);
    controller_->setStartValue(0.0);
    controller_->setEndValue(1.0);
    controller_->setLoopCount(-1);
    connect(controller_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setProgress(v.toDouble()); });
    controller_->start();
}

void AnimatedBackground::setProgress(double t)
{
    t_ = t;
    update();
}

void AnimatedBackground::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ThemeTokens& tokens = ThemeProvider::darkTheme();
    p.fillRect(rect(), tokens.inputFill);
    p.setPen(QPen(ShellStyle::withAlpha(tokens.onSurface, 0.02), 1));
    // At progress 0.25 the lines fall at -75, 25, 125 and so on. Progress 1 gives the same picture
    // as 0, so the loop has no jump.
    for (double x = 100 * t_ - 100; x < width() + 100; x += 100) p.drawLine(QPointF(x, 0), QPointF(x, height()));
    for (double y = 100 * t_ - 100; y < height() + 100; y += 100) p.drawLine(QPointF(0, y), QPointF(width(), y));
    // The same seed on every frame keeps each dot in its place.
    QRandomGenerator random(42);
    p.setPen(Qt::NoPen);
    p.setBrush(ShellStyle::withAlpha(tokens.onSurface, 0.10));
    for (int i = 0; i < 30; ++i) {
        const double a = random.generateDouble();
        const double b = random.generateDouble();
        const double c = random.generateDouble();
        const QPointF centre(a * width(), b * height() + 20 * std::sin(i + 2 * M_PI * t_));
        const double r = 2 + 2 * c;
        p.drawEllipse(centre, r, r);
    }
}

}  // namespace orvo
