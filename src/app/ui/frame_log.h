#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QThread>
#include <cstdio>

namespace orvo {

// The opt-in frame log: with ORVO_FRAME_LOG=1 in the environment the client writes one line to
// standard error for every frame its windows paint,
//
//   [Frame] at 10:42:07.315 paint 3.10 ms, longest gap 41.77 ms in Timer to QTimer
//
// the wall-clock time the frame ended, how long the frame took to lay out, paint and flush, and
// the longest time the window's event loop spent in one event (the paint included) since the
// previous line: while one event runs, the window can neither paint nor answer. A gap over a
// frame's length names that event's kind and the class of the object it went to. The marks of the
// client's timeline come in between, so a frame can be read against the reply it shows:
//
//   [Reply] at 10:42:07.102 GET /api/bookings/mine: 5123456 bytes
//   [Worker] at 10:42:07.215 back after 112 ms
//
// Without the
// variable nothing is measured: the application object holds no log and checks one pointer per
// event.
class FrameLog {
public:
    // Whether the environment asks for the log: ORVO_FRAME_LOG set to anything but "" or "0".
    static bool requested();

    // Measures the events of the thread that makes it (the window's).
    explicit FrameLog(std::FILE* out = stderr);
    ~FrameLog();

    // The application object delivers each event through this: it times the outermost event
    // deliveries of the window's thread and the frames (a top-level window's update request, or
    // the expose event of a window that is shown).
    template <typename Deliver>
    bool deliver(QObject* receiver, QEvent* event, Deliver&& send)
    {
        if (QThread::currentThread() != thread_) return send();
        const bool outermost = depth_++ == 0;
        const bool frame = isFrame(receiver, event);
        const qint64 start = (outermost || frame) ? clock_.nsecsElapsed() : 0;
        // What the event was is read before it runs: a deferred delete takes its receiver along.
        struct Leave {
            FrameLog& log;
            const QMetaObject* receiverClass;
            int type;
            bool outermost, frame;
            qint64 start;
            ~Leave() { log.leave(receiverClass, type, outermost, frame, start); }
        } leave{*this, outermost ? receiver->metaObject() : nullptr, int(event->type()), outermost, frame, start};
        return send();
    }

    // The longest gap since the last line, in milliseconds (tests).
    double pendingGapMs() const { return double(longestNs_) / 1e6; }
    // A gap longer than this is named by the event that held it.
    static constexpr qint64 kNamedGapNs = 17'000'000;

private:
    static bool isFrame(QObject* receiver, QEvent* event);
    void leave(const QMetaObject* receiverClass, int type, bool outermost, bool frame, qint64 start);
    static QByteArray describe(const QMetaObject* receiverClass, int type);

    std::FILE* out_;
    QThread* thread_;
    QElapsedTimer clock_;
    int depth_ = 0;
    qint64 longestNs_ = 0;
    QByteArray longestWhat_;
};

}  // namespace orvo
