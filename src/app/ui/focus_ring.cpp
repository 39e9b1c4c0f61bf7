#include "ui/focus_ring.h"

#include "ui/app_style.h"
#include "ui/style.h"
#include "ui/wrapping_text_edit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

namespace orvo {

namespace {

FocusRing*& current()
{
    static FocusRing* ring = nullptr;
    return ring;
}

// The outline itself: a child of the focused control's window, above its siblings, that lets
// the mouse through.
class RingOverlay : public QWidget {
public:
    explicit RingOverlay(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
    }
    QRectF control;  // in this widget's coordinates
    double radius = 8;  // the control's own

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        FocusRing::paint(p, control, radius);
    }
};

// Controls that show focus themselves (a list its current row, or one that says so with the
// property "ownFocusLook"); a scroll area that holds the keyboard (for its arrow keys) is a whole
// page, not a control. Text fields get the ring like every control: a field's own focused border
// is its page's style, which may draw none.
bool drawsOwnFocus(const QWidget* w)
{
    if (w->property("ownFocusLook").toBool()) return true;
    if (qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const WrappingTextEdit*>(w)) return false;
    return qobject_cast<const QAbstractScrollArea*>(w) != nullptr;
}

// Above the window's pages and panels, under its notices (toasts, bars): a ring never draws over
// a message that covers its control.
void raiseUnderNotices(QWidget* overlay)
{
    overlay->raise();
    const QObjectList siblings = overlay->parentWidget()->children();
    for (QObject* o : siblings)
        if (o != overlay && o->isWidgetType() && o->property("orvoNotice").toBool()) static_cast<QWidget*>(o)->raise();
}

bool isActivationKey(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier);
}

}  // namespace

FocusRing::FocusRing(QObject* parent) : QObject(parent)
{
    current() = this;
    // The platform style draws no focus frame of its own beside the ring.
    AppStyle::install();
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { retarget(now); });
    retarget(QApplication::focusWidget());
}

FocusRing::~FocusRing()
{
    if (current() == this) current() = nullptr;
    if (ring_) ring_->deleteLater();
}

FocusRing* FocusRing::instance()
{
    return current();
}

void FocusRing::paint(QPainter& p, const QRectF& control, double radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ShellStyle::focusRingColor(), kWidth));
    p.setBrush(Qt::NoBrush);
    const double out = kGap + kWidth / 2.0;
    p.drawRoundedRect(control.adjusted(-out, -out, out, out), radius + kGap, radius + kGap);
    p.restore();
}

bool FocusRing::showsNow()
{
    return !current() || current()->keyboard_;
}

bool FocusRing::isShown() const
{
    return ring_ && ring_->isVisible() && target_;
}

void FocusRing::retarget(QWidget* focused)
{
    target_ = focused && !drawsOwnFocus(focused) && focused->focusPolicy() != Qt::NoFocus && !focused->isWindow() ? focused
                                                                                                                  : nullptr;
    place();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!keyboard_) {
            keyboard_ = true;
            scheduleUpdate();
        }
        // Enter presses the focused button, whatever page or panel it sits on, at once: a click
        // played out over a moment would let the keys typed next (a title after "Resume") fall on
        // the button instead of on the field its answer opens (ui/type_ahead.h).
        if (isActivationKey(key) && watched == QApplication::focusWidget()) {
            if (auto* button = qobject_cast<QAbstractButton*>(watched); button && button->isEnabled() && button->isVisible()) {
                button->click();
                return true;
            }
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (keyboard_) {
            keyboard_ = false;
            scheduleUpdate();
        }
        break;
    case QEvent::Paint:
        // A control drawn at a new place by an animation of its panel (the panel's surface moves
        // without the control receiving a move of its own).
        if (watched == target_) scheduleUpdate();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
    case QEvent::LayoutDirectionChange:
        // Anything that moves the focused control or an ancestor (scrolling moves the content
        // widget) moves the ring; other widgets do not count.
        if (target_ && watched->isWidgetType() && watched != ring_) {
            auto* w = static_cast<QWidget*>(watched);
            // A panel or toast that opens over the window goes under the ring.
            const bool sibling = event->type() == QEvent::Show && ring_ && w->parentWidget() == ring_->parentWidget();
            if (w == target_ || w->isAncestorOf(target_) || sibling) scheduleUpdate();
        }
        break;
    default: break;
    }
    return false;
}

void FocusRing::scheduleUpdate()
{
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        pending_ = false;
        place();
    });
}

void FocusRing::place()
{
    QWidget* target = target_;
    const bool show = keyboard_ && target && target->isVisible() && target->isEnabled();
    if (!show) {
        if (ring_) ring_->hide();
        return;
    }
    QWidget* window = target->window();
    if (ring_ && ring_->parentWidget() != window) {
        // The old window may be in the middle of its own destruction (a dialog closing hands the
        // focus back): its children are its to delete, never ours to delete now.
        ring_->deleteLater();
        ring_ = nullptr;
    }
    if (!ring_) ring_ = new RingOverlay(window);
    auto* overlay = static_cast<RingOverlay*>(ring_.data());
    const int pad = kWidth + kGap;
    // The ring follows the part of the control that can be seen (a list scrolled half away
    // shows half a ring), and stays inside the window.
    QRect visible = target->visibleRegion().boundingRect();
    if (visible.isEmpty()) {
        overlay->hide();
        return;
    }
    const QRect full(target->mapTo(window, QPoint(0, 0)), target->size());
    QRect shown(target->mapTo(window, visible.topLeft()), visible.size());
    // Where the control is clipped, the ring is clipped with it.
    QRect clip = shown.adjusted(shown.left() == full.left() ? -pad : 0, shown.top() == full.top() ? -pad : 0,
                                shown.right() == full.right() ? pad : 0, shown.bottom() == full.bottom() ? pad : 0);
    clip &= window->rect();
    if (clip.isEmpty()) {
        overlay->hide();
        return;
    }
    bool ok = false;
    const double asked = target->property("focusRadius").toDouble(&ok);
    const double radius = ok ? asked : qMin(8.0, target->height() / 2.0);
    const QRectF control(full.translated(-clip.topLeft()));
    // Nothing moved: nothing to draw again (a repaint of the control must not start another).
    if (overlay->isVisible() && overlay->geometry() == clip && overlay->control == control && overlay->radius == radius) return;
    overlay->radius = radius;
    overlay->setGeometry(clip);
    overlay->control = control;
    overlay->show();
    raiseUnderNotices(overlay);
    overlay->update();
}

}  // namespace orvo
