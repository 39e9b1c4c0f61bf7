#include "core/fire_and_forget.h"

#include "core/api_errors.h"

#include <QDebug>

namespace orvo {

namespace {
QCoro::Task<void> guard(QCoro::Task<void> task, QString tag)
{
    try {
        co_await std::move(task);
    } catch (const std::exception& e) {
        qWarning().noquote() << tag << errorText(e);
    } catch (...) {
        qWarning().noquote() << tag << "unknown failure";
    }
}
}  // namespace

void fireAndForget(QCoro::Task<void>&& task, const QString& tag)
{
    // The wrapper coroutine starts at once and owns `task` until it ends.
    [[maybe_unused]] auto running = guard(std::move(task), tag);
}

}  // namespace orvo
