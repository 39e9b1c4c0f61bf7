#include "shell/ui/focus_discipline.h"

#include "shell/route_table.h"
#include "shell/ui/router.h"
#include "ui/focus_drop.h"

#include <QWidget>

namespace orvo {

FocusDiscipline::FocusDiscipline(Router* router) : QObject(router)
{
    connect(router, &Router::pageShown, this, [router](QWidget*) {
        // Pages inside the shell live on the shell's own stack and do not count.
        if (!RouteTable::isShellPath(router->path())) dropFocusSoon();
    });
    connect(router, &Router::shellCreated, this, [](QWidget*) { dropFocusSoon(); });
}

}  // namespace orvo
