#include "shell/ui/focus_discipline.h"

#include "shell/ui/router.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace orvo {

FocusDiscipline::FocusDiscipline(Router* router) : QObject(router)
{
    connect(router, &Router::pageShown, this, [router](QWidget*) {
        // Pages inside the shell live on the shell's own stack and do not count.
        if (!RouteTable::isShellPath(router->path())) routePushed();
    });
    connect(router, &Router::shellCreated, this, [](QWidget*) { routePushed(); });
}

void FocusDiscipline::routePushed()
{
    QTimer::singleShot(0, qApp, [] {
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    });
}

}  // namespace orvo
