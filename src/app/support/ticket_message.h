#pragma once

#include "support/ticket_attachment.h"
#include "session/user.h"
#include "core/json_body.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// One message of a ticket's chat.
struct TicketMessage {
    QString id;
    QString content;
    bool isInternal = false;
    QString ticketId;
    User author;
    QList<TicketAttachment> attachments;
    std::optional<QDateTime> readAt;  // when the other side read it; none while unread
    QDateTime createdAt;
    QDateTime updatedAt;

    static TicketMessage fromJson(const QJsonObject& json);
    // Every key always present; "readAt" null while unread.
    JsonBody toJson() const;

    bool operator==(const TicketMessage&) const = default;
};

}  // namespace orvo

// Held only through Qt's implicitly shared types (a User's are too), enums and std::optional of
// them: relocatable. A conversation of tens of thousands of messages then grows by moving its
// block, not each message (one move of each message held the window's thread 30 ms).
Q_DECLARE_TYPEINFO(orvo::TicketMessage, Q_RELOCATABLE_TYPE);
