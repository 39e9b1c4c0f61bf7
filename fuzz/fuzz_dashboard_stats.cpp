// DashboardStats.fromJson and the decoders of its parts.
#include "fuzz_support.h"
#include "dashboard/dashboard_stats.h"

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::forEachObject(data, size, [](const QJsonObject& json) {
        // Each decoder has its own guard, so a refusal by one does not keep the object from the
        // next.
        fuzz::refusesOnlyWithFormatErrors([&] { (void)DashboardStats::fromJson(json); });
        // The parts get the top-level object as well, so a small flat input reaches their decoders
        // without being nested correctly inside a whole DashboardStats.
        fuzz::refusesOnlyWithFormatErrors([&] { (void)ActivityByKind::fromJson(json); });
        fuzz::refusesOnlyWithFormatErrors([&] { (void)StatusDistribution::fromJson(json); });
        fuzz::refusesOnlyWithFormatErrors([&] { (void)MonthlyTrend::fromJson(json); });
        fuzz::refusesOnlyWithFormatErrors([&] { (void)StatusBreakdown::fromJson(json); });
        fuzz::refusesOnlyWithFormatErrors([&] { (void)VisitTypeDistribution::fromJson(json); });
        fuzz::refusesOnlyWithFormatErrors([&] { (void)TopCompany::fromJson(json); });
    });
    return 0;
}
