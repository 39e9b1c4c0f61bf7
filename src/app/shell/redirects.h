#pragma once

#include "session/user.h"
#include "shell/route_table.h"

#include <QString>
#include <optional>

namespace orvo {

// Where a location really leads: the top-level rules (sign-in, access approval, forced password
// change, kiosk accounts, the watch) and the route-level rewrites of single rows. Pure functions of
// the user, the loading state and the location; the router applies them on every navigation,
// login-state notification and language change.
class Redirects {
public:
    // The top-level redirect of a path; nullopt means the path stays.
    static std::optional<QString> redirect(const std::optional<User>& user, bool isLoading, const QString& path);
    // The watch rule; this program never runs on a watch.
    static std::optional<QString> watchDestination(bool signedIn, bool onWatch, const QString& path);
    // The route-level redirect of a matched row.
    static std::optional<QString> routeRedirect(const RouteMatch& match, const std::optional<User>& user);
    // Drops the path's trailing slashes once, then applies every redirect until the location
    // stays; nullopt after too many redirects. `redirect` and `match` see only such locations.
    static std::optional<QString> resolve(const std::optional<User>& user, bool isLoading, const QString& location);
    // Where an address asked for before a sign-in leads the signed-in `user`: the address after the
    // rewrites that only give a page its other address (the watch's sign-in page, the route-level
    // rows such as "/app/rooms"), when the rules then let the user see it; nullopt when they send
    // the user elsewhere (a page of another kind of account, a pending or forced-password account).
    static std::optional<QString> signedInDestination(const User& user, const QString& location);
    static constexpr int kRedirectLimit = 5;
};

}  // namespace orvo
