#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <functional>

namespace orvo {

// A widget of the flow that is no button but acts as one (the audience field that opens its dialog,
// the process explainer's header that folds it), as its owner's event filter handles it: the press
// is kept (it must not reach the panel below as a tap outside), a left-button release or Space,
// Return or Enter runs `activate`. True when the event was the target's.
inline bool handleTapTargetEvent(QEvent* event, const std::function<void()>& activate)
{
    if (event->type() == QEvent::MouseButtonPress) return true;
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        activate();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            activate();
            return true;
        }
    }
    return false;
}

}  // namespace orvo
