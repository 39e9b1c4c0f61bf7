#pragma once

#include <QLatin1StringView>

// The slots that the account pages fill for other features through the shell's registry
// (Registry::addPart / parts, shell/registry.h), so that no feature includes the account's widgets.
namespace orvo::account_parts {

// "Your session expired. Please sign in again.", for a signed-out page other than the account's
// own (the intro). Context: none (an invalid QVariant). The widget shows itself only while the last
// session ended because the backend no longer knew it, until the next sign-in. Filled by the account.
inline constexpr QLatin1StringView kSessionExpiredNotice{"account.session_expired_notice"};

}  // namespace orvo::account_parts
