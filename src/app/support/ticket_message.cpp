/*
 * Turns a chat message's JSON into a TicketMessage and back, leaving the author and the
 * attachments to their own types' converters.
 */
#include "support/ticket_message.h"

#include "core/json_fields.h"
#include "core/outside_text.h"
#include "core/wire_format.h"

#include <QJsonArray>

namespace orvo {

using namespace Qt::Literals::StringLiterals;

// Fills a local, so a field that throws leaves no half-read message behind; applyFrames catches it
// and asks for a reload.
TicketMessage TicketMessage::fromJson(const QJsonObject& json)
{
    TicketMessage m;
    m.id = json::requiredString(json, "id"_L1);
    // Bounded before it is kept, so toJson writes the bounded text, not necessarily all that came.
    m.content = outside_text::bounded(json::requiredString(json, "content"_L1), outside_text::kBlockLength);
    m.isInternal = json::optionalBool(json, "isInternal"_L1).value_or(false);
    m.ticketId = json::requiredString(json, "ticketId"_L1);
    m.author = User::fromJson(json::requiredObject(json, "author"_L1));
    // Without a list the attachments stay empty, and toJson then writes an empty array.
    if (const auto files = json::optionalList(json, "attachments"_L1))
        m.attachments = TicketAttachment::listFromJson(*files, "attachments"_L1);
    m.readAt = json::optionalInstant(json, "readAt"_L1);
    // Required because TicketListState sorts conversations and looks for repeated messages by this
    // time.
    m.createdAt = json::requiredInstant(json, "createdAt"_L1);
    m.updatedAt = json::requiredInstant(json, "updatedAt"_L1);
    return m;
}

JsonBody TicketMessage::toJson() const
{
    QJsonArray files;
    for (const TicketAttachment& a : attachments) files.append(a.toJson().toObject());
    return JsonBody{
        {u"id"_s, id},
        {u"content"_s, content},
        {u"isInternal"_s, isInternal},
        {u"ticketId"_s, ticketId},
        {u"author"_s, author.toJson()},
        {u"attachments"_s, files},
        {u"readAt"_s, readAt ? QJsonValue(isoInstant(*readAt)) : QJsonValue(QJsonValue::Null)},
        {u"createdAt"_s, isoInstant(createdAt)},
        {u"updatedAt"_s, isoInstant(updatedAt)},
    };
}

}  // namespace orvo
