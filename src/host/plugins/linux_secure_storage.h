#pragma once

#include "platform/secure_storage.h"

namespace orvo::host {

// Secrets in the desktop's secret service (or KWallet) through QtKeychain.
class LinuxSecureStorage : public platform::SecureStorage {
    Q_OBJECT
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;
};

}  // namespace orvo::host
