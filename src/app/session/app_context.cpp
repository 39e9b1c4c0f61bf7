#include "session/app_context.h"

#include "session/auth_provider.h"

#include <QPointer>

namespace orvo {
namespace {
QPointer<AuthProvider>& held()
{
    static QPointer<AuthProvider> auth;
    return auth;
}
}  // namespace

AuthProvider* AppContext::auth() { return held().data(); }
void AppContext::setAuth(AuthProvider* auth) { held() = auth; }
void AppContext::reset() { held() = nullptr; }

}  // namespace orvo
