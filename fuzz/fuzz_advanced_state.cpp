// The advanced dashboard's state given its three replies (AdvancedDashboardState::applyReplies,
// their texts cut as a load cuts them) and everything the panel draws from that state, section by
// section, with the keys the panel reads, for every kind and in two languages. The input is
// {"stats": …, "fit": …, "tickets": …}; "fit" or "tickets" that is not an object stands for a
// reply that did not come, and the statistics are the object's own when "stats" is none.
//  - The state holds the replies as given, loaded, with no error and nothing stale, and a new
//    revision, said once.
//  - A fit or support block whose reply came with a count that is a finite number (or none) never
//    says it could not be loaded.
#include "core/api_service.h"
#include "core/outside_text.h"
#include "dashboard/advanced_dashboard_state.h"
#include "dashboard/advanced_figures.h"
#include "dashboard/dashboard_format.h"
#include "fuzz_support.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

using namespace orvo;
using namespace Qt::StringLiterals;
namespace af = orvo::advanced_figures;

namespace {

std::optional<QJsonObject> reply(const QJsonObject& set, const char* key)
{
    const QJsonValue value = set.value(QLatin1String(key));
    if (!value.isObject()) return std::nullopt;
    return outside_text::boundedTexts(value).toObject();
}

// Whether the count under `key` is one the figures read (a finite number, or none at all).
bool readable(const std::optional<QJsonObject>& reply, const QString& key)
{
    const QJsonValue value = reply ? reply->value(key) : QJsonValue();
    return !value.isDouble() || std::isfinite(value.toDouble());
}

void drawCharts(const QJsonObject& stats, const QLocale& locale)
{
    (void)af::figureTiles(stats, locale);
    (void)af::trend(stats, locale);
    (void)af::activityRing(stats);
    (void)af::spaceUsage(stats, locale);
    (void)af::requestStates(stats);
    (void)af::distribution(stats, u"verticalDistribution"_s, af::verticalLabel, ChartColor::orange, 6);
    (void)af::topClients(stats);
    (void)af::distribution(stats, u"techDomainDistribution"_s, af::domainLabel, ChartColor::orange, 6);
    (void)af::distribution(stats, u"demoSelectionDistribution"_s, af::experienceLabel, ChartColor::blue, 6);
    (void)af::distribution(stats, u"clientsByRelationship"_s, dashboard_format::keyWords, ChartColor::blue, 6);
    (void)af::distribution(stats, u"timeSlotDistribution"_s, [](const QString& k) { return k; }, ChartColor::blue, 8);
    (void)af::budgetCycle(stats, locale);
    (void)af::costPerFormat(stats, locale);
    (void)af::roomUsage(stats);
    (void)af::fitConversion(stats, locale);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::initialise();
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::forEachObject(data, size, [](const QJsonObject& set) {
        const QJsonObject stats = reply(set, "stats").value_or(outside_text::boundedTexts(set).toObject());
        const std::optional<QJsonObject> fit = reply(set, "fit");
        const std::optional<QJsonObject> tickets = reply(set, "tickets");

        AdvancedDashboardState state(ApiService::instance());
        int told = 0;
        QObject::connect(&state, &AdvancedDashboardState::changed, [&told] { ++told; });
        const int revision = state.revision();
        state.applyReplies(stats, fit, tickets);
        if (told != 1 || state.revision() != revision + 1) fuzz::failure("the replies were not said once");
        if (state.stats() != stats || state.fit() != fit || state.tickets() != tickets) fuzz::failure("the state holds other replies");
        if (state.isLoading() || !state.error().isEmpty() || !state.fitError().isEmpty() || !state.ticketsError().isEmpty()
            || state.isStale())
            fuzz::failure("replies in place, and the state is not loaded");

        for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::Arabic)}) {
            for (DashboardKind kind : dashboard_filters::kinds())
                if (af::legend(state.stats(), kind, locale).isEmpty()) fuzz::failure("the line under the filters is empty");
            drawCharts(*state.stats(), locale);
            const af::FitBlock fitShown = af::fitBlock(state.fit(), !state.fitError().isEmpty(), locale);
            if (fitShown.state == af::BlockState::failed && readable(state.fit(), u"count"_s))
                fuzz::failure("a fit reply that came reads as one that could not be loaded");
            const af::SupportBlock supportShown = af::supportBlock(state.tickets(), !state.ticketsError().isEmpty(), locale);
            if (supportShown.state == af::BlockState::failed && readable(state.tickets(), u"total"_s))
                fuzz::failure("a support reply that came reads as one that could not be loaded");
        }
    });
    return 0;
}
