#pragma once

#include "plugin.h"

namespace orvo::platform {

// Name, version and build number of the installed program.
struct PackageDetails {
    QString appName;
    QString packageName;
    QString version;
    QString buildNumber;
};

class PackageInfo : public Plugin {
    Q_OBJECT
public:
    static constexpr const char* kName = "package_info";
    using Plugin::Plugin;
    QString name() const override { return QString::fromLatin1(kName); }

    // Raises PlatformException when the information cannot be read.
    virtual PackageDetails details() const = 0;
};

}  // namespace orvo::platform
