#pragma once

#include "platform/worker_pool.h"

#include <QSemaphore>
#include <QThreadPool>

#include <memory>

namespace orvo::test {

// Keeps every worker of the workers' pool (platform/worker_pool.h) busy until release() or the end
// of its scope: work handed to the pool meanwhile waits, so that a test can see what was left for a
// worker to do. Work the pool runs now is finished first.
class HeldWorkers {
public:
    HeldWorkers() : count_(platform::workerPool().maxThreadCount())
    {
        for (int i = 0; i < count_; ++i)
            platform::workerPool().start([running = running_, gate = gate_] {
                running->release();
                gate->acquire();
            });
        running_->acquire(count_);
    }
    ~HeldWorkers() { release(); }
    HeldWorkers(const HeldWorkers&) = delete;
    HeldWorkers& operator=(const HeldWorkers&) = delete;

    void release()
    {
        gate_->release(count_);
        count_ = 0;
    }

private:
    int count_;
    std::shared_ptr<QSemaphore> running_ = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> gate_ = std::make_shared<QSemaphore>();
};

}  // namespace orvo::test
