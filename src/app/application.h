#pragma once

#include <QApplication>

#include <memory>

namespace orvo {

class FrameLog;

// The program's application object. Its event delivery is the last line of defence: an exception
// that escapes an event handler or a slot after start-up is logged as "[Uncaught] " with the error
// and the stack, and the event loop goes on. With ORVO_FRAME_LOG=1 it also times every frame and
// the longest event (see FrameLog).
class Q_DECL_EXPORT Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;
    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool deliver(QObject* receiver, QEvent* event);

    std::unique_ptr<FrameLog> frameLog_;
};

}  // namespace orvo
