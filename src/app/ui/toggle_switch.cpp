/*
 * Draws the switch from one number, position_, between 0 (off) and 1 (on). A state set by code
 * reaches checkStateSet, which puts the knob in place at once, while a click or key reaches
 * nextCheckState, which slides it there. Both stop a running slide first, or its next tick would
 * overwrite the new place.
 */
#include "ui/toggle_switch.h"

#include "core/motion.h"
#include "ui/style.h"

#include <QPainter>
#include <QVariantAnimation>

namespace orvo {

namespace {
constexpr int kTrackWidth = 40;
constexpr int kTrackHeight = 22;
constexpr int kKnobInset = 3;
constexpr int kSlideMs = 120;
}  // namespace

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setProperty("focusRadius", kTrackHeight / 2);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    slide_ = new QVariantAnimation(this);
    slide_->setEasingCurve(QEasingCurve::OutCubic);
    connect(slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        position_ = v.toDouble();
        update();
    });
}

QSize ToggleSwitch::sizeHint() const
{
    return {kTrackWidth, kTrackHeight};
}

void ToggleSwitch::checkStateSet()
{
    // Set from code: in place at once.
    slide_->stop();
    position_ = isChecked() ? 1.0 : 0.0;
    update();
}

void ToggleSwitch::nextCheckState()
{
    // The base class turns the state over first, so isChecked() gives the new one. Qt does not
    // call checkStateSet from within this handler, so position_ still holds the old place to slide
    // from.
    QAbstractButton::nextCheckState();
    slideTo(isChecked());
}

void ToggleSwitch::slideTo(bool on)
{
    slide_->stop();
    const double end = on ? 1.0 : 0.0;
    const int ms = Motion::duration(kSlideMs);
    if (ms <= 0) {
        position_ = end;
        update();
        return;
    }
    slide_->setDuration(ms);
    // A switch turned back halfway starts from where its knob stands: from 0.6 to 0, without a
    // jump.
    slide_->setStartValue(position_);
    slide_->setEndValue(end);
    slide_->start();
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    const ThemeTokens& t = ShellStyle::tokens();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(0, 0, kTrackWidth, kTrackHeight).translated((width() - kTrackWidth) / 2.0, (height() - kTrackHeight) / 2.0);
    QColor ground = t.outline;
    const QColor on = t.selected;
    ground.setRgbF(ground.redF() + (on.redF() - ground.redF()) * position_, ground.greenF() + (on.greenF() - ground.greenF()) * position_,
                   ground.blueF() + (on.blueF() - ground.blueF()) * position_);
    if (!isEnabled()) ground = ShellStyle::withAlpha(ground, 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawRoundedRect(track, kTrackHeight / 2.0, kTrackHeight / 2.0);
    // The knob is 22 - 2 * 3 = 16 wide and travels 40 - 6 - 16 = 18, so halfway its left edge
    // stands 3 + 9 = 12 into the track.
    const double knob = kTrackHeight - 2 * kKnobInset;
    const double travel = kTrackWidth - 2 * kKnobInset - knob;
    // The "on" side is the trailing edge: the right, or the left when the interface reads right to left.
    const double along = layoutDirection() == Qt::RightToLeft ? 1.0 - position_ : position_;
    p.setBrush(t.onStatus);
    p.drawEllipse(QRectF(track.left() + kKnobInset + travel * along, track.top() + kKnobInset, knob, knob));
}

}  // namespace orvo
