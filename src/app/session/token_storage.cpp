#include "session/token_storage.h"

#include "platform/plugin_registry.h"
#include "platform/preferences.h"
#include "platform/secure_storage.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"

#include <QDebug>
#include <utility>

namespace orvo {

using platform::SecureStorageUnavailable;

SecureStorageException::SecureStorageException(QString detail)
    : AppError(L10n::get(QStringLiteral("Could not use the system keyring. Unlock it and try again."))), detail_(std::move(detail))
{
}

TokenStorage& TokenStorage::instance()
{
    static TokenStorage* storage = new TokenStorage;
    return *storage;
}

namespace {

platform::SecureStorage* tokenStore()
{
    auto* store = platform::plugin<platform::SecureStorage>();
    if (!store) throw SecureStorageUnavailable(QString::fromUtf8("keyring: no secure storage plug-in is registered"));
    return store;
}

// Only a missing store lets a value live in memory instead; a store that is there and fails is a
// failure for the caller, so that nothing is reported stored or deleted that was not.
[[noreturn]] void rethrowAsStorageFailure(const std::exception& error, const char* operation)
{
    const QString detail = QString::fromUtf8(error.what());
    qWarning().noquote() << "[TokenStorage]" << operation << "failed:" << detail;
    throw SecureStorageException(detail);
}

}  // namespace

void TokenStorage::resetForTesting()
{
    memory_.clear();
    deleted_.clear();
    toKeep_.clear();
    keeping_ = false;
    ++run_;
    storeRefused_ = false;
    runOnly_ = false;
}

void TokenStorage::storeRefused() { storeRefused_ = true; }

void TokenStorage::keptInMemoryOnly()
{
    if (std::exchange(runOnly_, true)) return;
    qInfo().noquote() << "[TokenStorage] the session is kept for this run only";
    emit notRemembered();
}

QCoro::Task<std::optional<QString>> TokenStorage::read(QString key)
{
    if (memory_.contains(key)) co_return memory_.value(key);
    // Deleted in this run: gone, whatever the store still holds (its deletion may be under way,
    // or may have failed).
    if (deleted_.contains(key)) co_return std::nullopt;
    // Asked once and refused (a locked keyring whose prompt went unanswered): not asked again.
    if (storeRefused_) co_return std::nullopt;
    try {
        co_return co_await tokenStore()->read(key);
    } catch (const SecureStorageUnavailable&) {
    } catch (const std::exception& e) {
        storeRefused();
        rethrowAsStorageFailure(e, "reading");
    }
    // Values that earlier versions may have left in the plain preferences are deliberately not
    // read: a session cookie or token never comes from (or goes to) unencrypted storage.
    co_return std::nullopt;
}

QCoro::Task<void> TokenStorage::write(QString key, QString value)
{
    memory_.insert(key, value);
    deleted_.remove(key);
    if (storeRefused_) {
        keptInMemoryOnly();
        co_return;
    }
    toKeep_.removeIf([&](const std::pair<QString, QString>& kept) { return kept.first == key; });
    toKeep_.append({key, value});
    if (!keeping_) fireAndForget(keepAll(), QString::fromUtf8("[TokenStorage] keeping"));
}

// One value at a time, in the order saved: a store that refuses one (a dismissed prompt) is not
// asked for the next.
QCoro::Task<void> TokenStorage::keepAll()
{
    keeping_ = true;
    const quint64 run = run_;
    while (!toKeep_.isEmpty()) {
        const auto [key, value] = toKeep_.takeFirst();
        if (!storeRefused_) {
            try {
                co_await tokenStore()->write(key, value);
                if (run != run_) co_return;
                continue;
            } catch (const SecureStorageUnavailable&) {
            } catch (const std::exception& e) {
                qWarning().noquote() << "[TokenStorage] storing failed:" << QString::fromUtf8(e.what());
                if (run == run_) storeRefused();
            }
            if (run != run_) co_return;
        }
        keptInMemoryOnly();
    }
    keeping_ = false;
}

QCoro::Task<void> TokenStorage::remove(QString key)
{
    memory_.remove(key);
    deleted_.insert(key);
    toKeep_.removeIf([&](const std::pair<QString, QString>& kept) { return kept.first == key; });
    try {
        co_await tokenStore()->remove(key);
        co_return;
    } catch (const SecureStorageUnavailable&) {
    } catch (const std::exception& e) {
        rethrowAsStorageFailure(e, "deleting");
    }
    // Clear any copy a much older version might have left in the plain preferences.
    if (auto* prefs = platform::plugin<platform::Preferences>()) {
        try {
            prefs->remove(key);
        } catch (const std::exception&) {
        }
    }
}

QCoro::Task<std::optional<QString>> TokenStorage::readSessionCookie() { return read(QString::fromLatin1(kSessionCookieKey)); }
QCoro::Task<void> TokenStorage::saveSessionCookie(QString cookie) { return write(QString::fromLatin1(kSessionCookieKey), cookie); }
QCoro::Task<void> TokenStorage::deleteSessionCookie() { return remove(QString::fromLatin1(kSessionCookieKey)); }
QCoro::Task<std::optional<QString>> TokenStorage::readToken() { return read(QString::fromLatin1(kTokenKey)); }
QCoro::Task<void> TokenStorage::saveToken(QString token) { return write(QString::fromLatin1(kTokenKey), token); }
QCoro::Task<void> TokenStorage::deleteToken() { return remove(QString::fromLatin1(kTokenKey)); }

}  // namespace orvo
