/*
 * Checks device permissions through the platform plug-in and requests those not yet granted.
 */
#include "session/permissions_service.h"

#include "platform/plugin_registry.h"

namespace orvo {

PermissionsService& PermissionsService::instance()
{
    // Never deleted, so no destructor runs for this QObject during static destruction at exit.
    static auto* service = new PermissionsService();
    return *service;
}

QCoro::Task<bool> PermissionsService::ensure(platform::Permissions::Kind kind)
{
    auto* permissions = platform::plugin<platform::Permissions>();
    if (!permissions) co_return true;
    const bool granted = co_await permissions->isGranted(kind);
    if (granted) co_return true;
    const bool afterRequest = co_await permissions->request(kind);
    co_return afterRequest;
}

QCoro::Task<void> PermissionsService::requestInitialPermissions()
{
    using Kind = platform::Permissions::Kind;
    // Each request is awaited before the next starts, and a refusal does not stop the rest.
    for (Kind kind : {Kind::Notification, Kind::Microphone, Kind::Camera, Kind::Storage}) co_await ensure(kind);
}

}  // namespace orvo
