#include "session/app_version.h"

#include "platform/package_info.h"
#include "platform/plugin_registry.h"
#include "platform/preferences.h"

namespace orvo {

QString AppVersion::installedVersion()
{
    try {
        auto* info = platform::plugin<platform::PackageInfo>();
        if (!info) return QStringLiteral("desconhecida");
        const platform::PackageDetails d = info->details();
        if (d.version.isEmpty()) return QStringLiteral("desconhecida");
        return d.version + QLatin1Char('+') + d.buildNumber;
    } catch (...) {
        return QStringLiteral("desconhecida");
    }
}

bool AppVersion::shouldPlayIntro(bool oncePerVersion, const QString& installedVersion)
{
    if (!oncePerVersion) return true;
    try {
        auto* prefs = platform::plugin<platform::Preferences>();
        if (!prefs) return true;
        const QString key = QString::fromLatin1(kIntroPreference);
        const auto seen = prefs->value(key);
        if (seen && seen->toString() == installedVersion) return false;
        prefs->setValue(key, installedVersion);
        return true;
    } catch (...) {
        return true;
    }
}

}  // namespace orvo
