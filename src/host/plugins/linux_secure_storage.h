#pragma once

#include "platform/secure_storage.h"

#include <chrono>
#include <memory>

namespace orvo::host {

class KeyringThread;
class OperationQueue;

// Secrets in the desktop's Secret Service (org.freedesktop.secrets), over QtDBus, or in KWallet
// where that is the desktop's only store.
//
// Items are filed as QtKeychain filed them (its libsecret schema), so values stored by earlier
// versions are read and theirs read ours. A key with nothing filed under it is answered by one
// search; only when a secret travels is a session opened, encrypted as libsecret encrypts it
// ("dh-ietf1024-sha256-aes128-cbc-pkcs7", "plain" only where the service offers nothing else),
// with the cipher's module (keyring/secret_cipher.h) loaded and its key pair made off the
// window's thread. The calls are made, and their answers handled, on a thread of the storage's
// own, so that none waits for the window's thread; the caller's task ends on the caller's thread.
// Items of a locked keyring are unlocked through the service's own prompt. Operations run one at
// a time, in the order issued. Every operation, an unanswered prompt included, ends within
// `timeout` of being issued: past it the operation fails.
//
// Where no Secret Service is on the session bus (none running, none started on demand) but
// KWallet's own service is (org.kde.kwalletd6 or org.kde.kwalletd5), operations go through
// QtKeychain as in earlier versions, from the module keychain/keychain_store.h, loaded off the
// window's thread only then. Only when neither is on the bus does an operation raise
// SecureStorageUnavailable; any other failure is a PlatformException.
class LinuxSecureStorage : public platform::SecureStorage {
    Q_OBJECT
public:
    explicit LinuxSecureStorage(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    ~LinuxSecureStorage() override;

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

private:
    std::chrono::milliseconds timeout_;
    // Operations run one at a time, in the order issued: the last one issued wins.
    std::unique_ptr<OperationQueue> queue_;
    std::unique_ptr<KeyringThread> keyring_;
};

}  // namespace orvo::host
