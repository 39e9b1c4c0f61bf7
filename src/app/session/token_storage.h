#pragma once

#include "core/session_cookie_store.h"

#include <QHash>
#include <QString>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

namespace orvo {

// The signed-in session kept between runs, in the system's secret store. Where no secret service
// runs, values live in memory for the rest of the run and never reach the disk in the clear.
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
    static bool isKeyringMissing(const std::exception& error);

    QHash<QString, QString> memory_;
};

}  // namespace orvo
