#include "shell/ui/focus_discipline.h"

#include "shell/route_table.h"
#include "shell/ui/router.h"
#include "ui/focus_drop.h"

#include <QWidget>

namespace orvo {

FocusDiscipline::FocusDiscipline(Router* router) : QObject(router)
{
    connect(router, &Router::pageShown, this, [router](QWidget* page) {
        // Pages inside the shell live on the shell's own stack and do not count. A root page
        // (sign-in, access request, intro) is ready for typing: its first field takes the keyboard.
        if (!RouteTable::isShellPath(router->path())) focusFirstFieldSoon(page);
        // A page of the shell with a form is ready for typing however it was opened (the palette,
        // the start address, a link): its first field takes the keyboard, and keys typed while
        // it opens reach it.
        else focusFormSoon(page);
    });
    connect(router, &Router::shellCreated, this, [](QWidget*) { dropFocusSoon(); });
    // The first page may have been shown before this watch began.
    if (QWidget* page = router->currentPage()) {
        if (!RouteTable::isShellPath(router->path())) focusFirstFieldSoon(page);
        else focusFormSoon(page);
    }
}

}  // namespace orvo
