// Invitation.fromJson with its creator, and its status.
#include "fuzz_support.h"
#include "invites/invitation.h"

using namespace orvo;

// Reads each object of the input as an invitation, asking its status, and separately as a creator
// alone, with format errors as the only accepted refusal.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::forEachObject(data, size, [](const QJsonObject& json) {
        fuzz::refusesOnlyWithFormatErrors([&] { (void)Invitation::fromJson(json).status(); });
        fuzz::refusesOnlyWithFormatErrors([&] { (void)InvitationCreator::fromJson(json); });
    });
    return 0;
}
