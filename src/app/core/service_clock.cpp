/*
 * Supplies the real clock and its timers, and lets a test clock take its place. Each call of
 * instance() looks up the replacement first, so a change takes effect from the next call.
 */
#include "core/service_clock.h"

#include <QRandomGenerator>
#include <QTimer>

namespace orvo {
namespace {

class RealTimer : public ClockTimer {
public:
    explicit RealTimer(QObject* parent) : ClockTimer(parent), timer_(new QTimer(this))
    {
        // Qt's default coarse timers may be off by about 5 %; precise ones aim at the millisecond.
        timer_->setTimerType(Qt::PreciseTimer);
        connect(timer_, &QTimer::timeout, this, &ClockTimer::timeout);
    }
    void start(int ms, bool repeat) override
    {
        timer_->setSingleShot(!repeat);
        timer_->start(ms);
    }
    void stop() override { timer_->stop(); }
    bool isActive() const override { return timer_->isActive(); }
    int interval() const override { return timer_->interval(); }

private:
    QTimer* timer_;
};

class RealClock : public ServiceClock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    ClockTimer* createTimer(QObject* parent) override { return new RealTimer(parent); }
    // QRandomGenerator needs a positive bound, so 0 or less gives no jitter. A bound of 1000 gives
    // 0 to 999.
    int jitter(int bound) override { return bound > 0 ? int(QRandomGenerator::global()->bounded(bound)) : 0; }
};

ServiceClock*& current()
{
    static ServiceClock* clock = nullptr;
    return clock;
}

}  // namespace

ServiceClock& ServiceClock::instance()
{
    static RealClock real;
    return current() ? *current() : real;
}

void ServiceClock::setForTesting(ServiceClock* clock) { current() = clock; }

}  // namespace orvo
