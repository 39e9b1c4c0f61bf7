#include "auth_store.h"

#include "request.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QUuid>

namespace orvo::standin {

QJsonObject AuthStore::addUser(StandInUser user)
{
    if (user.id.isEmpty())
        user.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (user.roles.isEmpty() && !user.role.isEmpty())
        user.roles = {user.role};
    if (user.role.isEmpty() && !user.roles.isEmpty())
        user.role = user.roles.first();
    if (!user.createdAt.isValid()) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        user.createdAt = QDateTime::fromMSecsSinceEpoch(now.toMSecsSinceEpoch(), Qt::UTC);
    }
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
    m_sessions.removeIf([&](const auto& it) { return it.value() == id; });
    return removed > 0;
}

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
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    const QString token = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex());
    m_sessions.insert(token, userId);
    return token;
}

void AuthStore::endSession(const QString& token)
{
    m_sessions.remove(token);
}

std::optional<QString> AuthStore::userIdForToken(const QString& token) const
{
    const auto it = m_sessions.constFind(token);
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
    return QByteArray(CookieName) + "=; Path=/; HttpOnly; SameSite=Lax; Max-Age=0";
}

} // namespace orvo::standin
