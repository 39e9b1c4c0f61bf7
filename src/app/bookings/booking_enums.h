/*
 * Defines the closed sets of values a booking carries and ties each to the text that stands for it
 * in JSON. Each enumeration with a WireEnum specialisation has a names table in declaration order,
 * and the booking list reader turns a matching position straight into the value. Text that matches
 * no name becomes the specialisation's fallback, so an unknown value does not make a booking
 * unreadable. The helper functions work on positions or on named values, so reordering an
 * enumeration means checking both its table and the helpers.
 */
#pragma once

#include "core/wire_enum.h"

// The enumerations a booking carries. A value's position is its index, which rules elsewhere use
// (a VisitDuration's index plus one is its number of hours). None carries display texts: the
// screens that show them label them.
namespace orvo {

// The values must run in whole-hour steps from one: an entry inserted in the middle would make
// hoursOf wrong for every later value.
enum class VisitDuration { ONE_HOUR, TWO_HOURS, THREE_HOURS, FOUR_HOURS, FIVE_HOURS, SIX_HOURS, SEVEN_HOURS, EIGHT_HOURS };
// Order carries meaning: isOpen compares positions, with NEED_RESCHEDULE (3) as the last open one
// and APPROVED (4) as the first closed one. A new status must go on the side of that boundary
// where it belongs.
enum class BookingStatus { CREATED, UNDER_REVIEW, NEED_EDIT, NEED_RESCHEDULE, APPROVED, NOT_APPROVED, CANCELLED };
enum class EngagementType { ORVO_VISIT, INNOVATION_EXCHANGE, HACKATHON };
enum class OrganizationType { GOVERNMENTAL_INSTITUTION, PARTNER, EXISTING_CUSTOMER, PROSPECT, OTHER };
enum class Vertical {
    BFSI, RETAIL_CPG, LIFE_SCIENCES_HEALTHCARE, MANUFACTURING, HI_TECH, CMT, ERU, TRAVEL_HOSPITALITY,
    PUBLIC_SERVICES, BUSINESS_SERVICES, OTHERS
};
enum class TargetAudience { EXECUTIVES, MIDDLE_MANAGEMENT, TECHNICAL_TEAM, TRAINEES, STUDENTS, CELEBRITIES, PARTNERS, OTHER };
enum class EventType { ZUV, PARTNER };
enum class DealStatus { QARN, WON };
// What a booking is: a client engagement or an internal event (the "kind" of the wire).
enum class BookingKind { ENGAGEMENT, EVENT };

// Hours of a visit (ONE_HOUR 1 ... EIGHT_HOURS 8).
inline int hoursOf(VisitDuration duration) { return int(duration) + 1; }

// Innovation exchanges and hackathons: formats of whole days, with setup and teardown days around
// them and the alignment questionnaire before them.
inline bool isWorkshopFormat(EngagementType type)
{
    // An engagement type added later counts as a plain visit until it is listed here.
    return type == EngagementType::INNOVATION_EXCHANGE || type == EngagementType::HACKATHON;
}

// The first four statuses are open (the booking still moves), the last three closed.
inline bool isOpen(BookingStatus status) { return int(status) <= int(BookingStatus::NEED_RESCHEDULE); }

template <>
struct WireEnum<VisitDuration> {
    static constexpr QLatin1StringView typeName{"VisitDuration"};
    // Entry i must spell the enumerator at position i: "THREE_HOURS" is found at 2 and becomes
    // VisitDuration(2), three hours. The size is written by hand, and too few texts would still
    // compile, leaving empty entries at the end.
    static constexpr std::array<QLatin1StringView, 8> names{
        QLatin1StringView("ONE_HOUR"), QLatin1StringView("TWO_HOURS"), QLatin1StringView("THREE_HOURS"),
        QLatin1StringView("FOUR_HOURS"), QLatin1StringView("FIVE_HOURS"), QLatin1StringView("SIX_HOURS"),
        QLatin1StringView("SEVEN_HOURS"), QLatin1StringView("EIGHT_HOURS")};
    // The list reader also uses this when a booking has no duration member at all, giving a length
    // of 1 hour.
    static constexpr VisitDuration fallback = VisitDuration::ONE_HOUR;
};

template <>
struct WireEnum<BookingStatus> {
    static constexpr QLatin1StringView typeName{"BookingStatus"};
    static constexpr std::array<QLatin1StringView, 7> names{
        QLatin1StringView("CREATED"), QLatin1StringView("UNDER_REVIEW"), QLatin1StringView("NEED_EDIT"),
        QLatin1StringView("NEED_RESCHEDULE"), QLatin1StringView("APPROVED"), QLatin1StringView("NOT_APPROVED"),
        QLatin1StringView("CANCELLED")};
    // An unknown or missing status therefore counts as open, since CREATED is position 0.
    static constexpr BookingStatus fallback = BookingStatus::CREATED;
};

template <>
struct WireEnum<EngagementType> {
    static constexpr QLatin1StringView typeName{"EngagementType"};
    static constexpr std::array<QLatin1StringView, 3> names{
        QLatin1StringView("ORVO_VISIT"), QLatin1StringView("INNOVATION_EXCHANGE"), QLatin1StringView("HACKATHON")};
    static constexpr EngagementType fallback = EngagementType::ORVO_VISIT;
};

template <>
struct WireEnum<OrganizationType> {
    static constexpr QLatin1StringView typeName{"OrganizationType"};
    static constexpr std::array<QLatin1StringView, 5> names{
        QLatin1StringView("GOVERNMENTAL_INSTITUTION"), QLatin1StringView("PARTNER"),
        QLatin1StringView("EXISTING_CUSTOMER"), QLatin1StringView("PROSPECT"), QLatin1StringView("OTHER")};
    // Null stays "no type" in the list reader; only a present but unrecognised value becomes
    // OTHER.
    static constexpr OrganizationType fallback = OrganizationType::OTHER;
};

template <>
struct WireEnum<Vertical> {
    static constexpr QLatin1StringView typeName{"ZUVVertical"};
    static constexpr std::array<QLatin1StringView, 11> names{
        QLatin1StringView("BFSI"), QLatin1StringView("RETAIL_CPG"), QLatin1StringView("LIFE_SCIENCES_HEALTHCARE"),
        QLatin1StringView("MANUFACTURING"), QLatin1StringView("HI_TECH"), QLatin1StringView("CMT"),
        QLatin1StringView("ERU"), QLatin1StringView("TRAVEL_HOSPITALITY"), QLatin1StringView("PUBLIC_SERVICES"),
        QLatin1StringView("BUSINESS_SERVICES"), QLatin1StringView("OTHERS")};
    // The text "OTHER", without the final S, is not in the table, yet still ends up here as
    // OTHERS.
    static constexpr Vertical fallback = Vertical::OTHERS;
};

template <>
struct WireEnum<TargetAudience> {
    static constexpr QLatin1StringView typeName{"TargetAudience"};
    static constexpr std::array<QLatin1StringView, 8> names{
        QLatin1StringView("EXECUTIVES"), QLatin1StringView("MIDDLE_MANAGEMENT"), QLatin1StringView("TECHNICAL_TEAM"),
        QLatin1StringView("TRAINEES"), QLatin1StringView("STUDENTS"), QLatin1StringView("CELEBRITIES"),
        QLatin1StringView("PARTNERS"), QLatin1StringView("OTHER")};
    // An unrecognised element of an audience list becomes OTHER rather than being dropped, so the
    // list keeps its length and may hold OTHER more than once.
    static constexpr TargetAudience fallback = TargetAudience::OTHER;
};

template <>
struct WireEnum<EventType> {
    static constexpr QLatin1StringView typeName{"EventType"};
    static constexpr std::array<QLatin1StringView, 2> names{QLatin1StringView("ZUV"), QLatin1StringView("PARTNER")};
    static constexpr EventType fallback = EventType::ZUV;
};

template <>
struct WireEnum<BookingKind> {
    static constexpr QLatin1StringView typeName{"BookingKind"};
    static constexpr std::array<QLatin1StringView, 2> names{QLatin1StringView("ENGAGEMENT"), QLatin1StringView("EVENT")};
    // The booking list reader keeps a booking's kind as text, so this fallback plays no part
    // there.
    static constexpr BookingKind fallback = BookingKind::ENGAGEMENT;
};

template <>
struct WireEnum<DealStatus> {
    static constexpr QLatin1StringView typeName{"DealStatus"};
    static constexpr std::array<QLatin1StringView, 2> names{QLatin1StringView("QARN"), QLatin1StringView("WON")};
    static constexpr DealStatus fallback = DealStatus::QARN;
};

}  // namespace orvo
