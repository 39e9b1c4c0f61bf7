/*
 * Abstract interface whose three calls are coroutines, so a caller awaits each answer.
 * authenticate() gives an Outcome instead of a bool, which lets callers tell a cancelled prompt
 * from a lockout or missing enrolment.
 */
#pragma once

#include "plugin.h"

#include <QCoro/QCoroTask>

namespace orvo::platform {

// Fingerprint or face unlock.
class Biometrics : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "biometrics";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    enum class Outcome { Success, Cancelled, Failed, NotAvailable, NotEnrolled, LockedOut, PermanentlyLockedOut, PasscodeNotSet, OtherError };
    virtual QCoro::Task<bool> canCheck() = 0;
    virtual QCoro::Task<bool> isDeviceSupported() = 0;
    virtual QCoro::Task<Outcome> authenticate(QString reason) = 0;
};

}  // namespace orvo::platform
