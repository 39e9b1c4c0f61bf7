// What waits on a panel when the program ends: the window goes after the event loop has ended,
// its panels tell their waiters through a queued call, and those calls must still run before the
// application is gone, or each waiting coroutine stays parked and its frame (with all it holds) is
// never freed. A plain program: it needs an application of its own that it can destroy.
#include "application.h"
#include "core/fire_and_forget.h"
#include "ui/panel_route.h"

#include <QWidget>

#include <cstdio>
#include <memory>

using namespace orvo;

namespace {

struct Held {};

QCoro::Task<void> waitOn(PanelRoute* route, std::shared_ptr<Held> held, bool* resumed)
{
    co_await route->waitClosed();
    *resumed = true;
    held.reset();
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::weak_ptr<Held> watch;
    bool resumed = false;
    {
        auto app = std::make_unique<Application>(argc, argv);
        auto window = std::make_unique<QWidget>();
        auto* route = new PanelRoute(window.get(), PanelRoute::Form::Dialog);
        route->open();
        auto held = std::make_shared<Held>();
        watch = held;
        fireAndForget(waitOn(route, std::move(held), &resumed), QStringLiteral("exit waiter"));
        // The event loop has ended (it never ran here); the window goes, then the application.
        window.reset();
        app.reset();
    }
    if (!resumed || !watch.expired()) {
        std::fprintf(stderr, "FAIL: the coroutine waiting on the panel was left parked at exit (resumed %d)\n", resumed);
        return 1;
    }
    std::printf("PASS: the panel's waiter finished before the application ended\n");
    return 0;
}
