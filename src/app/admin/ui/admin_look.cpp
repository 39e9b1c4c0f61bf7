/*
 * Answers who is looking at the administration and which colour stands for a role. The viewer is
 * read from the login state on each call, so nothing is cached here.
 */
#include "admin/ui/admin_look.h"

#include "session/app_context.h"
#include "session/auth_provider.h"
#include "ui/style.h"


namespace orvo::admin_look {

using namespace Qt::StringLiterals;

std::optional<UserRole> viewerRole()
{
    AuthProvider* auth = AppContext::auth();
    // Having no provider and having no signed-in user give the same answer: no role.
    if (!auth || !auth->user()) return std::nullopt;
    return auth->user()->role;
}

QString viewerId()
{
    AuthProvider* auth = AppContext::auth();
    return auth && auth->user() ? auth->user()->id : QString();
}

QColor roleColor(UserRole role)
{
    const ThemeTokens& t = ShellStyle::tokens();
    switch (role) {
    case UserRole::ADMIN: return t.violet;
    case UserRole::MANAGER: return t.info;
    case UserRole::SUPPORT: return t.accent;
    case UserRole::USER: return t.success;
    // Leaves the switch for the mixed colour below, which averages each channel: 0.2 and 0.6 give
    // 0.4.
    case UserRole::KIOSK: break;
    }
    // The kiosk's teal: halfway between the blue and the green of the theme.
    const QColor a = t.info;
    const QColor b = t.success;
    return QColor::fromRgbF((a.redF() + b.redF()) / 2, (a.greenF() + b.greenF()) / 2, (a.blueF() + b.blueF()) / 2);
}

}  // namespace orvo::admin_look
