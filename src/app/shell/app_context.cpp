/*
 * Keeps the root's shared objects in one function-local static and hands them out as plain
 * pointers. The QPointers own nothing and turn null when their object is destroyed, so callers
 * must expect null. The locale is a singleton that needs no setter.
 */
#include "shell/app_context.h"

#include "session/auth_provider.h"
#include "core/l10n/locale_provider.h"
#include "core/theme_provider.h"
#include "shell/ui/router.h"

#include <QPointer>

namespace orvo {
namespace {
struct Held {
    QPointer<AuthProvider> auth;
    QPointer<ThemeProvider> theme;
    QPointer<Router> router;
};
Held& held()
{
    static Held h;
    return h;
}
}  // namespace

AuthProvider* AppContext::auth() { return held().auth.data(); }
ThemeProvider* AppContext::theme() { return held().theme.data(); }
LocaleProvider& AppContext::locale() { return LocaleProvider::instance(); }
Router* AppContext::router() { return held().router.data(); }
bool AppContext::isDark() { return !held().theme || held().theme->isDark(); }

void AppContext::setAuth(AuthProvider* auth) { held().auth = auth; }
void AppContext::setTheme(ThemeProvider* theme) { held().theme = theme; }
void AppContext::setRouter(Router* router) { held().router = router; }
// Nulls the three pointers; the objects themselves live on.
void AppContext::reset() { held() = Held{}; }

}  // namespace orvo
