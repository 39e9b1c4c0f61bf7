/*
 * Reveals the child in two stages: check() decides when, apply() draws the current state. Showing,
 * resizing and scrolling all lead to check(), which starts the delay and the animation once. Each
 * animation step then stores progress_ and calls apply(), which places the child and sets its
 * opacity. A resize also calls apply(), so the geometry stays right before, during and after the
 * entrance.
 */
#include "ui/scroll_reveal.h"

#include "core/motion.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>

namespace orvo {

ScrollReveal::ScrollReveal(QWidget* child, int durationMs, int delayMs, QWidget* parent)
    : QWidget(parent), child_(child), durationMs_(durationMs), delayMs_(delayMs)
{
    child_->setParent(this);
    fade_ = new QGraphicsOpacityEffect(child_);
    fade_->setOpacity(0);
    child_->setGraphicsEffect(fade_);
    // The layout around takes this widget's size from the child's: when the child's contents
    // change, so does the size asked for.
    child_->installEventFilter(this);
    apply();
}

bool ScrollReveal::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == child_ && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QWidget::eventFilter(watched, event);
}

QSize ScrollReveal::sizeHint() const { return child_->sizeHint(); }
QSize ScrollReveal::minimumSizeHint() const { return child_->minimumSizeHint(); }
bool ScrollReveal::hasHeightForWidth() const { return child_->hasHeightForWidth(); }
int ScrollReveal::heightForWidth(int width) const { return child_->heightForWidth(width); }

void ScrollReveal::apply()
{
    // The child starts half its height low and rises to 0: at height 200, progress 0 gives 100,
    // 0.5 gives 50 and 1 gives 0.
    const double offset = (1.0 - progress_) * height() / 2.0;
    child_->setGeometry(0, int(offset), width(), height());
    // Removing the effect also deletes it, so fade_ is cleared too: a later resize runs apply()
    // again and must not touch it.
    if (progress_ >= 1.0) {
        child_->setGraphicsEffect(nullptr);
        fade_ = nullptr;
    } else if (fade_) {
        fade_->setOpacity(progress_);
    }
}

void ScrollReveal::resizeEvent(QResizeEvent*)
{
    apply();
    check();
}

void ScrollReveal::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!area_) {
        for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                area_ = area;
                connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &ScrollReveal::check);
                break;
            }
        }
    }
    // Waits for the event loop so that pending layout work can place the widget before its visible
    // part is measured.
    QTimer::singleShot(0, this, &ScrollReveal::check);
}

void ScrollReveal::check()
{
    if (triggered_ || !isVisible() || width() <= 0 || height() <= 0) return;
    QRect visible = rect();
    if (area_) {
        const QRect viewport = area_->viewport()->rect();
        const QRect mine(mapTo(area_->viewport(), QPoint(0, 0)), size());
        visible = viewport.intersected(mine);
    }
    // With 300 by 200, 30 visible rows give 0.15 and wait, 50 give 0.25 and start. The size test
    // above keeps the divisor from being zero.
    const double fraction = double(visible.width()) * visible.height() / (double(width()) * height());
    if (visible.isEmpty() || fraction < 0.2) return;
    // Set before the delay, so that scrolling meanwhile cannot start a second animation.
    triggered_ = true;
    QPointer<ScrollReveal> self(this);
    QTimer::singleShot(Motion::duration(delayMs_), this, [this] {
        auto* animation = new QVariantAnimation(this);
        animation->setDuration(Motion::duration(durationMs_));
        animation->setEasingCurve(QEasingCurve::OutCubic);
        animation->setStartValue(0.0);
        animation->setEndValue(1.0);
        connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            progress_ = v.toDouble();
            apply();
        });
        connect(animation, &QVariantAnimation::finished, this, [this] {
            progress_ = 1.0;
            apply();
        });
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

}  // namespace orvo
