#pragma once

#include "stand_in_user.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace orvo::standin {

struct Request;

// Users and sessions of the stand-in, in memory.
class AuthStore
{
public:
    static constexpr char CookieName[] = "auth_session";

    // Adds (or replaces, by id) a user and returns its JSON.
    QJsonObject addUser(StandInUser user);
    bool removeUser(const QString& id);

    StandInUser* user(const QString& id);
    const StandInUser* user(const QString& id) const;
    StandInUser* userByEmail(const QString& email);
    QList<StandInUser> users() const;

    // Opens a session for the user and returns its token.
    QString createSession(const QString& userId);
    void endSession(const QString& token);
    std::optional<QString> userIdForToken(const QString& token) const;
    // The signed-in user of a request, from its session cookie.
    std::optional<QString> userIdForRequest(const Request& request) const;

    // The user as the backend sends it; an empty object for an unknown id.
    QJsonObject userJson(const QString& id) const;
    static QJsonObject toJson(const StandInUser& user);

    static QByteArray sessionCookie(const QString& token);
    static QByteArray clearedSessionCookie();

private:
    QList<StandInUser> m_users;
    QHash<QString, QString> m_sessions;  // token -> user id
};

} // namespace orvo::standin
