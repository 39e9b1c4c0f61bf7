/*
 * Defines the fixed sets of values a ticket can carry and, for each set, a WireEnum specialization
 * with its names as text and a fallback value. Each names array follows the order of its
 * enumerators, so a position means the same in both: WAITING_USER has the value 2 and is names[2].
 * A new value therefore needs its name at the same position and a larger array size, and a label
 * in ticket_enums.cpp if its set has labels.
 */
#pragma once

#include "core/wire_enum.h"

namespace orvo {

// WAITING_USER waits for the requester, WAITING_ADMIN for the support staff; RESOLVED and CLOSED
// are the two finished states.
enum class TicketStatus { OPEN, IN_PROGRESS, WAITING_USER, WAITING_ADMIN, RESOLVED, CLOSED };
// Listed from least to most pressing; ticket_rules::sortTickets does not look at the priority.
enum class TicketPriority { LOW, MEDIUM, HIGH, URGENT };
enum class TicketCategory { BUG, FEATURE_REQUEST, QUESTION, IMPROVEMENT, OTHER };
enum class Platform { WINDOWS, LINUX, MACOS, ANDROID, IOS, WEB };

// Translated labels ("Waiting for Support", "Urgent", "Feature Request"...).
QString ticketStatusLabel(TicketStatus status);
QString ticketPriorityLabel(TicketPriority priority);
QString ticketCategoryLabel(TicketCategory category);

// The specializations stand beside the enums because C++ requires one to be declared before the
// first use that would instantiate the general template.
template <>
struct WireEnum<TicketStatus> {
    static constexpr QLatin1StringView typeName{"TicketStatus"};
    // The size is written out: more names than 6 do not compile, but fewer would leave empty names
    // at the end.
    static constexpr std::array<QLatin1StringView, 6> names{
        QLatin1StringView("OPEN"), QLatin1StringView("IN_PROGRESS"), QLatin1StringView("WAITING_USER"),
        QLatin1StringView("WAITING_ADMIN"), QLatin1StringView("RESOLVED"), QLatin1StringView("CLOSED")};
    // The same value a Ticket starts with; this also holds for the fallbacks of priority and
    // category.
    static constexpr TicketStatus fallback = TicketStatus::OPEN;
};

template <>
struct WireEnum<TicketPriority> {
    static constexpr QLatin1StringView typeName{"TicketPriority"};
    static constexpr std::array<QLatin1StringView, 4> names{
        QLatin1StringView("LOW"), QLatin1StringView("MEDIUM"), QLatin1StringView("HIGH"), QLatin1StringView("URGENT")};
    static constexpr TicketPriority fallback = TicketPriority::LOW;
};

template <>
struct WireEnum<TicketCategory> {
    static constexpr QLatin1StringView typeName{"TicketCategory"};
    static constexpr std::array<QLatin1StringView, 5> names{
        QLatin1StringView("BUG"), QLatin1StringView("FEATURE_REQUEST"), QLatin1StringView("QUESTION"),
        QLatin1StringView("IMPROVEMENT"), QLatin1StringView("OTHER")};
    static constexpr TicketCategory fallback = TicketCategory::OTHER;
};

template <>
struct WireEnum<Platform> {
    static constexpr QLatin1StringView typeName{"Platform"};
    static constexpr std::array<QLatin1StringView, 6> names{
        QLatin1StringView("WINDOWS"), QLatin1StringView("LINUX"), QLatin1StringView("MACOS"),
        QLatin1StringView("ANDROID"), QLatin1StringView("IOS"), QLatin1StringView("WEB")};
    // Ticket::platform is optional, so a ticket without a platform is left unset and does not take
    // this value.
    static constexpr Platform fallback = Platform::WEB;
};

}  // namespace orvo
