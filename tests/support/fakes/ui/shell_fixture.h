/*
 * Runs a whole MyApp window on fake plug-ins and a backend of its own, and lets tests drive it by
 * object names. A test adds its users, stores a session if it wants one, and then calls start();
 * router(), location(), toasts(), find() and click() use app unchecked, so they need start()
 * first. The set-up changes process-wide services, so two fixtures must not live at once.
 */
#pragma once
// The running application against the stand-in backend, for the account and shell flows.

#include "session/app_context.h"
#include "await.h"
#include "core/api_config.h"
#include "my_app.h"
#include "platform/plugin_registry.h"
#include "session/auth_provider.h"
#include "core/l10n/locale_provider.h"
#include "shell/ui/router.h"
#include "core/api_service.h"
#include "session/biometric_service.h"
#include "shell/drawer_service.h"
#include "shell/registry.h"
#include "shell_fakes.h"
#include "stand_in_backend.h"
#include "test_environment.h"
#include "core/motion.h"
#include "ui/toast_card.h"

#include <QPushButton>
#include <QTest>

namespace orvo::test {

struct ShellFixture {
    // Has to be built before the constructor's body runs: its own constructor clears the plug-in
    // registry, which would drop the fakes added there, and reloads the motion preference, which
    // setEnabled() then overrides.
    std::unique_ptr<TestEnvironment> env = std::make_unique<TestEnvironment>();
    std::shared_ptr<FakeBiometrics> biometrics = std::make_shared<FakeBiometrics>();
    std::shared_ptr<FakeFilePicker> picker = std::make_shared<FakeFilePicker>();
    std::shared_ptr<FakeOpenUrl> opener = std::make_shared<FakeOpenUrl>();
    std::unique_ptr<standin::StandInBackend> backend = std::make_unique<standin::StandInBackend>();
    std::unique_ptr<MyApp> app;

    ShellFixture()
    {
        Motion::setEnabled(motionInTests());
        registerFeatures(Registry::instance());
        auto& registry = platform::PluginRegistry::instance();
        registry.add(biometrics);
        registry.add(picker);
        registry.add(opener);
        BiometricService::instance().resetForTesting();
        DrawerService::instance().resetForTesting();
        LocaleProvider::instance().resetForTesting();
        if (!backend->listen()) qFatal("stand-in backend did not start");
        ApiConfig::setBaseUrlForTesting(backend->origin().toString());
    }
    ~ShellFixture()
    {
        // The window goes first, while the services and the backend it uses still exist. The
        // backend goes before env, whose destructor waits up to 10 s for running transfers; with
        // the backend gone they fail at once.
        app.reset();
        AppContext::reset();
        LocaleProvider::instance().resetForTesting();
        DrawerService::instance().resetForTesting();
        backend.reset();
        env.reset();
    }

    // A user of the stand-in; returns its id.
    QString addUser(const QString& nickname, const QString& role, QStringList roles = {}, QString accessStatus = QStringLiteral("APPROVED"),
                    bool mustChange = false, QStringList areas = {})
    {
        standin::StandInUser u;
        u.email = nickname;
        // The part before the first dot, capitalised: "carla.admin" gives "Carla". That part must
        // not be empty, as the next line writes to its first character.
        u.name = nickname.section(QLatin1Char('.'), 0, 0);
        u.name[0] = u.name[0].toUpper();
        u.password = QStringLiteral("Secret1!");
        u.role = role;
        u.roles = roles.isEmpty() ? QStringList{role} : roles;
        u.accessStatus = accessStatus;
        u.mustChangePassword = mustChange;
        u.areas = areas;
        return backend->addUser(u).value(QStringLiteral("id")).toString();
    }

    // Starts with a session of `userId` already stored, as after an earlier run.
    void storeSessionOf(const QString& userId)
    {
        // Call this before start(), so that the session check finds the cookie. TestEnvironment
        // has made TokenStorage the cookie store of ApiService.
        const QString token = backend->sessionFor(userId);
        await(ApiService::instance().setSessionCookie(QStringLiteral("auth_session=") + token));
    }

    // Starts the application; waits for the session check and the first page.
    bool start(QSize size = {1280, 820})
    {
        app = std::make_unique<MyApp>(false);
        app->resize(size);
        app->show();
        // On a real display the keyboard goes to the active window only.
        app->activateWindow();
        if (!QTest::qWaitForWindowActive(app.get())) return false;
        // The router is tested before its location because it can still be null while the
        // application waits.
        return QTest::qWaitFor([this] { return !app->isWaiting() && app->router() && !app->router()->location().isEmpty(); });
    }

    Router* router() const { return app->router(); }
    QString location() const { return app->router() ? app->router()->path() : QString(); }

    template <typename T>
    T* page() const
    {
        return app && app->router() ? qobject_cast<T*>(app->router()->currentPage()) : nullptr;
    }

    QStringList toasts() const
    {
        QStringList out;
        for (ToastCard* card : app->findChildren<ToastCard*>()) out << card->message();
        return out;
    }

    template <typename T = QPushButton>
    T* find(const QString& name) const
    {
        // Several widgets may share a name, so a visible one wins. Without one the last match is
        // returned, hidden as it is: a result other than null does not prove that the widget
        // shows.
        const auto all = app->findChildren<T*>(name);
        for (T* w : all)
            if (w->isVisible()) return w;
        return all.isEmpty() ? nullptr : all.last();
    }

    bool click(const QString& name)
    {
        QPushButton* b = find(name);
        // True means only that the click was sent to an enabled button, not that it had an effect.
        if (!b || !b->isEnabled()) return false;
        QTest::mouseClick(b, Qt::LeftButton);
        return true;
    }
};

}  // namespace orvo::test
