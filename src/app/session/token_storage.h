#pragma once

#include "core/api_errors.h"
#include "core/session_cookie_store.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>
#include <utility>

namespace orvo {

// The system's secret store is there but failed (refused access, stayed locked, did not answer):
// nothing was stored, read or deleted. Its text is for people; detail() is the store's report.
class SecureStorageException : public AppError {
public:
    explicit SecureStorageException(QString detail);
    const QString& detail() const { return detail_; }

private:
    QString detail_;
};

// The signed-in session kept between runs, in the system's secret store.
//
// A value saved is the run's at once: reads of this run give it back, and the save does not wait
// for the store (a keyring may first show a prompt, or never answer). Where the store does not keep
// it (no secret service, a prompt dismissed, no prompter, a locked keyring), the session lives in
// memory for the rest of the run, never on the disk in the clear, and notRemembered() is sent once.
// A store that refused a read or a save (a prompt would only come again) is not asked to read or
// keep anything more in this run; a missing one is asked again each time. A read the store fails
// raises SecureStorageException; so does a deletion it fails, so that nothing is reported deleted
// that was not. A value deleted is gone for this run at once: reads give nothing, whether or not
// the store has answered the deletion. The store's operations are asked for in the order of the
// calls here, and the desktop's store carries them out in the order asked: a deletion asked for
// before a save never undoes that save.
class TokenStorage : public QObject, public SessionCookieStore {
    Q_OBJECT
public:
    static TokenStorage& instance();

    static constexpr const char* kSessionCookieKey = "session_cookie";
    static constexpr const char* kTokenKey = "auth_token";

    QCoro::Task<std::optional<QString>> readSessionCookie() override;
    QCoro::Task<void> saveSessionCookie(QString cookie) override;
    QCoro::Task<void> deleteSessionCookie() override;
    QCoro::Task<std::optional<QString>> readToken();
    QCoro::Task<void> saveToken(QString token);
    QCoro::Task<void> deleteToken();

    // The session of this run is kept in memory only: the store did not keep a value saved.
    bool keptForThisRunOnly() const { return runOnly_; }

    // Test seam: forgets the in-memory values and what the store did in this run.
    void resetForTesting();

signals:
    // Once per run, the first time a saved value is not kept by the store.
    void notRemembered();

private:
    using QObject::QObject;
    QCoro::Task<std::optional<QString>> read(QString key);
    QCoro::Task<void> write(QString key, QString value);
    QCoro::Task<void> remove(QString key);
    QCoro::Task<void> keepAll();
    void storeRefused();
    void keptInMemoryOnly();

    // This run's values: those saved (and not deleted since) in this run.
    QHash<QString, QString> memory_;
    // Keys deleted in this run and not saved since: read as absent, without asking the store.
    QSet<QString> deleted_;
    // Saved values not yet handed to the store, in order; keeping_ while they are being handed.
    QList<std::pair<QString, QString>> toKeep_;
    bool keeping_ = false;
    // Grows at every reset for testing: a save still under way belongs to the run before.
    quint64 run_ = 0;
    // The store refused a read or a save: it is asked to read or keep nothing more in this run.
    bool storeRefused_ = false;
    bool runOnly_ = false;
};

}  // namespace orvo
