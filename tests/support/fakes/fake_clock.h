#pragma once

#include "core/service_clock.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <limits>

namespace orvo::test {

class FakeClock;

class FakeTimer : public ClockTimer {
    Q_OBJECT
public:
    FakeTimer(FakeClock* clock, QObject* parent) : ClockTimer(parent), clock_(clock) {}
    void start(int ms, bool repeat) override;
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }
    int interval() const override { return interval_; }
    bool repeats() const { return repeat_; }
    qint64 due() const { return due_; }

private:
    friend class FakeClock;
    FakeClock* clock_;
    qint64 due_ = 0;
    int interval_ = 0;
    bool repeat_ = false;
    bool active_ = false;
};

// A clock that moves only when the test says so. Timers fire in the order of their due time;
// every start is recorded, so a test can read the delays a service asked for. What a timer wakes
// runs before the clock moves on: the posted events (a coroutine waiting on a timer resumes
// through one) are delivered after each firing, so a wait that starts another wait behaves as it
// would in real time.
class FakeClock : public ServiceClock {
public:
    struct Start {
        int ms;
        bool repeat;
    };

    FakeClock() { ServiceClock::setForTesting(this); }
    ~FakeClock() override { ServiceClock::setForTesting(nullptr); }

    QDateTime now() const override { return base_.addMSecs(nowMs_); }
    ClockTimer* createTimer(QObject* parent) override
    {
        auto* timer = new FakeTimer(this, parent);
        timers_.append(timer);
        return timer;
    }
    int jitter(int bound) override
    {
        jitterBounds.append(bound);
        return qBound(0, jitterValue, bound - 1);
    }

    // Starts the clock at `moment` instead of Monday 2025-03-10 09:00 UTC (before anything reads it).
    void startAt(const QDateTime& moment) { base_ = moment.addMSecs(-nowMs_); }
    // Moves time on by `ms`, firing every timer that falls due on the way.
    void advance(qint64 ms)
    {
        const qint64 target = nowMs_ + ms;
        while (FakeTimer* next = earliest(target)) fire(next);
        nowMs_ = target;
    }
    // Moves time to the earliest active timer and fires it; its interval, or -1 when none.
    int fireNext()
    {
        FakeTimer* next = earliest(std::numeric_limits<qint64>::max());
        if (!next) return -1;
        const int interval = next->interval_;
        fire(next);
        return interval;
    }
    // Active timers, single-shot or repeating.
    QList<FakeTimer*> active(bool repeat) const
    {
        QList<FakeTimer*> found;
        for (const auto& t : timers_)
            if (t && t->active_ && t->repeat_ == repeat) found.append(t);
        return found;
    }
    qint64 nowMs() const { return nowMs_; }
    void recordStart(int ms, bool repeat) { starts.append({ms, repeat}); }

    QList<Start> starts;
    QList<int> jitterBounds;
    int jitterValue = 0;

private:
    FakeTimer* earliest(qint64 limit) const
    {
        FakeTimer* best = nullptr;
        for (const auto& t : timers_)
            if (t && t->active_ && t->due_ <= limit && (!best || t->due_ < best->due_)) best = t;
        return best;
    }
    void fire(FakeTimer* timer)
    {
        nowMs_ = std::max(nowMs_, timer->due_);
        if (timer->repeat_)
            timer->due_ += std::max(1, timer->interval_);
        else
            timer->active_ = false;
        emit timer->timeout();
        QCoreApplication::sendPostedEvents();
    }

    QDateTime base_ = QDateTime(QDate(2025, 3, 10), QTime(9, 0), Qt::UTC);
    qint64 nowMs_ = 0;
    QList<QPointer<FakeTimer>> timers_;
};

inline void FakeTimer::start(int ms, bool repeat)
{
    interval_ = ms;
    repeat_ = repeat;
    active_ = true;
    due_ = clock_->nowMs() + ms;
    clock_->recordStart(ms, repeat);
}

}  // namespace orvo::test
