#pragma once

#include "fake_package_info.h"
#include "fake_preferences.h"
#include "fake_secure_storage.h"

#include <QtGlobal>
#include <memory>

namespace orvo::test {

// Registers fresh fakes for the plug-ins the non-visual core uses and resets the process-wide
// services, so each test function starts from a clean run.
// Whether widget tests run with animations: off, unless ORVO_TEST_MOTION=1 (the shell suite's second
// run, with motion as people see it).
inline bool motionInTests()
{
    return qEnvironmentVariableIntValue("ORVO_TEST_MOTION") == 1;
}

struct TestEnvironment {
    std::shared_ptr<FakeSecureStorage> secure = std::make_shared<FakeSecureStorage>();
    std::shared_ptr<FakePreferences> prefs = std::make_shared<FakePreferences>();
    std::shared_ptr<FakePackageInfo> package = std::make_shared<FakePackageInfo>();

    TestEnvironment();
    ~TestEnvironment();
};

}  // namespace orvo::test
