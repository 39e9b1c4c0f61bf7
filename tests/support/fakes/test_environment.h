#pragma once

#include "fake_package_info.h"
#include "fake_preferences.h"
#include "fake_secure_storage.h"

#include <memory>

namespace orvo::test {

// Registers fresh fakes for the plug-ins the non-visual core uses and resets the process-wide
// services, so each test function starts from a clean run.
struct TestEnvironment {
    std::shared_ptr<FakeSecureStorage> secure = std::make_shared<FakeSecureStorage>();
    std::shared_ptr<FakePreferences> prefs = std::make_shared<FakePreferences>();
    std::shared_ptr<FakePackageInfo> package = std::make_shared<FakePackageInfo>();

    TestEnvironment();
    ~TestEnvironment();
};

}  // namespace orvo::test
