#pragma once

#include "plugin.h"

#include <optional>
#include <QCoro/QCoroTask>

namespace orvo::platform {

// No secret store can be reached (no Secret Service on the session bus, no session bus at all):
// the one failure after which a caller may keep values elsewhere. Its text contains "keyring".
class SecureStorageUnavailable : public PlatformException {
public:
    using PlatformException::PlatformException;
};

// The system's secret store. A store that is there but fails (refuses access, stays locked, does
// not answer in time, reports a D-Bus error) raises PlatformException; a missing store raises
// SecureStorageUnavailable.
class SecureStorage : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "secure_storage";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    // No value under `key` gives nullopt; a value that cannot be read (locked keyring) is a failure.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<void> write(QString key, QString value) = 0;
    // Removing a missing item is not an error; an item that stays in the store is.
    virtual QCoro::Task<void> remove(QString key) = 0;
};

}  // namespace orvo::platform
