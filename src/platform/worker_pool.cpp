#include "worker_pool.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThreadPool>
#include <memory>

namespace orvo::platform {

namespace {

QThreadPool& pool()
{
    static QThreadPool pool;
    return pool;
}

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

QThreadPool& workerPool()
{
    startThreadPools();
    return pool();
}

void startThreadPools()
{
    static const bool started = [] {
        startEveryThread(*QThreadPool::globalInstance());
        startEveryThread(pool());
        // The threads are kept for the whole run, so they end when the application does, not at
        // the process's exit: by then Qt has dropped the per-thread storage they hold (the font
        // caches of text laid out on a worker), which would be left behind unfreed.
        qAddPostRoutine([] {
            pool().waitForDone();
            QThreadPool::globalInstance()->waitForDone();
        });
        return true;
    }();
    Q_UNUSED(started);
}

}  // namespace orvo::platform
