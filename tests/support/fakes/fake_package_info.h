/*
 * Returns package details that a test may replace, or throws a PlatformException while the fail
 * flag is set, so that a caller's error path can be run too.
 */
#pragma once

#include "platform/package_info.h"

namespace orvo::test {

class FakePackageInfo : public platform::PackageInfo {
    Q_OBJECT
public:
    platform::PackageDetails details_{QStringLiteral("Orvo Desk"), QStringLiteral("orvo-desk"), QStringLiteral("1.0.0"),
                                      QStringLiteral("7")};
    bool fail = false;
    platform::PackageDetails details() const override
    {
        if (fail) throw platform::PlatformException(QStringLiteral("package info unreadable"));
        return details_;
    }
};

}  // namespace orvo::test
