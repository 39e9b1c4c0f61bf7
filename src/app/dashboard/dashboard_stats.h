#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// Every count below is read within the bound of a count (json::kCountMax); one beyond it, which no
// venue has, reads as unknown (-1), and a count below zero is unknown too: it shows "—", and what
// is made from it (a share, a chart) is not shown either.

// Counts of the period by kind of booking.
struct ActivityByKind {
    qint64 engagements = 0;
    qint64 events = 0;
    qint64 roomBookings = 0;
    qint64 total = 0;

    // Each count an optional number truncated towards zero (0 when missing); no object gives four
    // zeros.
    static ActivityByKind fromJson(const std::optional<QJsonObject>& json);
    bool operator==(const ActivityByKind&) const = default;
};

struct StatusDistribution {
    qint64 pending = 0;
    qint64 approved = 0;
    qint64 notApproved = 0;

    static StatusDistribution fromJson(const QJsonObject& json);
    bool operator==(const StatusDistribution&) const = default;
};

struct MonthlyTrend {
    QString month;  // as the backend labels it
    qint64 count = 0;
    qint64 approved = 0;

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
    qint64 thisMonthBookings = 0;
    StatusDistribution statusDistribution;
    QList<MonthlyTrend> monthlyTrend;

    // Throws FormatException when any member of the statistics object, kept or not, lacks its form.
    static DashboardStats fromJson(const QJsonObject& json);
    bool operator==(const DashboardStats&) const = default;
};

}  // namespace orvo
