#pragma once

#include "platform/package_info.h"

namespace orvo::host {

// Name, version and build number as the build set them.
class LinuxPackageInfo : public platform::PackageInfo {
    Q_OBJECT
public:
    platform::PackageDetails details() const override;
};

}  // namespace orvo::host
