#include "session/app_version.h"

#include "platform/package_info.h"
#include "platform/plugin_registry.h"
#include "platform/preferences.h"

#include <QDebug>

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
    const bool due = introDue(oncePerVersion, installedVersion);
    if (due && oncePerVersion) markIntroSeen(installedVersion);
    return due;
}

bool AppVersion::introDue(bool oncePerVersion, const QString& installedVersion)
{
    if (!oncePerVersion) return true;
    try {
        auto* prefs = platform::plugin<platform::Preferences>();
        if (!prefs) return true;
        const auto seen = prefs->value(QString::fromLatin1(kIntroPreference));
        return !(seen && seen->toString() == installedVersion);
    } catch (...) {
        return true;
    }
}

void AppVersion::markIntroSeen(const QString& installedVersion)
{
    try {
        if (auto* prefs = platform::plugin<platform::Preferences>())
            prefs->setValue(QString::fromLatin1(kIntroPreference), installedVersion);
    } catch (const std::exception& e) {
        qInfo().noquote() << "[Intro] the seen version was not stored:" << e.what();
    }
}

}  // namespace orvo
