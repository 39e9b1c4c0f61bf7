/*
 * Keeps a sign-in pair in secure storage behind a preference flag, and shows the system's
 * biometric prompt. The two halves meet only in the caller: authenticate() yields an outcome and
 * touches no credentials, while getStoredCredentials() looks at neither the prompt nor the flag.
 * enable() writes the flag, the nickname and the password in that order and falls back on
 * disable() when a step throws. Storage exceptions end as a plain answer or a logged warning
 * instead of reaching the caller.
 */
#include "session/biometric_service.h"

#include "platform/biometrics.h"
#include "platform/plugin_registry.h"
#include "platform/preferences.h"
#include "platform/secure_storage.h"

#include <QDebug>

namespace orvo {

using platform::Biometrics;
using platform::PlatformException;

namespace {

QString key(const char* name) { return QString::fromLatin1(name); }

// Throws instead of returning null, so a missing plug-in takes the same catch path in the callers
// as a store that fails.
platform::SecureStorage* secureStore()
{
    auto* store = platform::plugin<platform::SecureStorage>();
    if (!store) throw PlatformException(QString::fromUtf8("keyring: no secure storage plug-in is registered"));
    return store;
}

platform::Preferences* preferences()
{
    auto* prefs = platform::plugin<platform::Preferences>();
    if (!prefs) throw PlatformException(QString::fromUtf8("preferences: no plug-in is registered"));
    return prefs;
}

BiometricOutcome outcomeOf(Biometrics::Outcome outcome)
{
    switch (outcome) {
    case Biometrics::Outcome::Success: return BiometricOutcome::success;
    case Biometrics::Outcome::Cancelled: return BiometricOutcome::cancelled;
    case Biometrics::Outcome::NotAvailable:
    case Biometrics::Outcome::NotEnrolled:
    case Biometrics::Outcome::PasscodeNotSet: return BiometricOutcome::unavailable;
    case Biometrics::Outcome::LockedOut:
    case Biometrics::Outcome::PermanentlyLockedOut: return BiometricOutcome::lockedOut;
    case Biometrics::Outcome::Failed:
    case Biometrics::Outcome::OtherError: return BiometricOutcome::failed;
    }
    // Reached only by a value outside the enumerators above; it counts as a failed attempt.
    return BiometricOutcome::failed;
}

}  // namespace

BiometricService& BiometricService::instance()
{
    static BiometricService service;
    return service;
}

// Used when the facility throws instead of returning an outcome. The first two groups need the
// whole code in exact case, while "in_progress" may stand anywhere in any case: " LockedOut "
// gives lockedOut, "lockedout" gives failed.
BiometricOutcome BiometricService::outcomeForCode(const QString& code)
{
    static const QStringList unavailable{QStringLiteral("NotAvailable"), QStringLiteral("NotEnrolled"),
                                         QStringLiteral("PasscodeNotSet")};
    static const QStringList lockedOut{QStringLiteral("LockedOut"), QStringLiteral("PermanentlyLockedOut")};
    const QString trimmed = code.trimmed();
    if (unavailable.contains(trimmed)) return BiometricOutcome::unavailable;
    if (lockedOut.contains(trimmed)) return BiometricOutcome::lockedOut;
    if (trimmed.contains(QLatin1String("in_progress"), Qt::CaseInsensitive)) return BiometricOutcome::inProgress;
    return BiometricOutcome::failed;
}

QCoro::Task<bool> BiometricService::isAvailable()
{
    auto* facility = platform::plugin<Biometrics>();
    if (!facility) co_return false;
    try {
        if (!co_await facility->isDeviceSupported()) co_return false;
        // The facility's "can check" already includes an enrolled biometric; a device without
        // one answers false there.
        if (!co_await facility->canCheck()) co_return false;
    } catch (const PlatformException&) {
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> BiometricService::isEnabled()
{
    try {
        // The flag is checked before the store, so nothing is read from the keyring while the
        // switch is off.
        const auto flag = preferences()->value(key(kEnabledKey));
        if (!flag || !flag->toBool()) co_return false;
        auto* store = secureStore();
        const auto nickname = co_await store->read(key(kNicknameKey));
        if (!nickname) co_return false;
        const auto password = co_await store->read(key(kPasswordKey));
        co_return password.has_value();
    } catch (const std::exception&) {
        co_return false;
    }
}

QCoro::Task<bool> BiometricService::enable(QString nickname, QString password)
{
    // C++ does not allow co_await inside a catch handler, so this flag carries the result out of
    // the try block and disable() is awaited after it.
    bool stored = false;
    try {
        preferences()->setValue(key(kEnabledKey), true);
        auto* store = secureStore();
        co_await store->write(key(kNicknameKey), nickname);
        co_await store->write(key(kPasswordKey), password);
        stored = true;
    } catch (const std::exception& e) {
        qWarning().noquote() << "[Biometric] could not store the sign-in:" << QString::fromUtf8(e.what());
    }
    if (stored) co_return true;
    // Half-stored credentials must not leave the switch on: take everything back.
    co_await disable();
    co_return false;
}

QCoro::Task<void> BiometricService::disable()
{
    try {
        // The flag goes first: if the keyring then fails, isEnabled() already answers false, even
        // with credentials still stored.
        preferences()->remove(key(kEnabledKey));
        auto* store = secureStore();
        co_await store->remove(key(kNicknameKey));
        co_await store->remove(key(kPasswordKey));
    } catch (const std::exception& e) {
        qWarning().noquote() << "[Biometric] could not remove the stored sign-in:" << QString::fromUtf8(e.what());
    }
}

QCoro::Task<std::optional<BiometricCredentials>> BiometricService::getStoredCredentials()
{
    try {
        auto* store = secureStore();
        const auto nickname = co_await store->read(key(kNicknameKey));
        const auto password = co_await store->read(key(kPasswordKey));
        if (!nickname || !password) co_return std::nullopt;
        co_return BiometricCredentials{*nickname, *password};
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

QCoro::Task<void> BiometricService::updateStoredPassword(QString password)
{
    // Without this check a password could be written while the switch is off. isEnabled() also
    // answers false when the store cannot be read, so the update is skipped then too.
    if (!co_await isEnabled()) co_return;
    try {
        co_await secureStore()->write(key(kPasswordKey), password);
    } catch (const std::exception& e) {
        qWarning().noquote() << "[Biometric] could not update the stored password:" << QString::fromUtf8(e.what());
    }
}

QCoro::Task<BiometricOutcome> BiometricService::authenticate()
{
    // No co_await stands between this test and setting the flag, so a second call on the same
    // thread cannot slip in between.
    if (promptOpen_) co_return BiometricOutcome::inProgress;
    promptOpen_ = true;
    BiometricOutcome outcome = BiometricOutcome::failed;
    try {
        auto* facility = platform::plugin<Biometrics>();
        if (!facility) {
            outcome = BiometricOutcome::unavailable;
        } else {
            outcome = outcomeOf(co_await facility->authenticate(key(kReason)));
        }
    } catch (const PlatformException& e) {
        // The exception's text is taken as the failure code, so a longer message matches only
        // through "in_progress".
        outcome = outcomeForCode(e.text());
    } catch (const std::exception&) {
        outcome = BiometricOutcome::failed;
    }
    // The branches above assign the outcome instead of returning it, so that they all pass here. A
    // co_return inside the try would leave the flag set, and later calls would answer inProgress.
    promptOpen_ = false;
    co_return outcome;
}

}  // namespace orvo
