#include "application.h"

#include "core/api_errors.h"
#include "core/stack_trace.h"
#include "ui/frame_log.h"

namespace orvo {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    if (FrameLog::requested()) frameLog_ = std::make_unique<FrameLog>();
}

Application::~Application() = default;

bool Application::notify(QObject* receiver, QEvent* event)
{
    if (frameLog_) return frameLog_->deliver(receiver, event, [&] { return deliver(receiver, event); });
    return deliver(receiver, event);
}

bool Application::deliver(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        logUncaught(errorText(e));
    } catch (...) {
        logUncaught(QStringLiteral("unknown exception"));
    }
    return false;
}

}  // namespace orvo
