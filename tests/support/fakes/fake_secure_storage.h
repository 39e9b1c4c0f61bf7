#pragma once

#include "platform/secure_storage.h"

#include <QHash>
#include <QCoro/QCoroTimer>

#include <chrono>

namespace orvo::test {

// Secure storage in memory. `failWith` makes every operation fail with that text, as a store that
// is there and fails; with `unavailable` set, as a desktop without a secret service. With
// `failingKeys` set, only the operations on those keys fail. `readDelay` makes reads answer after
// that long, as a keyring reached over the bus does (or one whose unlock prompt is open).
class FakeSecureStorage : public platform::SecureStorage {
    Q_OBJECT
public:
    QHash<QString, QString> items;
    QString failWith;
    bool unavailable = false;
    QStringList failingKeys;
    std::chrono::milliseconds readDelay{0};
    int operations = 0;
    int readsDone = 0;  // reads that have ended, answered or failed

    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        ++operations;
        if (readDelay.count() > 0) co_await QCoro::sleepFor(readDelay);
        ++readsDone;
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
        if (unavailable) throw platform::SecureStorageUnavailable(failWith);
        throw platform::PlatformException(failWith);
    }
};

}  // namespace orvo::test
