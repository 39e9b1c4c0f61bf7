/*
 * Maps ticket statuses and priorities to what the chat shows for them: a menu position, a
 * translated label and a colour. The functions hold no state but the fixed menu list, and each
 * switch works without a default.
 */
#include "ticket_chat/chat_status.h"

#include "core/l10n/l10n.h"

namespace orvo::chat_status {

const QList<TicketStatus>& menuOrder()
{
    // A status added to the enum must be added here by hand: unlike the switches below, a list
    // gives the compiler nothing to check.
    static const QList<TicketStatus> order{TicketStatus::OPEN,          TicketStatus::IN_PROGRESS, TicketStatus::WAITING_USER,
                                           TicketStatus::WAITING_ADMIN, TicketStatus::RESOLVED,    TicketStatus::CLOSED};
    return order;
}

QString label(TicketStatus status)
{
    switch (status) {
    case TicketStatus::OPEN: return tr(QStringLiteral("Open"));
    case TicketStatus::IN_PROGRESS: return tr(QStringLiteral("In Progress"));
    case TicketStatus::WAITING_USER: return tr(QStringLiteral("Waiting User"));
    case TicketStatus::WAITING_ADMIN: return tr(QStringLiteral("Waiting Admin"));
    case TicketStatus::RESOLVED: return tr(QStringLiteral("Resolved"));
    // The last status leaves the switch for the final return, so every path returns a value, and
    // without a default the compiler can still warn of an unhandled status.
    case TicketStatus::CLOSED: break;
    }
    return tr(QStringLiteral("Closed"));
}

QColor color(TicketStatus status)
{
    switch (status) {
    // A QColor made from a plain RGB number ignores the top byte and is opaque, so no alpha is
    // needed here.
    case TicketStatus::OPEN: return QColor(0x3B82F6);
    case TicketStatus::IN_PROGRESS: return QColor(0xF59E0B);
    case TicketStatus::WAITING_USER: return QColor(0x8B5CF6);
    case TicketStatus::WAITING_ADMIN: return QColor(0xEC4899);
    case TicketStatus::RESOLVED: return QColor(0x10B981);
    case TicketStatus::CLOSED: break;
    }
    return QColor(0x6B7280);
}

QColor priorityColor(TicketPriority priority)
{
    switch (priority) {
    case TicketPriority::LOW: return QColor(0x607D8B);
    case TicketPriority::MEDIUM: return QColor(0xFFC107);
    case TicketPriority::HIGH: return QColor(0xF05E1B);
    case TicketPriority::URGENT: break;
    }
    return QColor(0xF44336);
}

}  // namespace orvo::chat_status
