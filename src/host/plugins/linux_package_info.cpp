/*
 * Joins the fixed display and package names with the version and build number compiled into the
 * program.
 */
#include "linux_package_info.h"

#include "orvo/build_settings.h"

namespace orvo::host {

platform::PackageDetails LinuxPackageInfo::details() const
{
    return {QStringLiteral("Orvo Desk"), QStringLiteral("orvo-desk"), QString::fromLatin1(build::kAppVersion),
            QString::fromLatin1(build::kBuildNumber)};
}

}  // namespace orvo::host
