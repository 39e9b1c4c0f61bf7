#include "linux_preferences.h"

namespace orvo::host {

LinuxPreferences::LinuxPreferences()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("orvo"), QStringLiteral("orvo-desk"))
{
}

void LinuxPreferences::check(const char* action)
{
    if (settings_.status() != QSettings::NoError)
        throw platform::PlatformException(QStringLiteral("preferences: could not %1 %2").arg(QLatin1String(action), settings_.fileName()));
}

std::optional<QVariant> LinuxPreferences::value(const QString& key)
{
    check("read");
    if (!settings_.contains(key)) return std::nullopt;
    return settings_.value(key);
}

void LinuxPreferences::setValue(const QString& key, const QVariant& value)
{
    settings_.setValue(key, value);
    settings_.sync();
    check("write");
}

void LinuxPreferences::remove(const QString& key)
{
    settings_.remove(key);
    settings_.sync();
    check("write");
}

}  // namespace orvo::host
