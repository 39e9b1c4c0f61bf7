#include "session/token_storage.h"

#include "platform/plugin_registry.h"
#include "platform/preferences.h"
#include "platform/secure_storage.h"
#include "core/l10n/l10n.h"

#include <QDebug>

namespace orvo {

using platform::SecureStorageUnavailable;

SecureStorageException::SecureStorageException(QString detail)
    : AppError(L10n::get(QStringLiteral("Could not use the system keyring. Unlock it and try again."))), detail_(std::move(detail))
{
}

TokenStorage& TokenStorage::instance()
{
    static TokenStorage storage;
    return storage;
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

QCoro::Task<std::optional<QString>> TokenStorage::read(QString key)
{
    try {
        co_return co_await tokenStore()->read(key);
    } catch (const SecureStorageUnavailable&) {
    } catch (const std::exception& e) {
        rethrowAsStorageFailure(e, "reading");
    }
    if (memory_.contains(key)) co_return memory_.value(key);
    // Values that earlier versions may have left in the plain preferences are deliberately not
    // read: a session cookie or token never comes from (or goes to) unencrypted storage.
    co_return std::nullopt;
}

QCoro::Task<void> TokenStorage::write(QString key, QString value)
{
    try {
        co_await tokenStore()->write(key, value);
        co_return;
    } catch (const SecureStorageUnavailable&) {
    } catch (const std::exception& e) {
        rethrowAsStorageFailure(e, "storing");
    }
    memory_.insert(key, value);
}

QCoro::Task<void> TokenStorage::remove(QString key)
{
    try {
        co_await tokenStore()->remove(key);
        co_return;
    } catch (const SecureStorageUnavailable&) {
    } catch (const std::exception& e) {
        rethrowAsStorageFailure(e, "deleting");
    }
    memory_.remove(key);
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
