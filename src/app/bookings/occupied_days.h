#pragma once

#include "core/wire_enum.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace orvo {

struct Booking;

// Which days and half-days a booking occupies. The venue books by the half day (morning 09:00 to
// 13:00, afternoon 13:00 to 17:00); innovation exchanges, hackathons and internal events take whole
// days, the first two with a setup day before and a teardown day after.

// The role of a day among an engagement's occupied days.
enum class DayRole { setup, event, teardown };

template <>
struct WireEnum<DayRole> {
    static constexpr QLatin1StringView typeName{"PapelDoDia"};
    static constexpr std::array<QLatin1StringView, 3> names{
        QLatin1StringView("montagem"), QLatin1StringView("evento"), QLatin1StringView("desmontagem")};
};

// One occupied day: UTC midnight of the calendar day and its roles in the order they were added.
struct OccupiedDay {
    QDateTime day;
    QList<DayRole> roles;

    bool operator==(const OccupiedDay&) const = default;
};

// The half-days a booking occupies on its day.
struct OccupiedPeriods {
    bool morning = false;  // 09:00 to 13:00
    bool afternoon = false;  // 13:00 to 17:00

    static const OccupiedPeriods wholeDay;
    bool operator==(const OccupiedPeriods&) const = default;
};

// The occupancy rule of a kind of booking.
struct OccupancyRule {
    bool setupDayBefore = false;  // a setup day on the previous weekday
    bool teardownNextDay = false;  // a teardown day on the next weekday
    bool wholeDay = false;  // each event day is taken whole

    bool operator==(const OccupancyRule&) const = default;
};

// True for kind "EVENT" and for the engagement types (by name) INNOVATION_EXCHANGE and HACKATHON.
bool occupiesWholeDay(const QString& engagementType, const QString& kind);

// The half-days one booking occupies on its day.
OccupiedPeriods periodsOf(const Booking& booking);

// The rule of a booking: kind "EVENT" first (whole days, nothing around them), then innovation
// exchanges and hackathons (whole days with setup and teardown), then every other booking.
const OccupancyRule& ruleFor(const QString& engagementType, const QString& kind);

// The days a booking on the given event days occupies, ascending, with their roles. Each day counts
// by its own calendar date (local or UTC as held); setup and teardown skip weekends and are dropped
// when they would fall on an event day.
QList<OccupiedDay> occupiedDays(const QList<QDateTime>& days, const QString& engagementType, const QString& kind);

// The English label key of a role: "Setup", "Event day", "Teardown" (callers translate it).
QString roleLabel(DayRole role);
// The label key of a day's roles: the labels in the order setup, event day, teardown, joined with
// " + " ("Setup + Teardown"); translated as one key.
QString roleLabels(const QList<DayRole>& roles);

}  // namespace orvo
