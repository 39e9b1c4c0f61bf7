#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// Every count below is read as the Advanced tab reads its counts (advanced_figures::count): the
// number it is, however large (2e9, 1e12, 2^63, 1e308 are counts, shown shortened: "2.0B"), never
// converted to an integer type that could not hold it. A count below zero is unknown: it shows "—",
// and what is made from it (a share, a chart) is not shown either.

// Counts of the period by kind of booking.
struct ActivityByKind {
    double engagements = 0;
    double events = 0;
    double roomBookings = 0;
    double total = 0;

    // Each count an optional number truncated towards zero (0 when missing, a text refused); no
    // object gives four zeros.
    static ActivityByKind fromJson(const std::optional<QJsonObject>& json);
    bool operator==(const ActivityByKind&) const = default;
};

struct StatusDistribution {
    double pending = 0;
    double approved = 0;
    double notApproved = 0;

    static StatusDistribution fromJson(const QJsonObject& json);
    bool operator==(const StatusDistribution&) const = default;
};

struct MonthlyTrend {
    QString month;  // as the backend labels it
    double count = 0;
    double approved = 0;

    static MonthlyTrend fromJson(const QJsonObject& json);
    bool operator==(const MonthlyTrend&) const = default;
};

// Figures the reply carries but the dashboard does not show: their decoders check the form only.
struct StatusBreakdown {
    static StatusBreakdown fromJson(const QJsonObject& json);
};
struct VisitTypeDistribution {
    static VisitTypeDistribution fromJson(const QJsonObject& json);
};
struct TopCompany {
    static TopCompany fromJson(const QJsonObject& json);
};

// The figures of the simple dashboard.
struct DashboardStats {
    ActivityByKind activityByKind;
    double thisMonthBookings = 0;
    StatusDistribution statusDistribution;
    QList<MonthlyTrend> monthlyTrend;

    // Throws FormatException when any member of the statistics object, kept or not, lacks its form.
    static DashboardStats fromJson(const QJsonObject& json);
    bool operator==(const DashboardStats&) const = default;
};

}  // namespace orvo
