/*
 * Maps a role to its start page, with the user overload delegating to the role one.
 */
#include "session/home_route.h"

namespace orvo {

QString homeOf(UserRole role)
{
    switch (role) {
    case UserRole::ADMIN:
    case UserRole::MANAGER: return QStringLiteral("/app/dashboard");
    case UserRole::SUPPORT: return QStringLiteral("/app/support");
    case UserRole::KIOSK: return QStringLiteral("/tv");
    // Shares the final return with any value outside the enumeration.
    case UserRole::USER: break;
    }
    return QStringLiteral("/app/book");
}

QString homeOf(const std::optional<User>& user) { return homeOf(user ? user->role : UserRole::USER); }

}  // namespace orvo
