/*
 * Gives the translated label for a ticket's status, priority and category. Each call translates
 * anew and nothing is kept here, so a caller that stores a label has to ask again to get another
 * language.
 */
#include "support/ticket_enums.h"

#include "core/l10n/l10n.h"

namespace orvo {

QString ticketStatusLabel(TicketStatus status)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a status is added.
    switch (status) {
    case TicketStatus::OPEN: return tr(QStringLiteral("Open"));
    case TicketStatus::IN_PROGRESS: return tr(QStringLiteral("In Progress"));
    case TicketStatus::WAITING_USER: return tr(QStringLiteral("Waiting for You"));
    case TicketStatus::WAITING_ADMIN: return tr(QStringLiteral("Waiting for Support"));
    case TicketStatus::RESOLVED: return tr(QStringLiteral("Resolved"));
    case TicketStatus::CLOSED: return tr(QStringLiteral("Closed"));
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer;
    // the label is then empty.
    return {};
}

QString ticketPriorityLabel(TicketPriority priority)
{
    switch (priority) {
    case TicketPriority::LOW: return tr(QStringLiteral("Low"));
    case TicketPriority::MEDIUM: return tr(QStringLiteral("Medium"));
    case TicketPriority::HIGH: return tr(QStringLiteral("High"));
    case TicketPriority::URGENT: return tr(QStringLiteral("Urgent"));
    }
    return {};
}

QString ticketCategoryLabel(TicketCategory category)
{
    switch (category) {
    case TicketCategory::BUG: return tr(QStringLiteral("Bug"));
    case TicketCategory::FEATURE_REQUEST: return tr(QStringLiteral("Feature Request"));
    case TicketCategory::QUESTION: return tr(QStringLiteral("Question"));
    case TicketCategory::IMPROVEMENT: return tr(QStringLiteral("Improvement"));
    case TicketCategory::OTHER: return tr(QStringLiteral("Other"));
    }
    return {};
}

}  // namespace orvo
