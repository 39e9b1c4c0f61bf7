#pragma once

#include <QObject>

#include <functional>

namespace orvo {

// Runs a piece of work once after the events already queued have been handled, however often it
// is asked for meanwhile: a burst of live events that each change what a page shows makes one
// render, not one per event. The owner (a QObject that outlives the call) holds it as a member;
// the work is dropped when the owner goes first.
class DeferredCall {
public:
    DeferredCall(QObject* owner, std::function<void()> work) : owner_(owner), work_(std::move(work)) {}

    void request()
    {
        if (pending_) return;
        pending_ = true;
        QMetaObject::invokeMethod(
            owner_,
            [this] {
                if (!pending_) return;
                pending_ = false;
                work_();
            },
            Qt::QueuedConnection);
    }
    // The work was done directly: the queued call does nothing.
    void done() { pending_ = false; }
    bool isPending() const { return pending_; }

private:
    QObject* owner_;
    std::function<void()> work_;
    bool pending_ = false;
};

}  // namespace orvo
