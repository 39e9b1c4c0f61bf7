#include "test_environment.h"

#include "core/api_config.h"
#include "core/http_client_factory.h"
#include "core/motion.h"
#include "platform/plugin_registry.h"
#include "core/api_service.h"
#include "notifications/unified_notification_service.h"
#include "support/web_socket_service.h"
#include "session/auth_provider.h"
#include "session/token_storage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>

namespace orvo::test {

TestEnvironment::TestEnvironment()
{
    auto& registry = platform::PluginRegistry::instance();
    registry.clear();
    registry.add(secure);
    registry.add(prefs);
    registry.add(package);
    // The reduced-motion preference is read again from these fresh preferences.
    Motion::reloadPreference();
    ApiService::instance().resetForTesting();
    ApiService::setTimeoutForTesting(0);
    TokenStorage::instance().resetForTesting();
    // Wired as the application's start-up wires them.
    ApiService::instance().setCookieStore(&TokenStorage::instance());
    AuthProvider::clearSessionServices();
    AuthProvider::addSessionServices(WebSocketService::sessionServices());
    AuthProvider::addSessionServices(UnifiedNotificationService::sessionServices());
}

TestEnvironment::~TestEnvironment()
{
    // Nothing of this test runs on into the next one or into the program's exit: transfers still
    // running end first (the stand-in is gone by now, so they fail at once). A transfer left
    // running into the exit races Qt's own teardown on the network thread.
    QDeadlineTimer deadline(10000);
    while (HttpClientFactory::transfersInFlight() > 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (HttpClientFactory::transfersInFlight() > 0)
        qWarning("%d transfer(s) still running after the test", HttpClientFactory::transfersInFlight());
    platform::PluginRegistry::instance().clear();
    Motion::reloadPreference();
    ApiService::instance().resetForTesting();
    ApiService::setTimeoutForTesting(0);
    ApiConfig::setBaseUrlForTesting(QString());
}

}  // namespace orvo::test
