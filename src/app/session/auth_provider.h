#pragma once

#include "core/write_outcome.h"
#include "session/user.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QCoro/QCoroTask>
#include <exception>
#include <functional>
#include <optional>

namespace orvo {

class ApiService;
class ClockTimer;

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
    // one is logged and stops neither the others nor the sign-in or sign-out. `signedOut` runs
    // after a user signed out (not after an expiry), once the services stopped, with the user who
    // left: what that user left on this machine to come back to goes with them.
    struct SessionServices {
        std::function<QCoro::Task<void>()> start;
        std::function<QCoro::Task<void>()> stop;
        std::function<void(const User&)> signedOut;
        // What a sign-out now would end before it is done (a message still being sent), said to
        // the person who asks to sign out, already translated; empty when nothing.
        std::function<QStringList()> underWay;
    };
    static void addSessionServices(SessionServices services);
    static void clearSessionServices();
    // What the services say a sign-out now would end (see SessionServices::underWay), in the
    // order they were added.
    static QStringList workUnderWay();

    // Work for the window's thread while it waits for the backend's answer to the start's session
    // check or to a sign-in: what the first page needs whichever page it is (opening its fonts). The
    // source gives the steps; they run one per turn of the event loop, after the events already
    // waiting, and those not reached when the answer is handled are dropped (the pages do that
    // work themselves when they are built). What is shown and sent does not depend on them.
    using WarmUpSource = std::function<QList<std::function<void()>>()>;
    static void setWarmUpWhileWaiting(WarmUpSource source);

    const std::optional<User>& user() const { return user_; }
    bool isSignedIn() const { return user_.has_value(); }
    bool isLoading() const { return isLoading_; }
    // The start's session check has sent its request to the backend: from here until the answer,
    // the window's thread has nothing of the check to do.
    bool startCheckSent() const { return startCheckSent_; }
    // Counts sign-ins, sign-outs and expiries: a caller that remembers it before a request knows
    // afterwards whether the session it asked for is still the one running.
    quint64 sessionGeneration() const { return generation_; }
    // The last session check of a signed-in user, or the start's check of a stored session, could
    // not reach the backend (no connection, no answer in time). The session stays (at the start,
    // isLoading() stays true); the check runs again, first after kOfflineRetryMs, then at growing
    // intervals up to kOfflineRetryMaxMs, until the backend answers.
    bool isOffline() const { return offline_; }
    static constexpr int kOfflineRetryMs = 5000;
    static constexpr int kOfflineRetryMaxMs = 30000;
    // How long the start waits for the keyring to hand over the stored session before the window
    // shows the signed-out pages (the read goes on, and a session it finds still signs in).
    static constexpr int kKeyringPatienceMs = 2000;
    static int keyringPatience();
    // 0 restores kKeyringPatienceMs.
    static void setKeyringPatienceForTesting(int ms);
    // The session ended because the backend no longer knew it (not by signing out), and nobody
    // has signed in since.
    bool sessionExpired() const { return sessionExpired_; }

    QCoro::Task<void> checkAuth(bool silent = false);
    QCoro::Task<void> login(QString email, QString password);
    // Signs out. A stored cookie or token that could not be deleted is reported afterwards as a
    // failure (the user is signed out all the same).
    QCoro::Task<void> logout();
    QCoro::Task<void> switchRole(UserRole role);
    // switchRole sent once and settled by core/write_outcome.h: after a lost or late answer the
    // account (GET /api/auth/me) says whether its active role is now `role`, and when it is, that
    // account becomes the signed-in user. Screens use this one.
    QCoro::Task<WriteResult> switchRoleSettled(UserRole role);
    static QString whereToCheckRole();
    void updateUser(const QJsonObject& json);
    void clearMustChangePassword();
    QCoro::Task<void> restoreSessionFromCookie(QString cookie);

signals:
    void changed();
    // startCheckSent() became true.
    void startCheckRequestSent();
    // isOffline() changed.
    void connectionChanged();

private:
    // The look-up of switchRoleSettled.
    QCoro::Task<bool> showsRole(quint64 generation, UserRole role);
    // A sign-in, sign-out or expiry begins: what was under way for the session before speaks no
    // more for the next one.
    void beginSessionPeriod();
    // Starts (or restarts) the warm-up steps; stopWarmUp() drops those not yet run.
    void startWarmUp();
    void stopWarmUp();
    void onSessionExpired();
    void setOffline(bool offline);
    void retryOfflineCheck();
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
    bool startCheckSent_ = false;
    // Grows with every sign-in, sign-out and expiry. A session check remembers the value it
    // started with; when that is no longer current its reply speaks for a session that is gone.
    quint64 generation_ = 0;
    bool offline_ = false;
    bool sessionExpired_ = false;
    // A sign-out is under way: the backend refusing the session it is ending is no expiry.
    bool signingOut_ = false;
    int offlineRetries_ = 0;
    ClockTimer* offlineRetry_ = nullptr;  // owned, made when first needed
    QPointer<QObject> warmUp_;            // owned, while warm-up steps are left
};

}  // namespace orvo
