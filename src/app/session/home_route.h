#pragma once

#include "session/user.h"

#include <QString>
#include <optional>

namespace orvo {

// The page a role lands on after signing in, switching role or opening the application.
QString homeOf(UserRole role);
// The home of the user's active role; a user's home when nobody is signed in.
QString homeOf(const std::optional<User>& user);

}  // namespace orvo
