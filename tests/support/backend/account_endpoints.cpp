#include "account_endpoints.h"

#include "endpoint_support.h"
#include "notification_endpoints.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace orvo::standin {

using namespace support;

namespace {

// The role names that staff may send. The order here carries no meaning, because namesFrom keeps
// the order of the request and the first name sent can become the primary role.
const QStringList kRoles{QStringLiteral("ADMIN"), QStringLiteral("MANAGER"), QStringLiteral("SUPPORT"),
                         QStringLiteral("USER"), QStringLiteral("KIOSK")};
// The error text of the areas route spells out these three names, so a change here needs the same
// change there.
const QStringList kAreas{QStringLiteral("BUSINESS"), QStringLiteral("MARKETING"), QStringLiteral("TECH_DESIGN")};
// Counted in QString units on the untrimmed text, so spaces count too. The message in
// checkNewPassword repeats the number and must change with it.
constexpr int kMinPasswordLength = 8;
// Compared with the reason before it is trimmed: 499 letters followed by two spaces make 501 and
// are refused. The reject route's message repeats the number.
constexpr int kMaxReasonLength = 500;

// Values of accessStatus. Asking for access sets PENDING, staff move an account to APPROVED or
// REJECTED, and asking again brings an account that is not approved back to PENDING.
const QString kPending = QStringLiteral("PENDING");
const QString kApproved = QStringLiteral("APPROVED");
const QString kRejected = QStringLiteral("REJECTED");

// Wraps the account under the key "user", the shape shared by the replies of the routes that
// change an account and return it.
QJsonObject userReply(const StandInUser& user)
{
    return QJsonObject{{QStringLiteral("user"), AuthStore::toJson(user)}};
}

// The plain acknowledgement. Without a message the key "message" is left out altogether instead of
// being sent as an empty text.
Response success(const QString& message = {})
{
    QJsonObject body{{QStringLiteral("success"), true}};
    if (!message.isEmpty())
        body.insert(QStringLiteral("message"), message);
    return Response::json(body);
}

// Returns the refusal to send back, or nullopt when the password is acceptable; callers return the
// contained response at once, before they change anything. With the minimum of 8, "secret7" is
// refused and "secret78" passes. A missing value or one that is not a string gets the "required"
// message.
std::optional<Response> checkNewPassword(const QJsonValue& value)
{
    if (!value.isString() || value.toString().isEmpty())
        return badRequest(QStringLiteral("Password is required"));
    if (value.toString().size() < kMinPasswordLength)
        return badRequest(QStringLiteral("Password must be at least 8 characters"));
    return std::nullopt;
}

// A list of names from `allowed`, in the order sent, without repeats; nullopt when the value is
// not a list or names something else.
std::optional<QStringList> namesFrom(const QJsonValue& value, const QStringList& allowed)
{
    if (!value.isArray())
        return std::nullopt;
    // An empty array ends up here as an empty list, which is not the same as nullopt. The role
    // routes refuse it, while the areas route accepts it as a way to clear the areas.
    QStringList names;
    for (const QJsonValue& item : value.toArray()) {
        if (!item.isString() || !allowed.contains(item.toString()))
            return std::nullopt;
        // The first occurrence wins: USER, ADMIN, USER becomes USER, ADMIN. Order matters to the
        // approve route, which takes the first name as the primary role.
        if (!names.contains(item.toString()))
            names.append(item.toString());
    }
    return names;
}

// Whether an account holds ADMIN or MANAGER: a manager may not reset, delete or re-role it.
bool holdsStaffRole(const StandInUser& user)
{
    // Both fields are needed. Accounts created by staff get only role filled in, while approval
    // fills both, and the roles route can leave ADMIN or MANAGER in roles behind a different
    // primary role.
    return user.role == QStringLiteral("ADMIN") || user.role == QStringLiteral("MANAGER")
        || user.roles.contains(QStringLiteral("ADMIN")) || user.roles.contains(QStringLiteral("MANAGER"));
}

// A manager acts on plain accounts only; an administrator on any.
bool mayActOn(const StandInUser& actor, const StandInUser& target)
{
    // The actor is judged by the primary role alone, the target by role and roles together through
    // holdsStaffRole.
    return actor.role == QStringLiteral("ADMIN") || !holdsStaffRole(target);
}

// The roles the actor may grant: an administrator any but KIOSK at approval, a manager MANAGER and USER.
bool mayGrant(const StandInUser& actor, const QStringList& roles, bool approval)
{
    // One forbidden name refuses the whole list: a manager sending USER and SUPPORT gets false at
    // the second name. An empty list would pass, so the caller has to reject that case first.
    for (const QString& role : roles) {
        if (actor.role == QStringLiteral("ADMIN")) {
            // KIOSK is refused only when approving a request. An administrator can still give it
            // when creating an account or through the roles route.
            if (approval && role == QStringLiteral("KIOSK"))
                return false;
        } else if (role != QStringLiteral("MANAGER") && role != QStringLiteral("USER")) {
            return false;
        }
    }
    return true;
}

// Draws ten random characters and adds a fixed ending, which gives 12 characters and so meets the
// minimum length that checkNewPassword asks of passwords chosen by users.
QString oneTimePassword()
{
    // The letters I, O, l and o and the digits 0 and 1 are left out of the random part, as they
    // are easily confused when read or typed.
    static const QString alphabet = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789");
    QString out;
    // The upper limit of bounded is exclusive, so the index stays inside the alphabet even if its
    // length changes.
    for (int i = 0; i < 10; ++i)
        out += alphabet.at(QRandomGenerator::global()->bounded(int(alphabet.size())));
    return out + QStringLiteral("#1");
}

// Registers the routes a person uses on their own account. Apart from the request for access, they
// go through signedIn and act on the account it passes in, so they take no id from the client.
void installOwnAccount(StandInBackend& backend)
{
    // A person without an account asks for one; a manager approves it later.
    backend.route("POST", QStringLiteral("/api/auth/request-access"), [&backend](const Request& request) {
        // Applied after trimming and lowercasing, so " Ana.K " is accepted as "ana.k", while a
        // single letter fails the minimum of two.
        static const QRegularExpression userName(QStringLiteral("^[a-z0-9._-]{2,64}$"));
        const QJsonObject body = request.jsonObject();
        const QString username = stringField(body, QStringLiteral("username")).value_or(QString()).trimmed().toLower();
        if (username.isEmpty())
            return badRequest(QStringLiteral("Username is required"));
        if (!userName.match(username).hasMatch())
            return badRequest(QStringLiteral("Invalid username"));
        if (const std::optional<Response> refused = checkNewPassword(body.value(QLatin1String("password"))))
            return *refused;
        // The username is kept in the email field, hence the lookup by email. It runs on the
        // lowercased name, so "Ana" clashes with an existing "ana".
        if (backend.auth().userByEmail(username))
            return Response::error(409, QStringLiteral("A user with this username already exists"));

        StandInUser user;
        user.id = backend.data().newId(QStringLiteral("usr"));
        user.email = username;
        user.name = stringField(body, QStringLiteral("name")).value_or(QString()).trimmed();
        // The display name is optional here; a missing or blank one falls back to the username, so
        // lists and the notification below have something to show.
        if (user.name.isEmpty())
            user.name = username;
        user.password = body.value(QLatin1String("password")).toString();
        // A plain role to start with. The approver's list replaces it when the request is
        // approved.
        user.role = QStringLiteral("USER");
        user.accessStatus = kPending;
        // addUser stores the account and returns the JSON that goes into the reply. The local user
        // stays usable for the audit entry and the notifications.
        const QJsonObject json = backend.addUser(user);
        // There is no actor to name, since nobody is signed in on this route; the new account's id
        // is recorded as the subject instead.
        recordAudit(backend, nullptr, QStringLiteral("CREATE"), QStringLiteral("USER"), user.id,
                    QStringLiteral("Access requested by %1").arg(username));
        // Both roles can approve requests, so both are told. The new account's id travels in the
        // data of the notification, and the link leads to the user list.
        for (const QString& role : {QStringLiteral("ADMIN"), QStringLiteral("MANAGER")}) {
            NotificationEndpoints::notifyRole(backend, role,
                                              {QStringLiteral("ACCESS_REQUEST"), QStringLiteral("New access request"),
                                               QStringLiteral("%1 asked for access").arg(user.name), {},
                                               QStringLiteral("/app/users"), {}, {},
                                               QJsonObject{{QStringLiteral("userId"), user.id}}});
        }
        return Response::json(QJsonObject{{QStringLiteral("message"), QStringLiteral("Access request sent")},
                                          {QStringLiteral("user"), json}},
                              201);
    });

    backend.route("POST", QStringLiteral("/api/auth/me/request-again"),
                  signedIn(backend, [&backend](const Request&, StandInUser& user) {
                      // Only an approved account is turned away. A rejected one goes back to
                      // PENDING, and one that is still pending simply stays so and gets another
                      // audit entry.
                      if (user.accessStatus == kApproved)
                          return badRequest(QStringLiteral("Access is already approved"));
                      user.accessStatus = kPending;
                      // Drops the reason of the earlier rejection, which would otherwise stay on
                      // an account that is waiting for a new decision.
                      user.accessRejectionReason.clear();
                      recordAudit(backend, &user, QStringLiteral("UPDATE"), QStringLiteral("USER"), user.id,
                                  QStringLiteral("Access requested again"));
                      return Response::json(userReply(user));
                  }));

    // Sets a password on the strength of the session alone, whereas change-password also compares
    // the current one. It clears mustChangePassword, which account creation, approval and a staff
    // reset switch on.
    backend.route("POST", QStringLiteral("/api/auth/me/set-password"),
                  signedIn(backend, [&backend](const Request& request, StandInUser& user) {
                      const QJsonValue password = request.jsonObject().value(QLatin1String("newPassword"));
                      if (const std::optional<Response> refused = checkNewPassword(password))
                          return *refused;
                      user.password = password.toString();
                      user.mustChangePassword = false;
                      recordAudit(backend, &user, QStringLiteral("UPDATE"), QStringLiteral("USER"), user.id,
                                  QStringLiteral("Password set"));
                      QJsonObject reply = userReply(user);
                      reply.insert(QStringLiteral("success"), true);
                      return Response::json(reply);
                  }));

    backend.route("POST", QStringLiteral("/api/auth/me/change-password"),
                  signedIn(backend, [&backend](const Request& request, StandInUser& user) {
                      const QJsonObject body = request.jsonObject();
                      const std::optional<QString> current = stringField(body, QStringLiteral("currentPassword"));
                      if (!current || current->isEmpty())
                          return badRequest(QStringLiteral("Current password is required"));
                      if (*current != user.password)
                          return badRequest(QStringLiteral("Current password is incorrect"));
                      const QJsonValue next = body.value(QLatin1String("newPassword"));
                      if (const std::optional<Response> refused = checkNewPassword(next))
                          return *refused;
                      // Has to come before the assignment below, as user.password still holds the
                      // old password at this point.
                      if (next.toString() == user.password)
                          return badRequest(QStringLiteral("The new password must differ from the current one"));
                      user.password = next.toString();
                      user.mustChangePassword = false;
                      recordAudit(backend, &user, QStringLiteral("UPDATE"), QStringLiteral("USER"), user.id,
                                  QStringLiteral("Password changed"));
                      return success(QStringLiteral("Password changed successfully"));
                  }));

    backend.route("PATCH", QStringLiteral("/api/auth/me/profile"),
                  signedIn(backend, [&backend](const Request& request, StandInUser& user) {
                      const QJsonValue name = request.jsonObject().value(QLatin1String("name"));
                      if (!name.isString() || name.toString().trimmed().isEmpty())
                          return badRequest(QStringLiteral("Name is required"));
                      // Measured after trimming, so spaces around a name of exactly 100 characters
                      // do not get it refused.
                      if (name.toString().trimmed().size() > 100)
                          return badRequest(QStringLiteral("Name is too long"));
                      user.name = name.toString().trimmed();
                      recordAudit(backend, &user, QStringLiteral("UPDATE"), QStringLiteral("USER"), user.id,
                                  QStringLiteral("Profile updated"));
                      return Response::json(userReply(user));
                  }));

    backend.route("DELETE", QStringLiteral("/api/auth/me"),
                  signedIn(backend, [&backend](const Request&, StandInUser& user) {
                      const StandInUser removed = user;  // `user` dies with the removal
                      // Written while the account still exists and from the copy, which also
                      // supplies the id for the three removals that follow.
                      recordAudit(backend, &removed, QStringLiteral("DELETE"), QStringLiteral("USER"), removed.id,
                                  QStringLiteral("Account deleted by its owner"));
                      // Notifications and push registrations are tied to the account by its id.
                      // Removing them along with it keeps entries for a deleted user from staying
                      // behind in the shared data.
                      backend.data().notifications.removeUser(removed.id);
                      backend.data().pushRegistrations.removeIf(
                          [&](const PushRegistration& r) { return r.userId == removed.id; });
                      backend.auth().removeUser(removed.id);
                      return success(QStringLiteral("Account deleted"));
                  }));
}

// Registers the routes by which staff manage accounts. Those with an id in the path look the
// account up first and answer not found before they check permissions or the body. The pointer
// they get leads to the stored account, so it must not be used after an account is added or
// removed.
void installUserAdministration(StandInBackend& backend)
{
    const QStringList staff{QStringLiteral("ADMIN"), QStringLiteral("MANAGER")};

    backend.route("GET", QStringLiteral("/api/auth/users"), withRole(backend, staff, [&backend](const Request&, StandInUser&) {
        QJsonArray users;
        for (const StandInUser& u : backend.auth().users())
            users.append(AuthStore::toJson(u));
        return Response::json(QJsonObject{{QStringLiteral("users"), users}});
    }));

    backend.route("GET", QStringLiteral("/api/auth/users/pending"),
                  withRole(backend, staff, [&backend](const Request&, StandInUser&) {
                      QJsonArray users;
                      for (const StandInUser& u : backend.auth().users()) {
                          // Rejected accounts are left out; they show up here again once their
                          // owner asks for access again.
                          if (u.accessStatus == kPending)
                              users.append(AuthStore::toJson(u));
                      }
                      return Response::json(QJsonObject{{QStringLiteral("users"), users}});
                  }));

    // Creates an approved account with a one-time password, shown once in the reply.
    backend.route("POST", QStringLiteral("/api/auth/users"),
                  withRole(backend, staff, [&backend](const Request& request, StandInUser& actor) {
                      // Unlike the pattern for access requests, this one has no hyphen: "ana-k"
                      // can be asked for there but is refused here. The nickname is already
                      // lowercase when it is matched.
                      static const QRegularExpression nick(QStringLiteral("^[a-zA-Z0-9._]{2,64}$"));
                      const QJsonObject body = request.jsonObject();
                      const QString name = stringField(body, QStringLiteral("name")).value_or(QString()).trimmed();
                      const QString nickname = stringField(body, QStringLiteral("nickname")).value_or(QString()).trimmed().toLower();
                      // Without a role in the body the account becomes a plain USER, which a
                      // manager may create too.
                      const QString role = stringField(body, QStringLiteral("role")).value_or(QStringLiteral("USER"));
                      if (name.size() < 2)
                          return badRequest(QStringLiteral("Name must be at least 2 characters"));
                      if (!nick.match(nickname).hasMatch())
                          return badRequest(QStringLiteral("Invalid nickname"));
                      if (!kRoles.contains(role))
                          return badRequest(QStringLiteral("Invalid role"));
                      // Stricter than mayGrant: a manager may grant MANAGER when approving a
                      // request, but can create only USER accounts directly.
                      if (actor.role != QStringLiteral("ADMIN") && role != QStringLiteral("USER"))
                          return forbidden(QStringLiteral("You may not grant these roles"));
                      if (backend.auth().userByEmail(nickname))
                          return Response::error(409, QStringLiteral("A user with this username already exists"));
                      StandInUser user;
                      user.id = backend.data().newId(QStringLiteral("usr"));
                      user.email = nickname;
                      user.name = name;
                      user.role = role;
                      // The local user keeps this text after addUser, and the reply reads it from
                      // there. The flag set next marks the password as one to be replaced.
                      user.password = oneTimePassword();
                      user.mustChangePassword = true;
                      // actor refers to an entry among the stored accounts, and addUser adds to
                      // them. The copy keeps the audit entry independent of whether that reference
                      // survives.
                      const StandInUser actorCopy = actor;
                      const QJsonObject json = backend.addUser(user);
                      recordAudit(backend, &actorCopy, QStringLiteral("CREATE"), QStringLiteral("USER"), user.id,
                                  QStringLiteral("User %1 created").arg(nickname));
                      return Response::json(QJsonObject{{QStringLiteral("user"), json},
                                                        {QStringLiteral("temporaryPassword"), user.password}},
                                            201);
                  }));

    backend.route("POST", QStringLiteral("/api/auth/users/{id}/approve"),
                  withRole(backend, staff, [&backend](const Request& request, StandInUser& actor) {
                      StandInUser* user = backend.auth().user(request.params.value(QStringLiteral("id")));
                      if (!user)
                          return notFound(QStringLiteral("User"));
                      // Unknown names and an empty list are refused before mayGrant runs, so that
                      // function sees only a list of known roles with at least one entry.
                      const std::optional<QStringList> roles = namesFrom(request.jsonObject().value(QLatin1String("roles")), kRoles);
                      if (!roles || roles->isEmpty())
                          return badRequest(QStringLiteral("At least one valid role is required"));
                      if (!mayGrant(actor, *roles, true))
                          return forbidden(QStringLiteral("You may not grant these roles"));
                      user->roles = *roles;
                      // The first role sent becomes the primary one: SUPPORT, USER gives role
                      // SUPPORT. Unlike in the roles route, the previous primary role is not kept
                      // even if it is in the list.
                      user->role = roles->first();
                      user->accessStatus = kApproved;
                      user->accessRejectionReason.clear();
                      // Set even for an account whose owner chose a password when asking for
                      // access.
                      user->mustChangePassword = true;
                      recordAudit(backend, &actor, QStringLiteral("UPDATE"), QStringLiteral("USER"), user->id,
                                  QStringLiteral("Access approved for %1").arg(user->email),
                                  QJsonObject{{QStringLiteral("roles"), QJsonArray::fromStringList(*roles)}});
                      return Response::json(userReply(*user));
                  }));

    backend.route("POST", QStringLiteral("/api/auth/users/{id}/reject"),
                  withRole(backend, staff, [&backend](const Request& request, StandInUser& actor) {
                      StandInUser* user = backend.auth().user(request.params.value(QStringLiteral("id")));
                      if (!user)
                          return notFound(QStringLiteral("User"));
                      const QJsonValue reason = request.jsonObject().value(QLatin1String("reason"));
                      // The reason may be left out, but an explicit null is neither undefined nor
                      // a string and is refused.
                      if (!reason.isUndefined() && !reason.isString())
                          return badRequest(QStringLiteral("Reason must be a text"));
                      if (reason.toString().size() > kMaxReasonLength)
                          return badRequest(QStringLiteral("Reason must be at most 500 characters"));
                      user->accessStatus = kRejected;
                      // A missing reason turns into an empty text here, which also overwrites the
                      // reason of an earlier rejection.
                      user->accessRejectionReason = reason.toString().trimmed();
                      recordAudit(backend, &actor, QStringLiteral("UPDATE"), QStringLiteral("USER"), user->id,
                                  QStringLiteral("Access denied for %1").arg(user->email));
                      return Response::json(userReply(*user));
                  }));

    // Open to administrators only, so there is no mayGrant check and every name in kRoles can be
    // given, KIOSK included.
    backend.route("POST", QStringLiteral("/api/auth/users/{id}/roles"),
                  withRole(backend, {QStringLiteral("ADMIN")},
                           [&backend](const Request& request, StandInUser& actor) {
                               StandInUser* user = backend.auth().user(request.params.value(QStringLiteral("id")));
                               if (!user)
                                   return notFound(QStringLiteral("User"));
                               const std::optional<QStringList> roles =
                                   namesFrom(request.jsonObject().value(QLatin1String("roles")), kRoles);
                               if (!roles || roles->isEmpty())
                                   return badRequest(QStringLiteral("At least one valid role is required"));
                               user->roles = *roles;
                               // Keeps the primary role as long as it is still granted. With role
                               // USER, sending SUPPORT, USER leaves USER in place, while sending
                               // SUPPORT alone makes SUPPORT the primary role.
                               if (!roles->contains(user->role))
                                   user->role = roles->first();
                               recordAudit(backend, &actor, QStringLiteral("UPDATE"), QStringLiteral("USER"), user->id,
                                           QStringLiteral("Roles of %1 changed").arg(user->email));
                               return Response::json(userReply(*user));
                           }));

    backend.route("POST", QStringLiteral("/api/auth/users/{id}/areas"),
                  withRole(backend, staff, [&backend](const Request& request, StandInUser& actor) {
                      StandInUser* user = backend.auth().user(request.params.value(QStringLiteral("id")));
                      if (!user)
                          return notFound(QStringLiteral("User"));
                      // A manager sets the areas of anyone but an administrator (a manager approving a
                      // new manager ticks the areas in the same dialog).
                      if (actor.role != QStringLiteral("ADMIN")
                          && (user->role == QStringLiteral("ADMIN") || user->roles.contains(QStringLiteral("ADMIN"))))
                          return forbidden(QStringLiteral("You may not change this account's areas"));
                      const std::optional<QStringList> areas =
                          namesFrom(request.jsonObject().value(QLatin1String("areas")), kAreas);
                      // Only a value that is no list or holds an unknown name is refused. An empty
                      // list passes and clears the areas, because the new list replaces the old
                      // one.
                      if (!areas)
                          return badRequest(QStringLiteral("Areas must be a list of BUSINESS, MARKETING or TECH_DESIGN"));
                      user->areas = *areas;
                      recordAudit(backend, &actor, QStringLiteral("UPDATE"), QStringLiteral("USER"), user->id,
                                  QStringLiteral("Approval areas of %1 changed").arg(user->email));
                      return Response::json(userReply(*user));
                  }));

    backend.route("PATCH", QStringLiteral("/api/auth/users/{id}/password"),
                  withRole(backend, staff, [&backend](const Request& request, StandInUser& actor) {
                      StandInUser* user = backend.auth().user(request.params.value(QStringLiteral("id")));
                      if (!user)
                          return notFound(QStringLiteral("User"));
                      // Comes before the password check, so a manager who targets a staff account
                      // is told it is forbidden whatever the body holds.
                      if (!mayActOn(actor, *user))
                          return forbidden(QStringLiteral("You may not reset this account's password"));
                      const QJsonValue password = request.jsonObject().value(QLatin1String("password"));
                      if (const std::optional<Response> refused = checkNewPassword(password))
                          return *refused;
                      user->password = password.toString();
                      // The new password was chosen by someone else, so the account is marked
                      // until its owner replaces it through set-password or change-password.
                      user->mustChangePassword = true;
                      recordAudit(backend, &actor, QStringLiteral("UPDATE"), QStringLiteral("USER"), user->id,
                                  QStringLiteral("Password of %1 reset").arg(user->email));
                      return success(QStringLiteral("Password reset"));
                  }));

    backend.route("DELETE", QStringLiteral("/api/auth/users/{id}"),
                  withRole(backend, staff, [&backend](const Request& request, StandInUser& actor) {
                      const QString id = request.params.value(QStringLiteral("id"));
                      const StandInUser* user = backend.auth().user(id);
                      if (!user)
                          return notFound(QStringLiteral("User"));
                      // Tested before mayActOn; otherwise a manager deleting their own account
                      // would get the general refusal instead of this explanation. Owners delete
                      // their account through the route under "me".
                      if (id == actor.id)
                          return badRequest(QStringLiteral("You cannot delete your own account here"));
                      if (!mayActOn(actor, *user))
                          return forbidden(QStringLiteral("You may not delete this account"));
                      // user points into the stored accounts and is no longer valid after
                      // removeUser, yet the audit text written afterwards still needs the email.
                      const QString email = user->email;
                      const StandInUser actorCopy = actor;  // the list changes below
                      backend.data().notifications.removeUser(id);
                      backend.data().pushRegistrations.removeIf([&](const PushRegistration& r) { return r.userId == id; });
                      backend.auth().removeUser(id);
                      recordAudit(backend, &actorCopy, QStringLiteral("DELETE"), QStringLiteral("USER"), id,
                                  QStringLiteral("User %1 deleted").arg(email));
                      return success(QStringLiteral("User deleted"));
                  }));
}

void installDevice(StandInBackend& backend)
{
    backend.route("POST", QStringLiteral("/api/fcm/register"),
                  signedIn(backend, [&backend](const Request& request, StandInUser& user) {
                      const QJsonObject body = request.jsonObject();
                      const std::optional<QString> token = stringField(body, QStringLiteral("token"));
                      if (!token || token->isEmpty())
                          return badRequest(QStringLiteral("Token is required"));
                      QList<PushRegistration>& list = backend.data().pushRegistrations;
                      // A token belongs to one account at a time. If A registers a token and B
                      // later registers the same one, only B's entry remains; registering again as
                      // the same user replaces the entry instead of doubling it. One user may
                      // still hold several different tokens.
                      list.removeIf([&](const PushRegistration& r) { return r.token == *token; });
                      // deviceInfo is kept just as it was sent, with no check of its type or
                      // presence.
                      list.append({user.id, *token, body.value(QLatin1String("deviceInfo"))});
                      return success();
                  }));

    // Public, like the real one: the update check may run before anyone signs in.
    backend.route("GET", QStringLiteral("/api/version/current"), [&backend](const Request&) {
        // Works on a copy, so the fallback below is not written back to the shared data. A version
        // object set there replaces the whole reply; its keys are not merged with the defaults.
        QJsonObject version = backend.data().version;
        if (version.isEmpty()) {
            version = QJsonObject{
                {QStringLiteral("version"), QStringLiteral("1.0.0")},
                {QStringLiteral("minVersion"), QStringLiteral("1.0.0")},
                {QStringLiteral("forceUpdate"), false},
                {QStringLiteral("critical"), false},
                {QStringLiteral("downloadUrl"), QJsonObject{{QStringLiteral("macos"), QStringLiteral("https://downloads.invalid/orvo-desk.dmg")}}},
                {QStringLiteral("releaseNotes"), QJsonObject{{QStringLiteral("en"), QStringLiteral("Bug fixes and improvements.")}}},
            };
        }
        return Response::json(version);
    });
}

} // namespace

// Registers the routes and then listens to the backend's own signals for the sign-in and sign-out
// entries. The lambdas hold the backend by reference, and it is also the context object of both
// connections, so these end when it is destroyed.
void AccountEndpoints::install(StandInBackend& backend)
{
    installOwnAccount(backend);
    installUserAdministration(backend);
    installDevice(backend);

    // Sign-ins and sign-outs land in the audit log, as the real backend records them. A sign-out
    // is taken when it arrives, while its session still names the user.
    QObject::connect(&backend, &StandInBackend::requestReceived, &backend, [&backend](const Request& request) {
        if (request.method != "POST" || request.path != QLatin1String("/api/auth/logout"))
            return;
        const std::optional<QString> id = backend.userIdForRequest(request);
        // A sign-out without a known session, or whose account is gone, gives a null pointer and
        // leaves no entry.
        if (const StandInUser* user = id ? backend.auth().user(*id) : nullptr)
            recordAudit(backend, user, QStringLiteral("LOGOUT"), QStringLiteral("SESSION"), user->id,
                        QStringLiteral("Signed out"));
    });
    // A sign-in is recorded only once it is answered, because the status tells whether it
    // succeeded; failed attempts leave no entry. The user is found through the email in the
    // request body.
    QObject::connect(&backend, &StandInBackend::requestAnswered, &backend, [&backend](const Request& request, int status) {
        if (request.method != "POST" || status != 200 || request.path != QLatin1String("/api/auth/login"))
            return;
        const QString email = request.jsonObject().value(QLatin1String("email")).toString();
        if (const StandInUser* user = backend.auth().userByEmail(email))
            recordAudit(backend, user, QStringLiteral("LOGIN"), QStringLiteral("SESSION"), user->id,
                        QStringLiteral("Signed in"));
    });
}

} // namespace orvo::standin
