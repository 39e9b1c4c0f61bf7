#include "worker_pool.h"

#include <QSemaphore>
#include <QThreadPool>
#include <memory>

namespace orvo::platform {

QThreadPool& workerPool()
{
    static QThreadPool pool;
    return pool;
}

namespace {

void startEveryThread(QThreadPool& pool)
{
    pool.setExpiryTimeout(-1);
    // Each task holds its thread until all are started, so that every start makes a new thread.
    const int count = pool.maxThreadCount();
    auto gate = std::make_shared<QSemaphore>(0);
    for (int i = 0; i < count; ++i) pool.start([gate] { gate->acquire(); });
    gate->release(count);
}

}  // namespace

void startThreadPools()
{
    static const bool started = [] {
        startEveryThread(*QThreadPool::globalInstance());
        startEveryThread(workerPool());
        return true;
    }();
    Q_UNUSED(started);
}

}  // namespace orvo::platform
