#pragma once

#include "platform/push_core.h"

namespace orvo::host {

// This desktop has no push messaging service: initialising succeeds and sets up nothing.
class LinuxPushCore : public platform::PushCore {
    Q_OBJECT
public:
    bool isAvailable() const override { return false; }
    QCoro::Task<void> initializeApp(platform::PushOptions options) override;
};

}  // namespace orvo::host
