#pragma once

#include <QObject>

namespace orvo {

class Router;

// Takes the keyboard focus away whenever a route is pushed onto the root: a page outside the
// signed-in shell or the shell itself (dialogs, panels and sheets drop it themselves). Pages inside
// the shell do not count. The focus is dropped at the end of the current turn of the event loop.
class FocusDiscipline : public QObject {
    Q_OBJECT
public:
    // Follows `router`'s root pages and shells for as long as both live.
    explicit FocusDiscipline(Router* router);
};

}  // namespace orvo
