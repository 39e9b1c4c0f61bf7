/*
 * Registers the four /api/auth handlers on the backend and turns each request into calls on its
 * AuthStore, which holds the users and sessions. Login checks the credentials, opens a session and
 * hands out its token; the other handlers find the session again from the cookie that carries this
 * token. Switching the role changes the stored user itself, so later session checks report the new
 * role. A refused request gets an error response and leaves the store as it was.
 */
#include "auth_endpoints.h"

#include "auth_store.h"
#include "stand_in_backend.h"

#include <QJsonObject>

namespace orvo::standin {

namespace {

const QString kNotAuthenticated = QStringLiteral("Not authenticated");

} // namespace

void AuthEndpoints::install(StandInBackend& backend)
{
    // The handlers keep this reference after install returns, so the store must live as long as
    // the routes do.
    AuthStore& store = backend.auth();

    backend.route("POST", QStringLiteral("/api/auth/login"), [&store](const Request& request) {
        const QJsonObject body = request.jsonObject();
        const QJsonValue email = body.value(QLatin1String("email"));
        const QJsonValue password = body.value(QLatin1String("password"));
        if (!email.isString() || !password.isString())
            return Response::error(400, QStringLiteral("Email and password are required"));
        const StandInUser* user = store.userByEmail(email.toString());
        // An unknown address and a wrong password get the same answer, so the reply does not tell
        // which of the two was wrong.
        if (!user || user->password != password.toString())
            return Response::error(401, QStringLiteral("Invalid credentials"));
        // A request still waiting is refused with the words the sign-in page looks for; a refused
        // one signs in, and the user object carries the refusal and its reason for the
        // pending-approval page to show (and its "Request access again" to act on).
        if (user->accessStatus != QLatin1String("APPROVED") && user->accessStatus != QLatin1String("REJECTED"))
            return Response::error(401, QStringLiteral("Your account is pending approval"));

        const QString token = store.createSession(user->id);
        const QJsonObject cookie{{QStringLiteral("name"), QString::fromLatin1(AuthStore::CookieName)},
                                 {QStringLiteral("value"), token}};
        // The token goes out twice, in the body as a name and value pair and in the Set-Cookie
        // header.
        return Response::json(QJsonObject{{QStringLiteral("user"), AuthStore::toJson(*user)},
                                          {QStringLiteral("sessionCookie"), cookie}})
            .withHeader("Set-Cookie", AuthStore::sessionCookie(token));
    });

    backend.route("GET", QStringLiteral("/api/auth/me"), [&store](const Request& request) {
        const std::optional<QString> userId = store.userIdForRequest(request);
        if (!userId)
            return Response::error(401, kNotAuthenticated);
        return Response::json(QJsonObject{{QStringLiteral("user"), store.userJson(*userId)}});
    });

    backend.route("POST", QStringLiteral("/api/auth/logout"), [&store](const Request& request) {
        const QString token = request.cookie(AuthStore::CookieName);
        // Signing out without a cookie still succeeds and clears the cookie on the client.
        if (!token.isEmpty())
            store.endSession(token);
        return Response::json(QJsonObject{{QStringLiteral("success"), true}})
            .withHeader("Set-Cookie", AuthStore::clearedSessionCookie());
    });

    backend.route("POST", QStringLiteral("/api/auth/switch-role"), [&store](const Request& request) {
        const std::optional<QString> userId = store.userIdForRequest(request);
        if (!userId)
            return Response::error(401, kNotAuthenticated);
        const QJsonValue role = request.jsonObject().value(QLatin1String("role"));
        if (!role.isString() || role.toString().isEmpty())
            return Response::error(400, QStringLiteral("Role is required"));
        // The pointer is not null here, because userIdForRequest returns an id only while the
        // store holds that user.
        StandInUser* user = store.user(*userId);
        if (!user->roles.contains(role.toString()))
            return Response::error(403, QStringLiteral("Role not assigned to user"));
        user->role = role.toString();
        return Response::json(QJsonObject{{QStringLiteral("user"), AuthStore::toJson(*user)}});
    });
}

} // namespace orvo::standin
