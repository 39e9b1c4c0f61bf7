#pragma once

#include "fake_secure_storage.h"
#include "platform/plugin_registry.h"

#include <QCoro/QCoroSignal>
#include <memory>
#include <utility>

namespace orvo::test {

// A keyring that does not answer writes and removals (as one whose unlock prompt cannot show)
// until the test releases them; they then take effect, on `store`, in the order asked, as the
// desktop's store carries them out. Reads are answered by `store` at once. Taking the place of
// `store` among the plug-ins: registered on construction.
class HeldSecureStorage : public platform::SecureStorage {
    Q_OBJECT
public:
    explicit HeldSecureStorage(std::shared_ptr<FakeSecureStorage> store) : store_(std::move(store)) {}

    static std::shared_ptr<HeldSecureStorage> replacing(std::shared_ptr<FakeSecureStorage> store)
    {
        auto held = std::make_shared<HeldSecureStorage>(std::move(store));
        platform::PluginRegistry::instance().add(held);
        return held;
    }

    // Writes and removals waiting for release().
    int held() const { return held_; }
    // Lets those waiting go, in the order asked; later ones are answered at once.
    void release()
    {
        holding_ = false;
        emit released();
    }

    QCoro::Task<std::optional<QString>> read(QString key) override { co_return co_await store_->read(key); }
    QCoro::Task<void> write(QString key, QString value) override
    {
        co_await turn();
        co_await store_->write(key, value);
    }
    QCoro::Task<void> remove(QString key) override
    {
        co_await turn();
        co_await store_->remove(key);
    }

signals:
    void released();

private:
    // Those waiting resume in the order they began to wait (the order of the signal's connections).
    QCoro::Task<void> turn()
    {
        if (!holding_) co_return;
        ++held_;
        co_await qCoro(this, &HeldSecureStorage::released);
        --held_;
    }

    std::shared_ptr<FakeSecureStorage> store_;
    bool holding_ = true;
    int held_ = 0;
};

}  // namespace orvo::test
