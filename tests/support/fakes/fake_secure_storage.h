#pragma once

#include "platform/secure_storage.h"

#include <QHash>

namespace orvo::test {

// Secure storage in memory. `failWith` makes every operation fail with that text
// (e.g. "keyring unavailable" to act like a desktop without a secret service).
class FakeSecureStorage : public platform::SecureStorage {
    Q_OBJECT
public:
    QHash<QString, QString> items;
    QString failWith;
    int operations = 0;

    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        ++operations;
        if (!failWith.isEmpty()) throw platform::PlatformException(failWith);
        if (!items.contains(key)) co_return std::nullopt;
        co_return items.value(key);
    }
    QCoro::Task<void> write(QString key, QString value) override
    {
        ++operations;
        if (!failWith.isEmpty()) throw platform::PlatformException(failWith);
        items.insert(key, value);
        co_return;
    }
    QCoro::Task<void> remove(QString key) override
    {
        ++operations;
        if (!failWith.isEmpty()) throw platform::PlatformException(failWith);
        items.remove(key);
        co_return;
    }
};

}  // namespace orvo::test
