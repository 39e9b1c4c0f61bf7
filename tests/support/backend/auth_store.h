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

// Users and sessions of the stand-in, in memory; the sessions also in a file when one is given, as
// a real backend keeps them across its restarts.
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

    // Keeps the sessions in `path` from now on: those the file holds for users of this store (same
    // id and e-mail) are taken up, and every change is written back (readable by the owner alone).
    // Returns false with `error` set when the file cannot be read or written; sessions then stay
    // in memory only.
    bool keepSessionsIn(const QString& path, QString* error = nullptr);

    // Opens a session for the user and returns its token.
    QString createSession(const QString& userId);
    void endSession(const QString& token);
    // How many sessions of the user are open.
    int sessionsOf(const QString& userId) const;
    std::optional<QString> userIdForToken(const QString& token) const;
    // The signed-in user of a request, from its session cookie.
    std::optional<QString> userIdForRequest(const Request& request) const;

    // The user as the backend sends it; an empty object for an unknown id.
    QJsonObject userJson(const QString& id) const;
    static QJsonObject toJson(const StandInUser& user);

    static QByteArray sessionCookie(const QString& token);
    static QByteArray clearedSessionCookie();

private:
    bool saveSessions(QString* error = nullptr) const;

    QList<StandInUser> m_users;
    QHash<QString, QString> m_sessions;  // token -> user id
    QString m_sessionFile;
};

} // namespace orvo::standin
