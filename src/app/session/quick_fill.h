#pragma once

#include <QString>

namespace orvo {

class AuthProvider;

// Whether the signed-in user is the developer account of the build (ORVO_DEVELOPER_ACCOUNT), for
// whom some forms show buttons that fill in sample data. Case does not matter; no user, or a build
// without a developer account, gives false.
bool quickFillEnabled(const AuthProvider* auth);
bool quickFillEnabledFor(const QString& email, const QString& developerAccount);

}  // namespace orvo
