#pragma once

#include "session/user.h"

#include <QColor>
#include <QString>

namespace orvo::admin_look {

// The viewer's active role, as the login state holds it (none when signed out).
std::optional<UserRole> viewerRole();
QString viewerId();

// The colour that marks a role on the users page and in its dialogs: ADMIN purple, MANAGER blue,
// SUPPORT orange, USER green, KIOSK teal.
QColor roleColor(UserRole role);

}  // namespace orvo::admin_look
