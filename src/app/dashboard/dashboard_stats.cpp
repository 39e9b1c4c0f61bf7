#include "dashboard/dashboard_stats.h"

#include "core/json_fields.h"
#include "dashboard/advanced_figures.h"


namespace orvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// An object whose every value is an integer (of any size: a huge count is a count the dashboard
// does not show, not a malformed reply).
void requireIntegerValues(const QJsonObject& json, QLatin1StringView key)
{
    const QJsonObject counts = json::requiredObject(json, key);
    for (auto it = counts.begin(); it != counts.end(); ++it)
        json::requiredCount(it.value(), key);
}

// A count as the Advanced tab reads one (advanced_figures::count): the number it is, however
// large; none (no finite number) reads as unknown, -1.
double asCount(const QJsonObject& json, QLatin1StringView key)
{
    return advanced_figures::count(json, QString(key)).value_or(-1);
}

// A count the reply must carry as a whole number (any other form refuses it), of any size.
double wholeCount(const QJsonObject& json, QLatin1StringView key)
{
    json::requiredCount(json, key);
    return asCount(json, key);
}

// An optional count truncated towards zero (0 when missing); a text is refused.
double truncatedCount(const QJsonObject& json, QLatin1StringView key)
{
    const QJsonValue v = json.value(key);
    if (!json::isAbsent(v) && !v.isDouble()) json::fail(key, "a number");
    return asCount(json, key);
}

}  // namespace

ActivityByKind ActivityByKind::fromJson(const std::optional<QJsonObject>& json)
{
    ActivityByKind a;
    if (!json) return a;
    a.engagements = truncatedCount(*json, "engagements"_L1);
    a.events = truncatedCount(*json, "events"_L1);
    a.roomBookings = truncatedCount(*json, "roomBookings"_L1);
    a.total = truncatedCount(*json, "total"_L1);
    return a;
}

StatusDistribution StatusDistribution::fromJson(const QJsonObject& json)
{
    StatusDistribution s;
    s.pending = wholeCount(json, "pending"_L1);
    s.approved = wholeCount(json, "approved"_L1);
    s.notApproved = wholeCount(json, "notApproved"_L1);
    return s;
}

MonthlyTrend MonthlyTrend::fromJson(const QJsonObject& json)
{
    MonthlyTrend m;
    m.month = json::requiredString(json, "month"_L1);
    m.count = wholeCount(json, "count"_L1);
    m.approved = wholeCount(json, "approved"_L1);
    return m;
}

StatusBreakdown StatusBreakdown::fromJson(const QJsonObject& json)
{
    for (const char* key : {"created", "underReview", "needEdit", "needReschedule", "approved", "notApproved"})
        json::requiredCount(json, QLatin1StringView(key));
    return {};
}

VisitTypeDistribution VisitTypeDistribution::fromJson(const QJsonObject& json)
{
    // Older backends name the first engagement type ORVO_TOUR.
    const bool current = !json::isAbsent(json.value("ORVO_VISIT"_L1));
    for (QLatin1StringView key : {current ? "ORVO_VISIT"_L1 : "ORVO_TOUR"_L1, "INNOVATION_EXCHANGE"_L1, "HACKATHON"_L1})
        if (!json::isAbsent(json.value(key)))
            json::requiredCount(json, key);
    return {};
}

TopCompany TopCompany::fromJson(const QJsonObject& json)
{
    json::requiredString(json, "company"_L1);
    json::requiredCount(json, "visits"_L1);
    return {};
}

DashboardStats DashboardStats::fromJson(const QJsonObject& json)
{
    DashboardStats d;
    json::requiredCount(json, "totalBookings"_L1);
    d.activityByKind = ActivityByKind::fromJson(json::optionalObject(json, "activityByKind"_L1));
    d.thisMonthBookings = wholeCount(json, "thisMonthBookings"_L1);
    json::requiredNumber(json, "avgAttendees"_L1);
    d.statusDistribution = StatusDistribution::fromJson(json::requiredObject(json, "statusDistribution"_L1));
    StatusBreakdown::fromJson(json::requiredObject(json, "statusBreakdown"_L1));
    VisitTypeDistribution::fromJson(json::requiredObject(json, "visitTypeDistribution"_L1));
    requireIntegerValues(json, "organizationTypeDistribution"_L1);
    requireIntegerValues(json, "verticalDistribution"_L1);
    d.monthlyTrend = json::objectList<MonthlyTrend>(json::requiredList(json, "monthlyTrend"_L1), "monthlyTrend"_L1,
                                                    &MonthlyTrend::fromJson);
    requireIntegerValues(json, "timeSlotDistribution"_L1);
    json::objectList<TopCompany>(json::requiredList(json, "topCompanies"_L1), "topCompanies"_L1, &TopCompany::fromJson);
    return d;
}

}  // namespace orvo
