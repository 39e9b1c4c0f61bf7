#include "session/auth_provider.h"

#include "session/auth_api.h"
#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/l10n/l10n.h"
#include "core/wire_enum.h"
#include "session/biometric_service.h"
#include "session/token_storage.h"
#include "core/fire_and_forget.h"
#include "core/service_clock.h"
#include "core/timeline_marks.h"
#include "platform/worker_pool.h"

#include <QDebug>
#include <QList>
#include <QPointer>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThread>
#include <QTimer>
#include <QCoro/QCoroTimer>
#include <chrono>
#include <utility>

namespace orvo {

namespace {
// A session starts with the realtime socket, whose first creation loads the TLS library and makes
// its default configuration (its ciphers and the system's certificates; also for a plain connection)
// and held the window's thread for tens of milliseconds before the first page: both are made on a
// thread of their own while the backend confirms a stored session or a sign-in. That thread starts
// the worker pools before it loads the library, so that none of their threads is made during the
// load (platform/worker_pool.h).
void loadTlsAhead()
{
    static bool started = false;
    if (std::exchange(started, true)) return;
    QThread* thread = QThread::create([] {
        platform::startThreadPools();
        if (QSslSocket::supportsSsl()) QSslConfiguration::defaultConfiguration();
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

AuthProvider::WarmUpSource& warmUpSource()
{
    static AuthProvider::WarmUpSource source;
    return source;
}

// Runs its steps one per turn of the event loop: a zero timer fires once the events already waiting
// have been handled, so an answer that arrives meanwhile waits for one step at most.
class WarmUpSteps : public QObject {
public:
    WarmUpSteps(QList<std::function<void()>> steps, QObject* parent) : QObject(parent), steps_(std::move(steps))
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { next(); });
        timer_.start();
    }
    void stop()
    {
        timer_.stop();
        steps_.clear();
        deleteLater();
    }

private:
    void next()
    {
        if (steps_.isEmpty()) {
            stop();
            return;
        }
        const std::function<void()> step = steps_.takeFirst();
        if (step) step();
    }

    QList<std::function<void()>> steps_;
    QTimer timer_;
};

// Resumes after the events already waiting have been handled: a sign-in's work after the answer
// (decoding the user, starting each session service, building the first page) goes out in turns
// of its own, so that the window draws and takes input between them.
QCoro::Task<void> nextTurn() { co_await QCoro::sleepFor(std::chrono::milliseconds(0)); }

// Waits for `task` and drops its result (a deletion logs its own failure).
template <typename T>
QCoro::Task<void> awaitQuietly(QCoro::Task<T> task)
{
    co_await std::move(task);
}

QList<AuthProvider::SessionServices>& sessionServices()
{
    static QList<AuthProvider::SessionServices> services;
    return services;
}
}  // namespace

void AuthProvider::addSessionServices(SessionServices services) { sessionServices().append(std::move(services)); }

void AuthProvider::clearSessionServices() { sessionServices().clear(); }

QStringList AuthProvider::workUnderWay()
{
    QStringList out;
    for (const SessionServices& services : std::as_const(sessionServices()))
        if (services.underWay) out += services.underWay();
    return out;
}

void AuthProvider::setWarmUpWhileWaiting(WarmUpSource source) { warmUpSource() = std::move(source); }

void AuthProvider::startWarmUp()
{
    stopWarmUp();
    if (!warmUpSource()) return;
    QList<std::function<void()>> steps = warmUpSource()();
    if (!steps.isEmpty()) warmUp_ = new WarmUpSteps(std::move(steps), this);
}

void AuthProvider::stopWarmUp()
{
    if (auto* steps = static_cast<WarmUpSteps*>(warmUp_.data())) steps->stop();
    warmUp_ = nullptr;
}

AuthProvider::AuthProvider(QObject* parent) : QObject(parent), api_(ApiService::instance())
{
    QPointer<AuthProvider> self(this);
    ApiService::sessionExpiredHook = [self] {
        if (self) self->onSessionExpired();
    };
    fireAndForget(checkAuth(false), QString::fromUtf8("[Auth] start check"));
}

QCoro::Task<void> AuthProvider::startSignedInServices()
{
    // A copy: the list may change while a service runs.
    QPointer<AuthProvider> self(this);
    const quint64 generation = generation_;
    bool first = true;
    for (const SessionServices& services : QList<SessionServices>(sessionServices())) {
        if (!services.start) continue;
        // Each service starts in a turn of its own; a session ended meanwhile starts no more of them.
        if (!std::exchange(first, false)) {
            co_await nextTurn();
            if (!self || generation != generation_) co_return;
        }
        try {
            co_await services.start();
        } catch (const std::exception& e) {
            qWarning().noquote() << "[Auth] signed-in services failed to start:" << errorText(e);
        }
    }
}

QCoro::Task<void> AuthProvider::stopSignedInServices()
{
    for (const SessionServices& services : QList<SessionServices>(sessionServices())) {
        try {
            if (services.stop) co_await services.stop();
        } catch (const std::exception& e) {
            qWarning().noquote() << "[Auth] signed-in services failed to stop:" << errorText(e);
        }
    }
}

void AuthProvider::beginSessionPeriod()
{
    ++generation_;
    stopWarmUp();
    api_.beginSessionPeriod();
    setOffline(false);
}

void AuthProvider::setOffline(bool offline)
{
    if (offline) {
        if (!offlineRetry_) {
            offlineRetry_ = ServiceClock::instance().createTimer(this);
            connect(offlineRetry_, &ClockTimer::timeout, this, &AuthProvider::retryOfflineCheck);
        }
        const int delay = offlineRetries_ >= 3 ? kOfflineRetryMaxMs : qMin(kOfflineRetryMs << offlineRetries_, kOfflineRetryMaxMs);
        ++offlineRetries_;
        offlineRetry_->start(delay, false);
    } else {
        offlineRetries_ = 0;
        if (offlineRetry_) offlineRetry_->stop();
    }
    if (offline_ == offline) return;
    offline_ = offline;
    emit connectionChanged();
}

void AuthProvider::retryOfflineCheck()
{
    if (!offline_) return;
    // The start's check found no backend for a stored session: it runs again as the start's check,
    // the window still waiting for it.
    if (user_ || isLoading_) fireAndForget(checkAuth(user_.has_value()), QString::fromUtf8("[Auth] check after going offline"));
}

QCoro::Task<void> AuthProvider::checkAuth(bool silent)
{
    QPointer<AuthProvider> self(this);
    const quint64 generation = generation_;
    // After a sign-in, sign-out or expiry during the check, that change stands; loading is over.
    const auto superseded = [&] {
        if (generation == generation_) return false;
        if (!silent && isLoading_) {
            isLoading_ = false;
            emit changed();
        }
        return true;
    };
    if (!silent) {
        bool biometric = false;
        try {
            biometric = co_await BiometricService::instance().isEnabled();
        } catch (const std::exception&) {
            biometric = false;
        }
        if (!self || superseded()) co_return;
        if (biometric) {
            user_.reset();
            isLoading_ = false;
            emit changed();
            co_return;
        }
        isLoading_ = true;
        emit changed();
    }

    // The start reads the stored session from the keyring, which may show its unlock prompt (or
    // wait for a prompter that never comes): past kKeyringPatienceMs the window stops waiting and
    // shows the signed-out pages, while the read goes on. A session read after that still signs
    // in, unless somebody signed in meanwhile.
    QPointer<ClockTimer> patience;
    if (!silent) {
        patience = ServiceClock::instance().createTimer(this);
        connect(patience, &ClockTimer::timeout, this, [this, generation] {
            if (generation != generation_ || !isLoading_ || startCheckSent_) return;
            qInfo().noquote() << "[Auth] the keyring has not handed over the stored session yet; the window goes on signed out";
            isLoading_ = false;
            emit changed();
        });
        patience->start(keyringPatience(), false);
    }
    std::optional<User> user;
    bool unreachable = false;
    bool stored = false;
    bool unreadable = false;
    try {
        {
            const auto patienceOver = qScopeGuard([&] {
                if (!patience) return;
                patience->stop();
                patience->deleteLater();
            });
            co_await api_.initialize();
        }
        stored = !api_.sessionCookie().isEmpty();
        // Without a stored session there is nothing to confirm: no request, and nothing to report.
        if (stored) {
            loadTlsAhead();
            // The request goes out as it is made; while the backend answers, the window's thread waits.
            QCoro::Task<QJsonObject> request = auth_api::me(api_);
            timeline::mark("Start", QStringLiteral("session check sent"));
            if (!silent) {
                startWarmUp();
                startCheckSent_ = true;
                emit startCheckRequestSent();
            }
            const QJsonObject reply = co_await std::move(request);
            const QJsonValue inner = reply.value(QString::fromUtf8("user"));
            if (!inner.isObject()) throw FormatException(QString::fromUtf8("reply without a user"));
            user = User::fromJson(inner.toObject());
        }
    } catch (const SecureStorageException& e) {
        // The keyring would not hand over the stored session (locked, its prompt dismissed or
        // unanswered): signed out for now, and the stored session stays where it is.
        unreadable = true;
        qInfo().noquote() << "[Auth] the stored session could not be read:" << e.detail();
    } catch (const NetworkException& e) {
        unreachable = true;
        qInfo().noquote() << "[Auth] session check found no backend:" << errorText(e);
    } catch (const TimeoutException& e) {
        unreachable = true;
        qInfo().noquote() << "[Auth] session check found no backend:" << errorText(e);
    } catch (const std::exception& e) {
        qInfo().noquote() << "[Auth] session check failed:" << errorText(e);
    }
    if (!self || superseded()) co_return;
    if (!silent) stopWarmUp();
    if (user) {
        // The answer was read in the turn it arrived in; the session starts in the next one.
        co_await nextTurn();
        if (!self || superseded()) co_return;
    }

    // A signed-in user whose check could not reach the backend keeps the session (and whatever
    // is being typed): only an answer that the session is gone ends it. The check runs again
    // until the backend answers. So does a start with a stored session while the backend cannot
    // be reached (a lobby screen that boots before its server): the window goes on waiting,
    // saying why, and the stored session is neither used nor deleted until the backend answers.
    if (unreachable && (silent ? user_.has_value() : stored)) {
        setOffline(true);
        co_return;
    }
    setOffline(false);

    std::exception_ptr storageFailure;
    if (user) {
        user_ = std::move(user);
        co_await startSignedInServices();
        // The signed-in pages are built in a turn of their own, after the services.
        co_await nextTurn();
        if (!self || superseded()) co_return;
    } else {
        if (user_) sessionExpired_ = true;
        user_.reset();
        try {
            if (!unreadable) co_await api_.setSessionCookie(std::nullopt);
        } catch (...) {
            storageFailure = std::current_exception();
        }
    }
    if (!self) co_return;
    if (!silent) isLoading_ = false;
    emit changed();
    if (storageFailure) std::rethrow_exception(storageFailure);
}

namespace {
int& keyringPatienceSetting()
{
    static int ms = AuthProvider::kKeyringPatienceMs;
    return ms;
}
}  // namespace

int AuthProvider::keyringPatience() { return keyringPatienceSetting(); }

void AuthProvider::setKeyringPatienceForTesting(int ms) { keyringPatienceSetting() = ms > 0 ? ms : kKeyringPatienceMs; }

QCoro::Task<void> AuthProvider::login(QString email, QString password)
{
    QPointer<AuthProvider> self(this);
    beginSessionPeriod();
    loadTlsAhead();
    startWarmUp();
    // The session is the run's once the backend has accepted it; the keyring keeps it for later
    // runs where it can (TokenStorage says so once where it cannot).
    std::optional<User> user;
    std::exception_ptr failure;
    try {
        const QJsonObject reply = co_await auth_api::login(api_, email, password);
        user = User::fromJson(reply.value(QString::fromUtf8("user")).toObject());
        const QJsonValue cookie = reply.value(QString::fromUtf8("sessionCookie"));
        if (cookie.isObject()) {
            const QString name = cookie.toObject().value(QString::fromUtf8("name")).toString();
            const QString value = cookie.toObject().value(QString::fromUtf8("value")).toString();
            if (!name.isEmpty()) {
                co_await api_.setSessionCookie(name + QLatin1Char('=') + value);
                co_await TokenStorage::instance().saveToken(value);
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) stopWarmUp();
    if (failure) {
        // A failed sign-in leaves no half-made session behind: gone for this run at once, and
        // deleted from the keyring behind (its failure is logged), so that the error is not held
        // back by a keyring that takes its time.
        if (self) fireAndForget(awaitQuietly(deleteStoredSession()), QString::fromUtf8("[Auth] failed sign-in"));
        std::rethrow_exception(failure);
    }
    if (!self) co_return;
    user_ = std::move(user);
    isLoading_ = false;
    sessionExpired_ = false;
    co_await startSignedInServices();
    if (self) emit changed();
}

QCoro::Task<AuthProvider::Deletion> AuthProvider::deleteStoredSession()
{
    // Both deletions are asked for before either is awaited: the store takes them in that order
    // (its operations take effect in the order asked), ahead of whatever a later sign-in saves,
    // so a late deletion never undoes the next session. Their values are gone for this run at
    // once (TokenStorage). Only locals are used once the store answers.
    QCoro::Task<void> cookie = api_.setSessionCookie(std::nullopt);
    QCoro::Task<void> token = TokenStorage::instance().deleteToken();
    std::exception_ptr failure;
    try {
        co_await std::move(cookie);
    } catch (...) {
        failure = std::current_exception();
        qWarning().noquote() << "[Auth] could not delete the session cookie:" << errorText(failure);
    }
    try {
        co_await std::move(token);
    } catch (...) {
        if (!failure) failure = std::current_exception();
        qWarning().noquote() << "[Auth] could not delete the token:" << errorText(std::current_exception());
    }
    co_return Deletion{failure};
}

namespace {

// Asks the backend to end the session `cookie` names; its failure changes nothing here.
QCoro::Task<void> endSessionAtBackend(ApiService& api, QString cookie)
{
    try {
        co_await auth_api::logout(api, std::move(cookie));
    } catch (const std::exception& e) {
        qInfo().noquote() << "[Auth] logout request failed:" << errorText(e);
    }
}

}  // namespace

QCoro::Task<void> AuthProvider::logout()
{
    QPointer<AuthProvider> self(this);
    // The user who asked to leave: what they left is cleared once they are signed out.
    const std::optional<User> leaving = user_;
    // The session the backend is told to end, kept before the cookie is deleted.
    const QString cookie = api_.sessionCookie();
    ApiService& api = api_;
    signingOut_ = true;
    auto over = qScopeGuard([self] {
        if (self) self->signingOut_ = false;
    });
    beginSessionPeriod();
    // Signed out here at once, whatever the backend and the store say: a backend that is slow or
    // does not answer must not keep the pages of someone who left on the screen, still acting for
    // them. A cookie or token the store could not delete is still stored: the caller hears of it
    // once the sign-out is done.
    user_.reset();
    sessionExpired_ = false;
    // So is the stored session, for this run, while the keyring deletes it behind: a keyring may
    // take its time (an unlock prompt that cannot show is waited for up to its timeout), and the
    // pages change without waiting for it. This task ends, and reports a cookie or token that
    // could not be deleted, once the keyring has answered.
    QCoro::Task<Deletion> deletion = deleteStoredSession();
    BiometricService::instance().suppressNextAutoPrompt();
    co_await stopSignedInServices();
    if (leaving) {
        for (const SessionServices& services : QList<SessionServices>(sessionServices())) {
            try {
                if (services.signedOut) services.signedOut(*leaving);
            } catch (const std::exception& e) {
                qWarning().noquote() << "[Auth] what the user left could not be cleared:" << errorText(e);
            }
        }
    }
    if (self) {
        self->signingOut_ = false;
        over.dismiss();
        emit changed();
    }
    // Then the backend is told to end that session, with its own cookie, and nobody waits for it.
    if (!cookie.isEmpty()) fireAndForget(endSessionAtBackend(api, cookie), QString::fromUtf8("[Auth] logout"));
    const std::exception_ptr storageFailure = (co_await std::move(deletion)).failure;
    if (storageFailure) std::rethrow_exception(storageFailure);
}

void AuthProvider::onSessionExpired()
{
    if (!user_ || signingOut_) return;
    beginSessionPeriod();
    user_.reset();
    sessionExpired_ = true;
    fireAndForget(api_.setSessionCookie(std::nullopt), QString::fromUtf8("[Auth] clear cookie"));
    fireAndForget(stopSignedInServices(), QString::fromUtf8("[Auth] stop services"));
    emit changed();
}

QCoro::Task<void> AuthProvider::switchRole(UserRole role)
{
    QPointer<AuthProvider> self(this);
    const quint64 generation = generation_;
    const QJsonObject reply = co_await auth_api::switchRole(api_, role);
    User user = User::fromJson(reply.value(QString::fromUtf8("user")).toObject());
    if (!self) co_return;
    // Answered after the session it was asked in has ended: it signs nobody in again.
    if (generation != generation_ || !user_) throw UnauthorizedException();
    user_ = std::move(user);
    emit changed();
}

QString AuthProvider::whereToCheckRole() { return orvo::tr(QString::fromUtf8("Look at your role in the profile before switching again.")); }

QCoro::Task<WriteResult> AuthProvider::switchRoleSettled(UserRole role)
{
    const quint64 generation = generation_;
    std::exception_ptr failure;
    try {
        co_await switchRole(role);
    } catch (...) {
        failure = std::current_exception();
    }
    const std::function<QCoro::Task<bool>()> lookUp = [this, generation, role] { return showsRole(generation, role); };
    const WriteCheck check{lookUp, whereToCheckRole()};
    co_return co_await settleWrite(failure, check);
}

QCoro::Task<bool> AuthProvider::showsRole(quint64 generation, UserRole role)
{
    QPointer<AuthProvider> self(this);
    const QJsonObject reply = co_await auth_api::me(api_);
    const QJsonValue inner = reply.value(QString::fromUtf8("user"));
    const QJsonObject account = inner.isObject() ? inner.toObject() : reply;
    if (account.value(QString::fromUtf8("role")).toString() != enumName(role)) co_return false;
    // Found after the session it was asked in has ended: it signs nobody in again.
    if (!self || generation != generation_ || !user_) throw UnauthorizedException();
    user_ = User::fromJson(account);
    emit changed();
    co_return true;
}

void AuthProvider::updateUser(const QJsonObject& json)
{
    user_ = User::fromJson(json);
    emit changed();
}

void AuthProvider::clearMustChangePassword()
{
    if (!user_) return;
    User u = *user_;
    u.mustChangePassword = false;
    u.accessStatus = enumName(AccessStatus::APPROVED);
    u.accessRejectionReason.reset();
    user_ = std::move(u);
    emit changed();
}

QCoro::Task<void> AuthProvider::restoreSessionFromCookie(QString cookie)
{
    QPointer<AuthProvider> self(this);
    beginSessionPeriod();
    co_await api_.setSessionCookie(cookie);
    std::optional<User> user;
    std::exception_ptr failure;
    try {
        const QJsonObject reply = co_await auth_api::me(api_);
        const QJsonValue inner = reply.value(QString::fromUtf8("user"));
        user = User::fromJson(inner.isObject() ? inner.toObject() : reply);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        fireAndForget(api_.setSessionCookie(std::nullopt), QString::fromUtf8("[Auth] clear cookie"));
        std::rethrow_exception(failure);
    }
    if (!self) co_return;
    user_ = std::move(user);
    sessionExpired_ = false;
    co_await startSignedInServices();
    if (self) emit changed();
}

}  // namespace orvo
