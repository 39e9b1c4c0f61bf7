/*
 * Plays a scene once and reports its end to the owner. The first showEvent queues begin(), which
 * starts the animation or, with motion off, ends the scene or holds its last frame. Each animation
 * value lands in progress_, which paintEvent hands to paintFrame. The natural end, the hold timer,
 * a click and a key all meet in finish(), where finished_ lets just the first of them through.
 */
#include "booking_flow/ui/scene_widget.h"

#include "core/motion.h"
#include "core/service_clock.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

namespace orvo {

SceneWidget::SceneWidget(int durationMs, std::function<void()> onDone, QWidget* parent)
    : QWidget(parent), animation_(new QVariantAnimation(this)), onDone_(std::move(onDone))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setDuration(durationMs);
    animation_->setEasingCurve(QEasingCurve::Linear);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const double v = value.toDouble();
        if (v == progress_) return;  // a repaint only when the value changed
        progress_ = v;
        advanced(v);
        update();
    });
    connect(animation_, &QVariantAnimation::finished, this, [this] { finish(); });
}

bool SceneWidget::isRunning() const
{
    return animation_->state() == QAbstractAnimation::Running;
}

void SceneWidget::setProgress(double v)
{
    // Bypasses advanced(), so a subclass that builds up state there sees no step for a value set
    // this way.
    progress_ = v;
    update();
}

void SceneWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintFrame(painter, progress_);
}

void SceneWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (scheduled_) return;
    scheduled_ = true;
    // After the first frame: the scene is gone (nothing happens) or still shown.
    QTimer::singleShot(0, this, [this] { begin(); });
}

void SceneWidget::begin()
{
    if (!isVisible() || finished_) return;
    if (!Motion::enabled()) {
        if (!heldWhenStill_) {
            finish();
            return;
        }
        setProgress(1.0);
        // The hold lasts as long as the animation would have. A click during it does not stop this
        // timer; its later timeout reaches finish() and returns at the finished_ check.
        ClockTimer* hold = ServiceClock::instance().createTimer(this);
        connect(hold, &ClockTimer::timeout, this, [this, hold] {
            hold->deleteLater();
            finish();
        });
        hold->start(animation_->duration(), false);
        return;
    }
    started();
    animation_->start();
}

void SceneWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // stop() does not emit finished, so finish() has to be called by hand here and in
    // keyPressEvent.
    animation_->stop();
    finish();
}

void SceneWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        animation_->stop();
        finish();
        return;
    default: QWidget::keyPressEvent(event);
    }
}

void SceneWidget::finish()
{
    if (finished_) return;
    // Set before the callback runs, so a callback that leads back here does not run a second time.
    finished_ = true;
    // The owner may close what holds the scene: keep the callback alive while it runs.
    const std::function<void()> done = onDone_;
    if (done) done();
}

}  // namespace orvo
