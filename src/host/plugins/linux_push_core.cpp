/*
 * Ignores the options; the lone co_return still gives callers a task to await.
 */
#include "linux_push_core.h"

namespace orvo::host {

QCoro::Task<void> LinuxPushCore::initializeApp(platform::PushOptions)
{
    co_return;
}

}  // namespace orvo::host
