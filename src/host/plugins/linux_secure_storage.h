#pragma once

#include "platform/secure_storage.h"

#include <chrono>

namespace orvo::host {

// Secrets in the desktop's Secret Service (org.freedesktop.secrets), over QtDBus.
//
// Items are filed as QtKeychain filed them (its libsecret schema), so values stored by earlier
// versions are read and theirs read ours. A key with nothing filed under it is answered by one
// search; only when a secret travels is a session opened, encrypted as libsecret encrypts it
// ("dh-ietf1024-sha256-aes128-cbc-pkcs7", "plain" only where the service offers nothing else),
// with the cipher's module (keyring/secret_cipher.h) loaded off the window's thread: no call
// waits on the window's thread. Items of a locked keyring are unlocked through the service's own
// prompt. Every operation, an unanswered prompt included, ends within `timeout`: past it the
// operation fails. Only when no Secret Service is on the session bus (none running, none started
// on demand) does an operation raise SecureStorageUnavailable; any other failure is a
// PlatformException.
class LinuxSecureStorage : public platform::SecureStorage {
    Q_OBJECT
public:
    explicit LinuxSecureStorage(std::chrono::milliseconds timeout = std::chrono::seconds(30));

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

private:
    std::chrono::milliseconds timeout_;
};

}  // namespace orvo::host
