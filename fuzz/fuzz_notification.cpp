// AppNotification.fromJson and copyWith.
#include "fuzz_support.h"
#include "notifications/app_notification.h"

using namespace orvo;

// Reads each object as a notification entry, with format errors as the only accepted refusal, and
// requires copyWith(true) to give a read entry whatever the input said.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::forEachObject(data, size, [](const QJsonObject& json) {
        fuzz::refusesOnlyWithFormatErrors([&] {
            const AppNotification n = AppNotification::fromJson(json);
            if (!n.copyWith(true).isRead) fuzz::failure("copyWith(true) left the entry unread");
        });
    });
    return 0;
}
