/*
 * Answers at once without asking the system anything: authenticate() ignores its reason and gives
 * NotAvailable.
 */
#include "linux_biometrics.h"

namespace orvo::host {

QCoro::Task<bool> LinuxBiometrics::canCheck() { co_return false; }
QCoro::Task<bool> LinuxBiometrics::isDeviceSupported() { co_return false; }
QCoro::Task<platform::Biometrics::Outcome> LinuxBiometrics::authenticate(QString) { co_return Outcome::NotAvailable; }

}  // namespace orvo::host
