/*
 * Answers each request at once with its empty result, so a caller awaiting a token gets nullopt,
 * not an exception.
 */
#include "linux_push_messaging.h"

namespace orvo::host {

QCoro::Task<bool> LinuxPushMessaging::requestPermission() { co_return false; }
QCoro::Task<std::optional<QString>> LinuxPushMessaging::token() { co_return std::nullopt; }
QCoro::Task<std::optional<QVariantMap>> LinuxPushMessaging::initialMessage() { co_return std::nullopt; }
QCoro::Task<void> LinuxPushMessaging::deleteToken() { co_return; }

}  // namespace orvo::host
