#include "test_environment.h"

#include "core/api_config.h"
#include "platform/plugin_registry.h"
#include "core/api_service.h"
#include "notifications/unified_notification_service.h"
#include "support/web_socket_service.h"
#include "session/auth_provider.h"
#include "session/token_storage.h"

namespace orvo::test {

TestEnvironment::TestEnvironment()
{
    auto& registry = platform::PluginRegistry::instance();
    registry.clear();
    registry.add(secure);
    registry.add(prefs);
    registry.add(package);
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
    platform::PluginRegistry::instance().clear();
    ApiService::instance().resetForTesting();
    ApiService::setTimeoutForTesting(0);
    ApiConfig::setBaseUrlForTesting(QString());
}

}  // namespace orvo::test
