#pragma once

#include "platform/secure_storage.h"

#include <QHash>

namespace orvo::test {

// Secure storage in memory. `failWith` makes every operation fail with that text
// (e.g. "keyring unavailable" to act like a desktop without a secret service); with `failingKeys`
// set, only the operations on those keys fail.
class FakeSecureStorage : public platform::SecureStorage {
    Q_OBJECT
public:
    QHash<QString, QString> items;
    QString failWith;
    QStringList failingKeys;
    int operations = 0;

    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        ++operations;
        failIfAsked(key);
        if (!items.contains(key)) co_return std::nullopt;
        co_return items.value(key);
    }
    QCoro::Task<void> write(QString key, QString value) override
    {
        ++operations;
        failIfAsked(key);
        items.insert(key, value);
        co_return;
    }
    QCoro::Task<void> remove(QString key) override
    {
        ++operations;
        failIfAsked(key);
        items.remove(key);
        co_return;
    }

private:
    void failIfAsked(const QString& key) const
    {
        if (failWith.isEmpty() || (!failingKeys.isEmpty() && !failingKeys.contains(key))) return;
        throw platform::PlatformException(failWith);
    }
};

}  // namespace orvo::test
