#include "core/fire_and_forget.h"

#include "core/api_errors.h"
#include "core/stack_trace.h"

namespace orvo {

namespace {
QCoro::Task<void> guard(QCoro::Task<void> task, QString tag)
{
    try {
        co_await std::move(task);
    } catch (const std::exception& e) {
        logUncaught(tag + QStringLiteral(": ") + errorText(e));
    } catch (...) {
        logUncaught(tag + QStringLiteral(": unknown exception"));
    }
}
}  // namespace

void fireAndForget(QCoro::Task<void>&& task, const QString& tag)
{
    // The wrapper coroutine starts at once and owns `task` until it ends.
    [[maybe_unused]] auto running = guard(std::move(task), tag);
}

}  // namespace orvo
