/*
 * Keeps users in a list and sessions in a map from token to user id, and answers who a request
 * belongs to by reading its cookie, looking up the token and checking that the user still exists.
 * Once keepSessionsIn has set a file, each change to the sessions rewrites that file whole; users
 * are never written. Users must be added before keepSessionsIn is called, since sessions of
 * unknown users are dropped on loading.
 */
#include "auth_store.h"

#include "request.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QRandomGenerator>
#include <QUuid>

namespace orvo::standin {

using namespace Qt::StringLiterals;

QJsonObject AuthStore::addUser(StandInUser user)
{
    if (user.id.isEmpty())
        user.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Role and roles fill each other in: role ADMIN alone gives the list {ADMIN}, and a list
    // {USER, ADMIN} without a role makes USER the current one.
    if (user.roles.isEmpty() && !user.role.isEmpty())
        user.roles = {user.role};
    if (user.role.isEmpty() && !user.roles.isEmpty())
        user.role = user.roles.first();
    if (!user.createdAt.isValid()) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        user.createdAt = QDateTime::fromMSecsSinceEpoch(now.toMSecsSinceEpoch(), Qt::UTC);
    }
    // The id is copied first because the user is moved from below. Replacing a user in place keeps
    // its sessions, which refer to it by id.
    const QString id = user.id;
    if (StandInUser* existing = this->user(id))
        *existing = std::move(user);
    else
        m_users.append(std::move(user));
    return userJson(id);
}

bool AuthStore::removeUser(const QString& id)
{
    const qsizetype removed = m_users.removeIf([&](const StandInUser& u) { return u.id == id; });
    // Sessions go with their user, and the file is rewritten only if there were some to drop.
    if (m_sessions.removeIf([&](const auto& it) { return it.value() == id; }) > 0)
        saveSessions();
    return removed > 0;
}

// Returns a pointer into the list, so it must not be kept across adding or removing users.
StandInUser* AuthStore::user(const QString& id)
{
    for (StandInUser& u : m_users) {
        if (u.id == id)
            return &u;
    }
    return nullptr;
}

const StandInUser* AuthStore::user(const QString& id) const
{
    return const_cast<AuthStore*>(this)->user(id);
}

StandInUser* AuthStore::userByEmail(const QString& email)
{
    for (StandInUser& u : m_users) {
        if (u.email == email)
            return &u;
    }
    return nullptr;
}

QList<StandInUser> AuthStore::users() const
{
    return m_users;
}

QString AuthStore::createSession(const QString& userId)
{
    // Eight 32-bit words are 32 random bytes, or 64 hex characters, well above the 32 that
    // keepSessionsIn asks of a stored token.
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    const QString token = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex());
    m_sessions.insert(token, userId);
    saveSessions();
    return token;
}

void AuthStore::endSession(const QString& token)
{
    if (m_sessions.remove(token))
        saveSessions();
}

int AuthStore::sessionsOf(const QString& userId) const
{
    int open = 0;
    for (const QString& owner : m_sessions)
        if (owner == userId) ++open;
    return open;
}

bool AuthStore::keepSessionsIn(const QString& path, QString* error)
{
    QFile file(path);
    // A file that does not exist yet is no error; the save below creates it.
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = file.errorString();
            return false;
        }
        // {"sessions": [{"token": "...", "userId": "...", "email": "..."}]}; a session of a user
        // this store does not hold (other demo data, a removed account) is not taken up.
        const QJsonArray sessions = QJsonDocument::fromJson(file.readAll()).object().value(u"sessions").toArray();
        for (const QJsonValue& value : sessions) {
            const QJsonObject session = value.toObject();
            const QString token = session.value(u"token").toString();
            const StandInUser* owner = user(session.value(u"userId").toString());
            // The e-mail must match too, so an id reused for another person does not inherit the
            // old session.
            if (token.size() >= 32 && owner && owner->email == session.value(u"email").toString())
                m_sessions.insert(token, owner->id);
        }
    }
    // saveSessions writes to m_sessionFile, so the path is set before the first save and cleared
    // again if that save fails.
    m_sessionFile = path;
    if (!saveSessions(error)) {
        m_sessionFile.clear();
        return false;
    }
    return true;
}

bool AuthStore::saveSessions(QString* error) const
{
    if (m_sessionFile.isEmpty())
        return true;
    QJsonArray sessions;
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it) {
        const StandInUser* owner = user(it.value());
        sessions.append(QJsonObject{{u"token"_s, it.key()},
                                    {u"userId"_s, it.value()},
                                    {u"email"_s, owner ? owner->email : QString()}});
    }
    // The tokens are secrets: the file is the owner's alone, and replaced whole.
    QSaveFile file(m_sessionFile);
    // The permissions are narrowed before any token is written. If a step fails, the rest is
    // skipped and, without the commit, the previous file stays in place.
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                       file.write(QJsonDocument(QJsonObject{{u"sessions"_s, sessions}}).toJson()) >= 0 && file.commit();
    if (!saved) {
        if (error)
            *error = file.errorString();
        qWarning("stand-in: could not keep the sessions in %s: %s", qPrintable(m_sessionFile), qPrintable(file.errorString()));
    }
    return saved;
}

std::optional<QString> AuthStore::userIdForToken(const QString& token) const
{
    const auto it = m_sessions.constFind(token);
    // A session whose user is gone counts as no session, so callers may look up the returned id
    // without a null check.
    if (it == m_sessions.cend() || !user(it.value()))
        return std::nullopt;
    return it.value();
}

std::optional<QString> AuthStore::userIdForRequest(const Request& request) const
{
    const QString token = request.cookie(CookieName);
    if (token.isEmpty())
        return std::nullopt;
    return userIdForToken(token);
}

QJsonObject AuthStore::userJson(const QString& id) const
{
    const StandInUser* u = user(id);
    return u ? toJson(*u) : QJsonObject();
}

QJsonObject AuthStore::toJson(const StandInUser& user)
{
    QJsonObject json{
        {QStringLiteral("id"), user.id},
        {QStringLiteral("email"), user.email},
        {QStringLiteral("name"), user.name},
        {QStringLiteral("role"), user.role},
        {QStringLiteral("roles"), QJsonArray::fromStringList(user.roles)},
        {QStringLiteral("areas"), QJsonArray::fromStringList(user.areas)},
        {QStringLiteral("createdAt"), user.createdAt.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("mustChangePassword"), user.mustChangePassword},
        {QStringLiteral("accessStatus"), user.accessStatus},
        {QStringLiteral("isActive"), user.isActive},
    };
    // The two optional texts are left out when empty instead of being sent as empty strings.
    if (!user.avatarUrl.isEmpty())
        json.insert(QStringLiteral("avatarUrl"), user.avatarUrl);
    if (!user.accessRejectionReason.isEmpty())
        json.insert(QStringLiteral("accessRejectionReason"), user.accessRejectionReason);
    return json;
}

QByteArray AuthStore::sessionCookie(const QString& token)
{
    return QByteArray(CookieName) + '=' + token.toLatin1() + "; Path=/; HttpOnly; SameSite=Lax";
}

QByteArray AuthStore::clearedSessionCookie()
{
    // Max-Age=0 makes the client drop the cookie at once; name and path must equal those of
    // sessionCookie for it to hit the same cookie.
    return QByteArray(CookieName) + "=; Path=/; HttpOnly; SameSite=Lax; Max-Age=0";
}

} // namespace orvo::standin
