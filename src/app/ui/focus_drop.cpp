#include "ui/focus_drop.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace orvo {

void dropFocusSoon()
{
    QTimer::singleShot(0, qApp, [] {
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    });
}

}  // namespace orvo
