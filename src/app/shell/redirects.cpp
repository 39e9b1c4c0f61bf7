/*
 * Decides where a location ends up. resolve alternates the top-level rules with the route-level
 * rewrites until neither moves the location, and signedInDestination uses it to test whether a
 * user may stay at an address. In redirect the first fitting rule wins, so the order of the rules
 * is part of their meaning. Nothing is stored between calls.
 */
#include "shell/redirects.h"

#include "core/url_encoding.h"
#include "session/home_route.h"

namespace orvo {

// With onWatch false, as the callers here pass it, only a signed-in user on the watch's sign-in
// page is moved.
std::optional<QString> Redirects::watchDestination(bool signedIn, bool onWatch, const QString& path)
{
    if (signedIn && path == QLatin1String("/watch/entrar")) return QStringLiteral("/watch");
    if (!onWatch) return std::nullopt;
    if (signedIn && path.startsWith(QLatin1String("/app"))) return QStringLiteral("/watch");
    if (!signedIn && path != QLatin1String("/watch/entrar")) return QStringLiteral("/watch/entrar");
    return std::nullopt;
}

std::optional<QString> Redirects::redirect(const std::optional<User>& user, bool isLoading, const QString& path)
{
    // 1. Public pages.
    if (path.startsWith(QLatin1String("/b/")) || path.startsWith(QLatin1String("/attendee/")) ||
        path.startsWith(QLatin1String("/e/")) || path == QLatin1String("/intro-loop"))
        return std::nullopt;
    // 2. The start check is running.
    if (isLoading) return std::nullopt;
    // From here on, signedIn guards each access to the optional user.
    const bool signedIn = user.has_value();
    const QString pending = QStringLiteral("/pending-approval");
    // 3. Access not approved.
    if (signedIn && !user->hasAppAccess())
        return path == pending ? std::nullopt : std::optional<QString>(pending);
    // 4. Approved on the pending page.
    if (signedIn && path == pending) return homeOf(user);
    // 5. Watch rule.
    if (auto target = watchDestination(signedIn, false, path)) return target;
    // 6. Kiosk accounts see only the TV wall and the kiosk.
    if (signedIn && user->role == UserRole::KIOSK) {
        // Kiosk accounts leave the function in this block, so the password rules and the home
        // redirects below do not apply to them.
        if (path == QLatin1String("/tv") || path.startsWith(QLatin1String("/kiosk"))) return std::nullopt;
        return QStringLiteral("/tv");
    }
    const QString changePassword = QStringLiteral("/change-password");
    // 7, 8. Forced password change.
    if (signedIn && user->mustChangePassword && path != changePassword) return changePassword;
    // Once the password is changed, its page leads home instead of staying reachable.
    if (signedIn && !user->mustChangePassword && path == changePassword) return homeOf(user);
    // 9. The root.
    if (path == QLatin1String("/")) return signedIn ? homeOf(user) : QStringLiteral("/intro");
    // 10. Signed in on the intro or the sign-in page.
    if (signedIn && (path == QLatin1String("/intro") || path == QLatin1String("/login"))) return homeOf(user);
    // 11. Signed out elsewhere than the signed-out pages.
    if (!signedIn && path != QLatin1String("/login") && path != QLatin1String("/request-access") &&
        path != QLatin1String("/intro"))
        return QStringLiteral("/intro");
    // 12.
    return std::nullopt;
}

std::optional<QString> Redirects::routeRedirect(const RouteMatch& m, const std::optional<User>& user)
{
    // While signed out, resolve gets here only during the start check; otherwise rule 11 has
    // already sent "/app" to "/intro".
    if (m.pattern == QLatin1String("/app")) return user ? homeOf(user) : QStringLiteral("/login");
    if (m.pattern == QLatin1String("/app/rooms")) return QStringLiteral("/app/book/rooms");
    if (m.pattern == QLatin1String("/app/schedule")) {
        QString target = QStringLiteral("/app/book/engagement");
        // The draft id travels on as one query component, so it cannot add keys of its own.
        if (auto draftId = m.queryValue(QStringLiteral("draftId")))
            target += QueryString().add(QStringLiteral("draftId"), *draftId).toString();
        return target;
    }
    return std::nullopt;
}

std::optional<QString> Redirects::resolve(const std::optional<User>& user, bool isLoading, const QString& location)
{
    QString current = RouteTable::normalized(location.isEmpty() ? QStringLiteral("/") : location);
    // Six passes allow five redirects and a last one that finds the location settled. For an
    // approved user, "/app/schedule?draftId=7" becomes "/app/book/engagement?draftId=7" in the
    // first pass and is returned in the second.
    for (int hop = 0; hop <= kRedirectLimit; ++hop) {
        if (auto target = redirect(user, isLoading, RouteTable::pathOf(current))) {
            // A rule that names the current path counts as settled. Following it would drop the
            // query and could use up the passes on the same page.
            if (*target == RouteTable::pathOf(current)) return current;
            current = RouteTable::normalized(*target);
            continue;
        }
        const RouteMatch m = RouteTable::match(current);
        // A location without a row has no rewrite and is returned as it stands.
        if (m.pattern.isEmpty()) return current;
        if (auto target = routeRedirect(m, user)) {
            current = RouteTable::normalized(*target);
            continue;
        }
        return current;
    }
    return std::nullopt;
}

// Applies the harmless rewrites first and asks resolve only afterwards, because the result of
// resolve alone would not tell a rewrite from a refusal.
std::optional<QString> Redirects::signedInDestination(const User& user, const QString& location)
{
    QString current = RouteTable::normalized(location.isEmpty() ? QStringLiteral("/") : location);
    for (int hop = 0; hop <= kRedirectLimit; ++hop) {
        if (auto target = watchDestination(true, false, RouteTable::pathOf(current))) {
            current = RouteTable::normalized(*target);
            continue;
        }
        const RouteMatch m = RouteTable::match(current);
        if (auto target = m.pattern.isEmpty() ? std::nullopt : routeRedirect(m, user)) {
            current = RouteTable::normalized(*target);
            continue;
        }
        // Any change now means that a rule sends the user elsewhere. "/app/rooms" has become
        // "/app/book/rooms" by this point; a kiosk account is moved on from there, so it gets
        // nullopt. Running out of passes in resolve also compares unequal.
        if (resolve(user, false, current) == current) return current;
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace orvo
