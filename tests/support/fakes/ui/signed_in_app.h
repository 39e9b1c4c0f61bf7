#pragma once

#include "session/app_context.h"
#include "my_app.h"
#include "session/auth_provider.h"
#include "shell/registry.h"
#include "realtime_fixture.h"
#include "shell/ui/router.h"

#include <QVBoxLayout>
#include <QWidget>

namespace orvo::test {

// A signed-in window: the login state of a user with the given roles (the first active), the
// router inside a host window, and the shared state the screens read.
class SignedInApp {
public:
    SignedInApp(RealtimeFixture& f, const QStringList& roles, const QString& userName = QStringLiteral("carla"))
    {
        registerFeatures(Registry::instance());
        userId = f.addUser(userName, roles);
        f.signIn(userId);
        auth = std::make_unique<AuthProvider>();
        // On a loaded machine (tests side by side, a build beside them) the session's check has taken
        // more than QTRY's 5 s.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!auth->isLoading(), 20000); }();
        AppContext::setAuth(auth.get());
        window.resize(1280, 820);
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
        router = new Router(*auth, &window);
        window.layout()->addWidget(router->widget());
        f.window->viewWidget = &window;
        window.show();
    }
    ~SignedInApp()
    {
        AppContext::reset();
        delete router;
    }

    QString userId;
    QWidget window;
    std::unique_ptr<AuthProvider> auth;
    Router* router = nullptr;
};

}  // namespace orvo::test
