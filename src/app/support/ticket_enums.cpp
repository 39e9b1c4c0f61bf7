#include "support/ticket_enums.h"

#include "core/l10n/l10n.h"

namespace orvo {

QString ticketStatusLabel(TicketStatus status)
{
    switch (status) {
    case TicketStatus::OPEN: return L10n::get(QStringLiteral("Open"));
    case TicketStatus::IN_PROGRESS: return L10n::get(QStringLiteral("In Progress"));
    case TicketStatus::WAITING_USER: return L10n::get(QStringLiteral("Waiting for You"));
    case TicketStatus::WAITING_ADMIN: return L10n::get(QStringLiteral("Waiting for Support"));
    case TicketStatus::RESOLVED: return L10n::get(QStringLiteral("Resolved"));
    case TicketStatus::CLOSED: return L10n::get(QStringLiteral("Closed"));
    }
    return {};
}

QString ticketPriorityLabel(TicketPriority priority)
{
    switch (priority) {
    case TicketPriority::LOW: return L10n::get(QStringLiteral("Low"));
    case TicketPriority::MEDIUM: return L10n::get(QStringLiteral("Medium"));
    case TicketPriority::HIGH: return L10n::get(QStringLiteral("High"));
    case TicketPriority::URGENT: return L10n::get(QStringLiteral("Urgent"));
    }
    return {};
}

QString ticketCategoryLabel(TicketCategory category)
{
    switch (category) {
    case TicketCategory::BUG: return L10n::get(QStringLiteral("Bug"));
    case TicketCategory::FEATURE_REQUEST: return L10n::get(QStringLiteral("Feature Request"));
    case TicketCategory::QUESTION: return L10n::get(QStringLiteral("Question"));
    case TicketCategory::IMPROVEMENT: return L10n::get(QStringLiteral("Improvement"));
    case TicketCategory::OTHER: return L10n::get(QStringLiteral("Other"));
    }
    return {};
}

}  // namespace orvo
