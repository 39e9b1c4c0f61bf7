#pragma once

#include "platform/push_messaging.h"

namespace orvo::host {

// No push messages on this desktop: no permission, no token, no messages.
class LinuxPushMessaging : public platform::PushMessaging {
    Q_OBJECT
public:
    bool isAvailable() const override { return false; }
    QCoro::Task<bool> requestPermission() override;
    QCoro::Task<std::optional<QString>> token() override;
    QCoro::Task<std::optional<QVariantMap>> initialMessage() override;
    QCoro::Task<void> deleteToken() override;
};

}  // namespace orvo::host
