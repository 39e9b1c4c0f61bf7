#pragma once

#include "support/ticket_attachment.h"
#include "support/ticket_enums.h"
#include "support/ticket_message.h"
#include "session/user.h"
#include "core/json_body.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// A support ticket with its chat. An immutable value: a screen that learns of a change builds a
// copy with the changed member replaced.
struct Ticket {
    QString id;
    QString title;
    QString description;
    std::optional<QString> reference;  // the ticket's short reference code
    TicketStatus status = TicketStatus::OPEN;
    TicketPriority priority = TicketPriority::LOW;
    TicketCategory category = TicketCategory::OTHER;
    std::optional<Platform> platform;
    User createdBy;  // the requester
    std::optional<User> assignedTo;  // the staff member in charge
    QList<TicketAttachment> attachments;  // documents attached to the ticket itself
    QList<TicketMessage> messages;  // in the order of the reply
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> closedAt;
    std::optional<int> messageCount;  // "_count" / "messages"
    std::optional<int> attachmentCount;  // "_count" / "attachments"

    // Throws FormatException on a missing required member, a wrong JSON type, an unparsable date,
    // a user, attachment or message that fails to decode, or a "_count" that is not an object.
    static Ticket fromJson(const QJsonObject& json);
    // Every key always present ("reference", "platform", "assignedTo", "closedAt" null when none);
    // the counts are not written.
    JsonBody toJson() const;

    QString getStatusLabel() const { return ticketStatusLabel(status); }
    QString getPriorityLabel() const { return ticketPriorityLabel(priority); }
    QString getCategoryLabel() const { return ticketCategoryLabel(category); }

    bool operator==(const Ticket&) const = default;
};

}  // namespace orvo
