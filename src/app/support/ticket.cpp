/*
 * Turns a ticket's JSON into a Ticket value and back. fromJson reads the nested user, attachments
 * and messages through their own decoders, so a failure in one of them fails the whole ticket;
 * toJson writes them back through their own toJson. The two are not full mirrors: the counts are
 * read but not written, so a ticket that had counts does not compare equal after a round trip.
 */
#include "support/ticket.h"

#include "core/json_fields.h"
#include "core/outside_text.h"
#include "core/wire_format.h"

#include <QJsonArray>

namespace orvo {

using namespace Qt::Literals::StringLiterals;

Ticket Ticket::fromJson(const QJsonObject& json)
{
    Ticket t;
    t.id = json::requiredString(json, "id"_L1);
    // Cut here, on the worker that reads the reply: a title or description of megabytes never
    // reaches the window's thread whole.
    t.title = outside_text::bounded(json::requiredString(json, "title"_L1));
    // A description gets the limit for a block of text, where the title takes the default one.
    t.description = outside_text::bounded(json::requiredString(json, "description"_L1), outside_text::kBlockLength);
    t.reference = json::optionalString(json, "reference"_L1);
    t.status = enumFromJson<TicketStatus>(json.value("status"_L1));
    t.priority = enumFromJson<TicketPriority>(json.value("priority"_L1));
    t.category = enumFromJson<TicketCategory>(json.value("category"_L1));
    // An absent platform stays unset instead of going through enumFromJson, so toJson can write
    // null for it.
    if (const QJsonValue platform = json.value("platform"_L1); !json::isAbsent(platform))
        t.platform = enumFromJson<Platform>(platform);
    t.createdBy = User::fromJson(json::requiredObject(json, "createdBy"_L1));
    if (const auto assignee = json::optionalObject(json, "assignedTo"_L1)) t.assignedTo = User::fromJson(*assignee);
    // listFromJson keeps at most TicketAttachment::kMostPerItem files; the messages below have no
    // such limit here.
    if (const auto files = json::optionalList(json, "attachments"_L1))
        t.attachments = TicketAttachment::listFromJson(*files, "attachments"_L1);
    if (const auto messages = json::optionalList(json, "messages"_L1))
        t.messages = json::objectList<TicketMessage>(*messages, "messages"_L1, &TicketMessage::fromJson);
    t.createdAt = json::requiredInstant(json, "createdAt"_L1);
    t.updatedAt = json::requiredInstant(json, "updatedAt"_L1);
    t.closedAt = json::optionalInstant(json, "closedAt"_L1);
    // Without "_count" both counts stay empty, which keeps "not told" apart from a count of 0.
    if (const auto counts = json::optionalObject(json, "_count"_L1)) {
        t.messageCount = json::optionalInt(*counts, "messages"_L1);
        t.attachmentCount = json::optionalInt(*counts, "attachments"_L1);
    }
    return t;
}

JsonBody Ticket::toJson() const
{
    // Both arms of the conditionals below need one type, so null is a QJsonValue like the wrapped
    // values beside it.
    const QJsonValue null(QJsonValue::Null);
    QJsonArray files;
    for (const TicketAttachment& a : attachments) files.append(a.toJson().toObject());
    QJsonArray chat;
    for (const TicketMessage& m : messages) chat.append(m.toJson().toObject());
    return JsonBody{
        {u"id"_s, id},
        {u"title"_s, title},
        {u"reference"_s, reference ? QJsonValue(*reference) : null},
        {u"description"_s, description},
        {u"status"_s, enumName(status)},
        {u"priority"_s, enumName(priority)},
        {u"category"_s, enumName(category)},
        {u"platform"_s, platform ? QJsonValue(enumName(*platform)) : null},
        {u"createdBy"_s, createdBy.toJson()},
        {u"assignedTo"_s, assignedTo ? QJsonValue(assignedTo->toJson()) : null},
        {u"attachments"_s, files},
        {u"messages"_s, chat},
        {u"createdAt"_s, isoInstant(createdAt)},
        {u"updatedAt"_s, isoInstant(updatedAt)},
        {u"closedAt"_s, closedAt ? QJsonValue(isoInstant(*closedAt)) : null},
    };
}

}  // namespace orvo
