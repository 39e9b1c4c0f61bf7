#pragma once

#include "platform/biometrics.h"

namespace orvo::host {

// No standard fingerprint prompt on this desktop: biometric unlock reports itself unavailable.
class LinuxBiometrics : public platform::Biometrics {
    Q_OBJECT
public:
    QCoro::Task<bool> canCheck() override;
    QCoro::Task<bool> isDeviceSupported() override;
    QCoro::Task<Outcome> authenticate(QString reason) override;
};

}  // namespace orvo::host
