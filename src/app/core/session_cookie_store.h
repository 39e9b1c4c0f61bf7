#pragma once

#include <QString>
#include <QCoro/QCoroTask>
#include <optional>

namespace orvo {

// Where the session cookie is kept between runs. The session's token storage is the store of the
// running application (the composition root hands it to the API client); without one the cookie
// lives in memory only.
class SessionCookieStore {
public:
    virtual ~SessionCookieStore() = default;
    virtual QCoro::Task<std::optional<QString>> readSessionCookie() = 0;
    virtual QCoro::Task<void> saveSessionCookie(QString cookie) = 0;
    virtual QCoro::Task<void> deleteSessionCookie() = 0;
};

}  // namespace orvo
