#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// Counts of the period by kind of booking.
struct ActivityByKind {
    int engagements = 0;
    int events = 0;
    int roomBookings = 0;
    int total = 0;

    // Each count an optional number truncated towards zero (0 when missing; beyond an int it is
    // refused); no object gives four zeros.
    static ActivityByKind fromJson(const std::optional<QJsonObject>& json);
    bool operator==(const ActivityByKind&) const = default;
};

struct StatusDistribution {
    int pending = 0;
    int approved = 0;
    int notApproved = 0;

    static StatusDistribution fromJson(const QJsonObject& json);
    bool operator==(const StatusDistribution&) const = default;
};

struct MonthlyTrend {
    QString month;  // as the backend labels it
    int count = 0;
    int approved = 0;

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
    int thisMonthBookings = 0;
    StatusDistribution statusDistribution;
    QList<MonthlyTrend> monthlyTrend;

    // Throws FormatException when any member of the statistics object, kept or not, lacks its form.
    static DashboardStats fromJson(const QJsonObject& json);
    bool operator==(const DashboardStats&) const = default;
};

}  // namespace orvo
