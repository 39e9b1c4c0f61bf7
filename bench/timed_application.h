#pragma once

// An application that times the outermost events of the window's thread: the longest one (with
// its event type and receiver class), how long the thread was busy and how many events held it
// longer than a frame. A benchmark may also name its frames (`isFrame`, asked before the event
// runs) and count those painted while `shown` holds.
#include <QByteArray>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QThread>
#include <functional>

template <typename Base>
class TimedApplication : public Base {
public:
    using Base::Base;
    qint64 longestNs = 0;
    qint64 busyNs = 0;
    int overFrame = 0;
    QByteArray longestWhat;
    std::function<bool(QObject*, int)> isFrame;
    std::function<bool()> shown;
    int framesShown = 0;

    void reset()
    {
        longestNs = busyNs = 0;
        overFrame = framesShown = 0;
        longestWhat.clear();
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (depth_ > 0 || QThread::currentThread() != this->thread()) return Base::notify(receiver, event);
        ++depth_;
        const int type = event->type();
        const bool frame = isFrame && isFrame(receiver, type);
        const char* receiverClass = receiver->metaObject()->className();
        QElapsedTimer timer;
        timer.start();
        const bool done = Base::notify(receiver, event);
        const qint64 ns = timer.nsecsElapsed();
        --depth_;
        busyNs += ns;
        if (ns > 16'000'000) ++overFrame;
        if (frame && shown && shown()) ++framesShown;
        if (ns > longestNs) {
            longestNs = ns;
            longestWhat = "event " + QByteArray::number(type) + " to " + receiverClass;
        }
        return done;
    }

private:
    int depth_ = 0;
};
