// The advanced dashboard's set of replies as the page draws it: the line under the filters from
// the statistics (or none), and the fit and support blocks from their own replies (each present,
// missing or failed), for every kind and in two languages. The input is {"stats": …, "fit": …,
// "tickets": …}; a member that is not an object stands for a reply that did not come.
#include "dashboard/advanced_figures.h"
#include "dashboard/dashboard_filters.h"
#include "fuzz_support.h"

#include <QLocale>

using namespace orvo;
namespace af = orvo::advanced_figures;

namespace {

std::optional<QJsonObject> reply(const QJsonObject& set, const char* key)
{
    const QJsonValue value = set.value(QLatin1String(key));
    if (!value.isObject()) return std::nullopt;
    return value.toObject();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::forEachObject(data, size, [](const QJsonObject& set) {
        const std::optional<QJsonObject> stats = reply(set, "stats");
        const std::optional<QJsonObject> fit = reply(set, "fit");
        const std::optional<QJsonObject> tickets = reply(set, "tickets");
        for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::Arabic)}) {
            for (DashboardKind kind : dashboard_filters::kinds()) {
                const QString line = af::legend(stats, kind, locale);
                if (line.isEmpty()) fuzz::failure("the line under the filters is empty");
            }
            for (bool failed : {false, true}) {
                (void)af::fitBlock(fit, failed, locale);
                (void)af::supportBlock(tickets, failed, locale);
            }
            if (stats) (void)af::fitConversion(*stats, locale);
        }
    });
    return 0;
}
