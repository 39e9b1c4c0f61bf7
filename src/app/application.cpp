#include "application.h"

#include "core/api_errors.h"
#include "core/stack_trace.h"

namespace orvo {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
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
