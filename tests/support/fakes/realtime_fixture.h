#pragma once

#include "await.h"
#include "core/api_config.h"
#include "fake_notification_host.h"
#include "fake_clock.h"
#include "fake_native_notifications.h"
#include "fake_open_url.h"
#include "fake_push_messaging.h"
#include "fake_system_tray.h"
#include "fake_window_manager.h"
#include "platform/plugin_registry.h"
#include "realtime_events.h"
#include "core/api_service.h"
#include "core/reconnecting_socket.h"
#include "notifications/fcm_service.h"
#include "notifications/local_notification_service.h"
#include "notifications/realtime_service.h"
#include "session/token_storage.h"
#include "notifications/tray_service.h"
#include "notifications/unified_notification_service.h"
#include "updates/universal_update_service.h"
#include "support/web_socket_service.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"
#include "test_environment.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace orvo::test {

// Resets every long-running service of this area to its state at process start.
inline void resetRealtimeServices()
{
    RealtimeService::instance().resetForTesting();
    WebSocketService::instance().resetForTesting();
    UnifiedNotificationService::instance().resetForTesting();
    LocalNotificationService::instance().resetForTesting();
    FCMService::instance().resetForTesting();
    TrayService::instance().resetForTesting();
    UniversalUpdateService::instance().resetForTesting();
}

// A stand-in backend on 127.0.0.2 with the client pointed at it, a clock that moves only when
// told, and fakes for every plug-in this area uses.
class RealtimeFixture {
public:
    RealtimeFixture()
    {
        resetRealtimeServices();
        auto& registry = platform::PluginRegistry::instance();
        registry.add(native);
        registry.add(tray);
        registry.add(window);
        registry.add(push);
        registry.add(openUrl);
        backend = std::make_unique<standin::StandInBackend>();
        if (!backend->listen()) qFatal("stand-in backend cannot listen");
        ApiConfig::setBaseUrlForTesting(backend->origin().toString());
    }
    ~RealtimeFixture()
    {
        resetRealtimeServices();
        backend.reset();
    }

    // Adds an approved user; the first role is the active one. Returns the id.
    QString addUser(const QString& userName, const QStringList& roles = {QStringLiteral("USER")})
    {
        standin::StandInUser user;
        user.email = userName;
        user.name = userName;
        user.password = QStringLiteral("pw-") + userName;
        user.roles = roles;
        return backend->addUser(user).value(QStringLiteral("id")).toString();
    }
    // Opens a session for the user and hands it to the client as the login does: the cookie to
    // the API client, the token to session storage. Returns the token.
    QString signIn(const QString& userId)
    {
        const QString token = backend->sessionFor(userId);
        await(ApiService::instance().setSessionCookie(QStringLiteral("auth_session=") + token));
        await(TokenStorage::instance().saveToken(token));
        return token;
    }

    // A round trip through the client's own HTTP connections. What the client sent before it has
    // reached the backend by the time it returns (requests on parallel connections could in theory
    // overtake each other; a check that something was not sent may then pass wrongly, never fail
    // wrongly). Used instead of waiting a fixed time before such checks.
    void settle() { await(ApiService::instance().get(QStringLiteral("/version"))); }

    QList<int> realtimeSockets(const QString& userId = {})
    {
        return standin::RealtimeEvents::sockets(*backend, standin::RealtimeEvents::Channel::Realtime, userId);
    }
    QList<int> chatSockets(const QString& userId = {})
    {
        return standin::RealtimeEvents::sockets(*backend, standin::RealtimeEvents::Channel::Chat, userId);
    }

    TestEnvironment env;
    FakeClock clock;
    std::shared_ptr<FakeNativeNotifications> native = std::make_shared<FakeNativeNotifications>();
    std::shared_ptr<FakeSystemTray> tray = std::make_shared<FakeSystemTray>();
    std::shared_ptr<FakeWindowManager> window = std::make_shared<FakeWindowManager>();
    std::shared_ptr<FakePushMessaging> push = std::make_shared<FakePushMessaging>();
    std::shared_ptr<FakeOpenUrl> openUrl = std::make_shared<FakeOpenUrl>();
    std::unique_ptr<standin::StandInBackend> backend;
};

}  // namespace orvo::test
