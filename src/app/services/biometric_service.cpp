#include "biometric_service.h"

#include "platform/plugin_registry.h"
#include "platform/preferences.h"

namespace orvo {

BiometricService& BiometricService::instance()
{
    static BiometricService service;
    return service;
}

QCoro::Task<bool> BiometricService::isEnabled()
{
    auto* prefs = platform::plugin<platform::Preferences>();
    if (!prefs) co_return false;
    const auto value = prefs->value(QString::fromUtf8("biometric_enabled"));
    co_return value && value->toBool();
}

}  // namespace orvo
