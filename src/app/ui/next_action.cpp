/*
 * Runs a callback at the next key or mouse press in a notice's window that falls outside the
 * notice. A watch object, child of the notice, filters the whole application's events, tests each
 * one, and retires itself at the first match.
 */
#include "ui/next_action.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace orvo {

namespace {

class NextActionWatch : public QObject {
public:
    NextActionWatch(QWidget* notice, std::function<void()> leave) : QObject(notice), notice_(notice), leave_(std::move(leave))
    {
        // With the watch as context, the timer does nothing if the notice goes first.
        QTimer::singleShot(0, this, [this] { qApp->installEventFilter(this); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (isAction(watched, event)) {
            qApp->removeEventFilter(this);
            // leave_ is emptied before the call, so an event raised while leave runs cannot start
            // it again.
            const std::function<void()> leave = std::exchange(leave_, {});
            // Deferred, since the watch is still inside its own event filter.
            deleteLater();
            if (leave) leave();
        }
        // The press is not swallowed: the base filter returns false and the widget still gets it.
        return QObject::eventFilter(watched, event);
    }

private:
    bool isAction(QObject* watched, QEvent* event) const
    {
        // Presses also pass through objects that are not widgets, such as the native window; those
        // are skipped, which makes the cast below valid.
        if (!leave_ || !notice_ || !watched->isWidgetType()) return false;
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::KeyPress) return false;
        auto* widget = static_cast<QWidget*>(watched);
        // Presses in another top-level window, such as a separate dialog, do not count.
        if (widget->window() != notice_->window() || widget == notice_ || notice_->isAncestorOf(widget)) return false;
        // A press on the notice (handed on to the window beneath when the notice leaves it) is none.
        if (event->type() == QEvent::MouseButtonPress
            && notice_->rect().contains(notice_->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint())))
            return false;
        if (event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_Meta:
            case Qt::Key_AltGr:
            case Qt::Key_Super_L:
            case Qt::Key_Super_R: return false;
            default: break;
            }
        }
        return true;
    }

    QPointer<QWidget> notice_;
    std::function<void()> leave_;
};

}  // namespace

void leaveOnNextAction(QWidget* notice, std::function<void()> leave)
{
    if (notice && leave) new NextActionWatch(notice, std::move(leave));
}

}  // namespace orvo
