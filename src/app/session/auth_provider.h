#pragma once

#include "session/user.h"

#include <QObject>
#include <QCoro/QCoroTask>
#include <exception>
#include <functional>
#include <optional>

namespace orvo {

class ApiService;

// The login state of the running application: who is signed in, whether the stored session is
// still being verified, and the operations that change it. Every change ends with changed().
class AuthProvider : public QObject {
    Q_OBJECT
public:
    // Starts the (non-silent) session check at once.
    explicit AuthProvider(QObject* parent = nullptr);

    // What runs with a session: started after every sign-in (and a start with a stored session),
    // stopped at every sign-out and expiry, each in the order added. The composition root adds the
    // features' (the ticket chat's socket, the notification hub) for the whole run; a failure of
    // one is logged and stops neither the others nor the sign-in or sign-out.
    struct SessionServices {
        std::function<QCoro::Task<void>()> start;
        std::function<QCoro::Task<void>()> stop;
    };
    static void addSessionServices(SessionServices services);
    static void clearSessionServices();

    const std::optional<User>& user() const { return user_; }
    bool isSignedIn() const { return user_.has_value(); }
    bool isLoading() const { return isLoading_; }

    QCoro::Task<void> checkAuth(bool silent = false);
    QCoro::Task<void> login(QString email, QString password);
    // Signs out. A stored cookie or token that could not be deleted is reported afterwards as a
    // failure (the user is signed out all the same).
    QCoro::Task<void> logout();
    QCoro::Task<void> switchRole(UserRole role);
    void updateUser(const QJsonObject& json);
    void clearMustChangePassword();
    QCoro::Task<void> restoreSessionFromCookie(QString cookie);

signals:
    void changed();

private:
    void onSessionExpired();
    QCoro::Task<void> startSignedInServices();
    QCoro::Task<void> stopSignedInServices();
    // Deletes the stored cookie and token; the first failure is returned (and logged), not thrown.
    struct Deletion {
        std::exception_ptr failure;
    };
    QCoro::Task<Deletion> deleteStoredSession();

    ApiService& api_;
    std::optional<User> user_;
    bool isLoading_ = true;
    // Grows with every sign-in, sign-out and expiry. A session check remembers the value it
    // started with; when that is no longer current its reply speaks for a session that is gone.
    quint64 generation_ = 0;
};

}  // namespace orvo
