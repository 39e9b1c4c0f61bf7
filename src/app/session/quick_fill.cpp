/*
 * Compares the signed-in e-mail with the build's developer account, both trimmed and lower-cased.
 */
#include "session/quick_fill.h"

#include "orvo/build_settings.h"
#include "session/auth_provider.h"

namespace orvo {

bool quickFillEnabledFor(const QString& email, const QString& developerAccount)
{
    const QString account = developerAccount.trimmed().toLower();
    // Without the empty check, an empty e-mail would match an unset account.
    return !account.isEmpty() && email.trimmed().toLower() == account;
}

bool quickFillEnabled(const AuthProvider* auth)
{
    if (!auth || !auth->user()) return false;
    return quickFillEnabledFor(auth->user()->email, QString::fromUtf8(build::kDeveloperAccount));
}

}  // namespace orvo
