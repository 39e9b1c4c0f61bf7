#pragma once

#include <QDateTime>
#include <QObject>

namespace orvo {

// A one-shot or periodic timer handed out by ServiceClock.
class ClockTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts (or restarts) the timer: once after `ms`, or every `ms` when `repeat` is set.
    virtual void start(int ms, bool repeat) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;

signals:
    void timeout();
};

// Time as the long-running services see it: the wall clock, their timers and the random jitter
// of reconnection delays. Tests install a clock of their own, so that pings, reconnections, undo
// windows and waits run without waiting for real seconds.
class ServiceClock {
public:
    virtual ~ServiceClock() = default;

    static ServiceClock& instance();
    // Replaces the clock for the rest of the run; nullptr restores the real one. The caller keeps
    // ownership. Timers made by the previous clock keep running on it.
    static void setForTesting(ServiceClock* clock);

    virtual QDateTime now() const = 0;
    // A stopped timer owned by `parent`.
    virtual ClockTimer* createTimer(QObject* parent) = 0;
    // A uniformly random integer from 0 to bound - 1.
    virtual int jitter(int bound) = 0;
};

}  // namespace orvo
