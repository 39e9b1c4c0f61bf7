#include "core/memory_release.h"
#include "platform/worker_pool.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace orvo::memory {
namespace {

constexpr int kDelayMs = 1500;
std::atomic<int> done{0};

// One heap for every thread. By default each thread that allocates gets a heap of its own, and a
// release gives back the free pages inside those heaps but never their free end: what a worker
// decoded (thousands of bookings, a reply of 200,000 entries) and freed again stayed resident
// after its page had gone. In the one shared heap the release also cuts the free end. Set before
// main() runs, while no thread has a heap yet.
//
// Small blocks freed are merged with their free neighbours at once. The allocator's default keeps
// them aside (in "fast bins") and tidies them all in one step at the next large free or request,
// under the heap's lock: after a worker freed the hundreds of thousands of small blocks of a large
// account's bookings, that step took tens of milliseconds, and the window's thread, which allocates
// from the same heap, waited on the lock in the middle of a frame. Recently freed blocks of each
// size are still reused at once from each thread's own cache.
#if defined(__GLIBC__)
const bool oneHeap = [] { return mallopt(M_ARENA_MAX, 1) == 1 && mallopt(M_MXFAST, 0) == 1; }();
#endif

void release()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    done.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

void releaseSoon()
{
    static QTimer* timer = nullptr;
    // Asked from the window's thread only; elsewhere (a worker) the next ask from there serves.
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread()) return;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(kDelayMs);
        QObject::connect(timer, &QTimer::timeout, [] { platform::workerPool().start(&release); });
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { timer = nullptr; });
    }
    // Asks that keep coming (a flood of reloads) do not put the release off for good: the first
    // ask of a quiet spell sets the time, the ones after it join that release.
    if (!timer->isActive()) timer->start();
}

int releasesDone() { return done.load(std::memory_order_relaxed); }

}  // namespace orvo::memory
