#pragma once

#include <QFuture>
#include <QString>

namespace orvo::host {

// QtKeychain, for desktops whose secret store is KWallet's own service and no Secret Service:
// there the secure-storage plug-in reads, writes and deletes through QtKeychain, as earlier
// versions did, so that what they kept in KWallet is read. The module "orvo_host_keychain" holds
// QtKeychain; the plug-in loads it off the window's thread, and only where no Secret Service is
// on the bus, so a start that reaches the Secret Service loads none of it (platform/module_loader.h).
// QtKeychain's jobs run on a thread of the module's own: its choice of store asks the bus and waits
// for the answer.
class KeychainStore {
public:
    struct Outcome {
        enum class Result { stored, notFound, noStore, failed };
        Result result = Result::failed;
        QString text;   // what a read found
        QString error;  // QtKeychain's account of a failure
    };

    virtual ~KeychainStore() = default;
    // Each runs one QtKeychain job on the item `key` of `service`; the future ends when the job does.
    virtual QFuture<Outcome> read(const QString& service, const QString& key) = 0;
    virtual QFuture<Outcome> write(const QString& service, const QString& key, const QString& value) = 0;
    virtual QFuture<Outcome> remove(const QString& service, const QString& key) = 0;

    static constexpr const char* kModule = "orvo_host_keychain";
};

}  // namespace orvo::host

#define OrvoHostKeychainStore_iid "orvo.host.KeychainStore/1"
Q_DECLARE_INTERFACE(orvo::host::KeychainStore, OrvoHostKeychainStore_iid)
