// DayAvailability.fromJson and the decoders of its parts.
#include "fuzz_support.h"
#include "calendar/day_availability.h"

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One object is offered to the whole decoder and to each part's decoder, every call guarded
    // separately, so input that DayAvailability refuses can still exercise the periods and slots.
    fuzz::forEachObject(data, size, [](const QJsonObject& json) {
        fuzz::refusesOnlyWithFormatErrors([&] { (void)DayAvailability::fromJson(json); });
        fuzz::refusesOnlyWithFormatErrors([&] { (void)AvailablePeriod::fromJson(json); });
        fuzz::refusesOnlyWithFormatErrors([&] { (void)AvailableTimeSlot::fromJson(json); });
        fuzz::refusesOnlyWithFormatErrors([&] { (void)BlockedPeriod::fromJson(json); });
    });
    return 0;
}
