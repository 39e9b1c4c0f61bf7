#pragma once

#include <QList>
#include <QString>

namespace orvo {

// Which bookings a dashboard counts.
enum class DashboardKind { everything, engagements, events };
// The time window of a dashboard.
enum class DashboardPeriod { week, month, threeMonths, sixMonths, year, all };

namespace dashboard_filters {

inline constexpr DashboardKind kDefaultKind = DashboardKind::everything;
inline constexpr DashboardPeriod kDefaultPeriod = DashboardPeriod::sixMonths;

// In their order on the filter bar.
const QList<DashboardKind>& kinds();
const QList<DashboardPeriod>& periods();

// "Everything", "Engagements", "Events", in the current language.
QString label(DashboardKind kind);
// The chip labels "7d", "30d", "3M", "6M", "1Y" (the same in every language) and "All" (translated).
QString label(DashboardPeriod period);
// The material icon of a kind's chip.
QString icon(DashboardKind kind);

// What the statistics request sends: "all", "ENGAGEMENT", "EVENT"; "week" … "all".
QString wireKind(DashboardKind kind);
QString wirePeriod(DashboardPeriod period);
// The day count the fit and ticket metrics receive (7 … 365, and 3650 for everything).
int days(DashboardPeriod period);

// How many filters differ from their defaults (0, 1 or 2).
int activeCount(DashboardPeriod period, DashboardKind kind);

}  // namespace dashboard_filters
}  // namespace orvo
