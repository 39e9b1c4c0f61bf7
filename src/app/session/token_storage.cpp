#include "session/token_storage.h"

#include "platform/plugin_registry.h"
#include "platform/preferences.h"
#include "platform/secure_storage.h"

namespace orvo {

using platform::PlatformException;

TokenStorage& TokenStorage::instance()
{
    static TokenStorage storage;
    return storage;
}

bool TokenStorage::isKeyringMissing(const std::exception& error)
{
    const QString text = QString::fromUtf8(error.what());
    return text.contains(QLatin1String("libsecret")) || text.contains(QLatin1String("keyring"));
}

static platform::SecureStorage* secureStore()
{
    auto* store = platform::plugin<platform::SecureStorage>();
    if (!store) throw PlatformException(QString::fromUtf8("keyring: no secure storage plug-in is registered"));
    return store;
}

QCoro::Task<std::optional<QString>> TokenStorage::read(QString key)
{
    try {
        co_return co_await secureStore()->read(key);
    } catch (const std::exception& e) {
        if (!isKeyringMissing(e)) throw;
    }
    if (memory_.contains(key)) co_return memory_.value(key);
    // Values that earlier versions may have left in the plain preferences are deliberately not
    // read: a session cookie or token never comes from (or goes to) unencrypted storage.
    co_return std::nullopt;
}

QCoro::Task<void> TokenStorage::write(QString key, QString value)
{
    try {
        co_await secureStore()->write(key, value);
        co_return;
    } catch (const std::exception& e) {
        if (!isKeyringMissing(e)) throw;
    }
    memory_.insert(key, value);
}

QCoro::Task<void> TokenStorage::remove(QString key)
{
    try {
        co_await secureStore()->remove(key);
        co_return;
    } catch (const std::exception& e) {
        if (!isKeyringMissing(e)) throw;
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
