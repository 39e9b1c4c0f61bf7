// The advanced dashboard's figures from its three replies (statistics, fit metrics, ticket
// metrics): every section is derived from whatever the reply holds, in two languages.
#include "dashboard/advanced_figures.h"
#include "fuzz_support.h"

#include <QLocale>

using namespace orvo;
namespace af = orvo::advanced_figures;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::forEachObject(data, size, [](const QJsonObject& stats) {
        for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::Arabic)}) {
            (void)af::figureTiles(stats, locale);
            (void)af::trend(stats, locale);
            (void)af::activityRing(stats);
            (void)af::spaceUsage(stats, locale);
            (void)af::requestStates(stats);
            (void)af::distribution(stats, QStringLiteral("byVertical"), af::verticalLabel, ChartColor::blue, 8);
            (void)af::distribution(stats, QStringLiteral("byPriority"), af::priorityLabel, af::priorityColor, 4);
            (void)af::topClients(stats);
            (void)af::costPerFormat(stats, locale);
            (void)af::budgetCycle(stats, locale);
            (void)af::roomUsage(stats);
            (void)af::fitConversion(stats, locale);
            // The same object as the fit and the ticket replies.
            (void)af::fitBlock(stats, false, locale);
            (void)af::supportBlock(stats, false, locale);
        }
    });
    return 0;
}
