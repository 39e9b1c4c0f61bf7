#pragma once

#include "platform/secure_storage.h"

#include <QDeadlineTimer>
#include <chrono>

namespace QKeychain {
class Job;
}

namespace orvo::host {

// Secrets in the desktop's secret service (or KWallet) through QtKeychain.
//
// Where the Secret Service runs, items of a locked keyring are unlocked through the service's own
// prompt before QtKeychain touches them (QtKeychain would take a locked item for a missing one,
// and a delete would skip it). Every operation, an unanswered unlock prompt included, ends within
// `timeout`: past it the operation fails. Only when no secret store is on the session bus at all
// does an operation raise SecureStorageUnavailable; any other failure is a PlatformException.
class LinuxSecureStorage : public platform::SecureStorage {
    Q_OBJECT
public:
    explicit LinuxSecureStorage(std::chrono::milliseconds timeout = std::chrono::seconds(30));

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

private:
    struct JobOutcome;
    QCoro::Task<JobOutcome> run(QKeychain::Job* job, QDeadlineTimer deadline);
    [[noreturn]] void fail(const JobOutcome& outcome, bool storeOnBus) const;

    std::chrono::milliseconds timeout_;
};

}  // namespace orvo::host
