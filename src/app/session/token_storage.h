#pragma once

#include "core/api_errors.h"
#include "core/session_cookie_store.h"

#include <QHash>
#include <QString>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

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

// The signed-in session kept between runs, in the system's secret store. Where no secret service
// runs, values live in memory for the rest of the run and never reach the disk in the clear; any
// other failure of the store raises SecureStorageException.
class TokenStorage : public SessionCookieStore {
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

    // Test seam: forgets the in-memory values.
    void resetForTesting() { memory_.clear(); }

private:
    QCoro::Task<std::optional<QString>> read(QString key);
    QCoro::Task<void> write(QString key, QString value);
    QCoro::Task<void> remove(QString key);

    QHash<QString, QString> memory_;
};

}  // namespace orvo
