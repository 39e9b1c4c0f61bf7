// ActivityLog.fromJson with its user.
#include "fuzz_support.h"
#include "admin/activity_log.h"

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The same object goes to both readers, each in its own guard, so input that the log refuses
    // can still reach the user's reader.
    fuzz::forEachObject(data, size, [](const QJsonObject& json) {
        fuzz::refusesOnlyWithFormatErrors([&] { (void)ActivityLog::fromJson(json); });
        fuzz::refusesOnlyWithFormatErrors([&] { (void)ActivityLogUser::fromJson(json); });
    });
    return 0;
}
