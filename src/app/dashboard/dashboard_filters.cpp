/*
 * Maps the two dashboard filters, kind and period, to what the filter bar shows and what the
 * requests carry. kinds and periods supply the choices in order, label and icon their appearance,
 * and wireKind, wirePeriod and days their request values. Everything is derived from the enum
 * value passed in; the selection itself is not kept here.
 */
#include "dashboard/dashboard_filters.h"

#include "core/l10n/l10n.h"

namespace orvo::dashboard_filters {

using namespace Qt::StringLiterals;

const QList<DashboardKind>& kinds()
{
    // Built once on first use, so the returned reference stays valid for later callers.
    static const QList<DashboardKind> all{DashboardKind::everything, DashboardKind::engagements, DashboardKind::events};
    return all;
}

const QList<DashboardPeriod>& periods()
{
    static const QList<DashboardPeriod> all{DashboardPeriod::week,      DashboardPeriod::month, DashboardPeriod::threeMonths,
                                            DashboardPeriod::sixMonths, DashboardPeriod::year,  DashboardPeriod::all};
    return all;
}

QString label(DashboardKind kind)
{
    switch (kind) {
    case DashboardKind::engagements: return tr(u"Engagements"_s);
    case DashboardKind::events: return tr(u"Events"_s);
    // The widest choice breaks out to the return after the switch, which also gives every path a
    // result. With no default label, compilers can warn when a new enumerator is not handled; the
    // other switches here follow the same pattern.
    case DashboardKind::everything: break;
    }
    return tr(u"Everything"_s);
}

QString label(DashboardPeriod period)
{
    switch (period) {
    case DashboardPeriod::week: return u"7d"_s;
    case DashboardPeriod::month: return u"30d"_s;
    case DashboardPeriod::threeMonths: return u"3M"_s;
    case DashboardPeriod::sixMonths: return u"6M"_s;
    case DashboardPeriod::year: return u"1Y"_s;
    case DashboardPeriod::all: break;
    }
    return tr(u"All"_s);
}

QString icon(DashboardKind kind)
{
    switch (kind) {
    case DashboardKind::engagements: return u"handshake"_s;
    case DashboardKind::events: return u"celebration"_s;
    case DashboardKind::everything: break;
    }
    return u"all_inclusive"_s;
}

QString wireKind(DashboardKind kind)
{
    // These texts are part of the request and stay untranslated, unlike those of label.
    switch (kind) {
    case DashboardKind::engagements: return u"ENGAGEMENT"_s;
    case DashboardKind::events: return u"EVENT"_s;
    case DashboardKind::everything: break;
    }
    return u"all"_s;
}

QString wirePeriod(DashboardPeriod period)
{
    switch (period) {
    case DashboardPeriod::week: return u"week"_s;
    case DashboardPeriod::month: return u"month"_s;
    case DashboardPeriod::threeMonths: return u"3months"_s;
    case DashboardPeriod::sixMonths: return u"6months"_s;
    case DashboardPeriod::year: return u"year"_s;
    case DashboardPeriod::all: break;
    }
    return u"all"_s;
}

int days(DashboardPeriod period)
{
    switch (period) {
    case DashboardPeriod::week: return 7;
    // Months count as 30 days, so three give 90 and six give 180, while a year is 365.
    case DashboardPeriod::month: return 30;
    case DashboardPeriod::threeMonths: return 90;
    case DashboardPeriod::sixMonths: return 180;
    case DashboardPeriod::year: return 365;
    case DashboardPeriod::all: break;
    }
    return 3650;
}

int activeCount(DashboardPeriod period, DashboardKind kind)
{
    // Compares with the defaults, not with the widest choice: period all counts as an active
    // filter because the default is sixMonths.
    return (period != kDefaultPeriod ? 1 : 0) + (kind != kDefaultKind ? 1 : 0);
}

}  // namespace orvo::dashboard_filters
