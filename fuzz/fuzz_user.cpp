// User.fromJson, and the promise that writing a decoded user and reading it again gives it back.
#include "fuzz_support.h"
#include "session/user.h"

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::forEachObject(data, size, [](const QJsonObject& json) {
        fuzz::refusesOnlyWithFormatErrors([&] {
            const User user = User::fromJson(json);
            if (!(User::fromJson(user.toJson()) == user)) fuzz::failure("User round trip");
        });
    });
    return 0;
}
