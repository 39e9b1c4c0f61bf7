#pragma once

#include <QObject>

namespace orvo {

class Router;

// Moves the keyboard focus whenever a route is pushed onto the root: a page outside the signed-in
// shell gives it to its first field (or first button), the shell itself takes it away (dialogs,
// panels and sheets place it themselves), and a page inside the shell that holds a form gives it
// to its first field (ui/focus_drop.h, focusFormSoon). The focus moves at the end of the current
// turn of the event loop.
class FocusDiscipline : public QObject {
    Q_OBJECT
public:
    // Follows `router`'s root pages and shells for as long as both live.
    explicit FocusDiscipline(Router* router);
};

}  // namespace orvo
