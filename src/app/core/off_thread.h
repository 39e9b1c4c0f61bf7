#pragma once

#include <QFuture>
#include <QPromise>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

#include "core/memory_release.h"
#include "core/timeline_marks.h"
#include "platform/worker_pool.h"

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// Work that would hold the window's thread longer than a frame (reading and decoding a large
// reply, sorting thousands of rows) runs on a worker of the workers' pool (platform/worker_pool.h);
// the coroutine that awaits it resumes on its own thread with the plain value the work made. The work must
// touch no widget and no object of another thread: it takes its inputs by value (implicitly
// shared Qt values such as QJsonObject or QByteArray may be handed over as they are) and returns
// a value. An exception the work throws is thrown again where the result is awaited. Shortly after
// the work is back, the memory it freed is given back to the system (core/memory_release.h).
namespace orvo {

template <typename Work>
QCoro::Task<std::invoke_result_t<Work&>> offThread(Work work)
{
    using Result = std::invoke_result_t<Work&>;
    static_assert(!std::is_void_v<Result>, "offThread's work returns the value it made");
    struct Outcome {
        std::optional<Result> value;
        std::exception_ptr failure;
    };
    auto promise = std::make_shared<QPromise<std::shared_ptr<Outcome>>>();
    QFuture<std::shared_ptr<Outcome>> future = promise->future();
    promise->start();
    platform::workerPool().start([promise, work = std::move(work)]() mutable {
        auto outcome = std::make_shared<Outcome>();
        try {
            outcome->value.emplace(work());
        } catch (...) {
            outcome->failure = std::current_exception();
        }
        promise->addResult(std::move(outcome));
        promise->finish();
    });
    QElapsedTimer took;
    if (timeline::sink()) took.start();
    const std::shared_ptr<Outcome> outcome = co_await future;
    if (took.isValid()) timeline::mark("Worker", QStringLiteral("back after %1 ms").arg(took.elapsed()));
    // Such work allocates and frees much; once the window has what it needs, the rest goes back.
    memory::releaseSoon();
    if (outcome->failure) std::rethrow_exception(outcome->failure);
    co_return std::move(*outcome->value);
}

// Frees `value` on a worker of the workers' pool: thousands of records that nothing shows
// any more (a list a newer load replaced) would hold the window's thread while they are freed.
// Implicitly shared values may still be shared elsewhere: the worker then only drops its reference.
// Shortly after, the memory freed goes back to the system, as after offThread's work.
template <typename Value>
void freeOffThread(Value value)
{
    platform::workerPool().start([value = std::move(value)]() mutable { Value gone = std::move(value); });
    // What it held goes back to the system shortly after.
    memory::releaseSoon();
}

}  // namespace orvo
