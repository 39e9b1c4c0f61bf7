#include "linux_secure_storage.h"

#include <qt6keychain/keychain.h>
#include <QCoro/QCoroSignal>

namespace {
const QString kServiceName = QString::fromUtf8("orvo-desk");

// Errors that mean no secret service is running carry "keyring" in their text.
orvo::platform::PlatformException failure(const QKeychain::Job& job)
{
    if (job.error() == QKeychain::NoBackendAvailable || job.error() == QKeychain::OtherError)
        return orvo::platform::PlatformException(QString::fromUtf8("keyring unavailable: ") + job.errorString());
    return orvo::platform::PlatformException(QString::fromUtf8("secure storage: ") + job.errorString());
}
}  // namespace

namespace orvo::host {

QCoro::Task<std::optional<QString>> LinuxSecureStorage::read(QString key)
{
    QKeychain::ReadPasswordJob job(kServiceName);
    job.setAutoDelete(false);
    job.setKey(key);
    job.start();
    co_await qCoro(&job, &QKeychain::Job::finished);
    if (job.error() == QKeychain::EntryNotFound) co_return std::nullopt;
    if (job.error() != QKeychain::NoError) throw failure(job);
    co_return job.textData();
}

QCoro::Task<void> LinuxSecureStorage::write(QString key, QString value)
{
    QKeychain::WritePasswordJob job(kServiceName);
    job.setAutoDelete(false);
    job.setKey(key);
    job.setTextData(value);
    job.start();
    co_await qCoro(&job, &QKeychain::Job::finished);
    if (job.error() != QKeychain::NoError) throw failure(job);
}

QCoro::Task<void> LinuxSecureStorage::remove(QString key)
{
    QKeychain::DeletePasswordJob job(kServiceName);
    job.setAutoDelete(false);
    job.setKey(key);
    job.start();
    co_await qCoro(&job, &QKeychain::Job::finished);
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound) throw failure(job);
}

}  // namespace orvo::host
