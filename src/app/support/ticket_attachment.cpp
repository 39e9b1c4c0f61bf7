#include "support/ticket_attachment.h"

#include "core/json_fields.h"
#include "core/wire_format.h"

namespace orvo {

using namespace Qt::Literals::StringLiterals;

TicketAttachment TicketAttachment::fromJson(const QJsonObject& json)
{
    TicketAttachment a;
    a.id = json::requiredString(json, "id"_L1);
    a.fileName = json::requiredString(json, "fileName"_L1);
    a.fileUrl = json::requiredString(json, "fileUrl"_L1);
    a.fileSize = json::requiredInt64(json, "fileSize"_L1);
    a.mimeType = json::requiredString(json, "mimeType"_L1);
    a.duration = json::optionalInt64(json, "duration"_L1);
    a.uploadedById = json::requiredString(json, "uploadedById"_L1);
    a.createdAt = json::requiredInstant(json, "createdAt"_L1);
    return a;
}

JsonBody TicketAttachment::toJson() const
{
    return JsonBody{
        {u"id"_s, id},
        {u"fileName"_s, fileName},
        {u"fileUrl"_s, fileUrl},
        {u"fileSize"_s, fileSize},
        {u"mimeType"_s, mimeType},
        {u"duration"_s, duration ? QJsonValue(*duration) : QJsonValue(QJsonValue::Null)},
        {u"uploadedById"_s, uploadedById},
        {u"createdAt"_s, isoInstant(createdAt)},
    };
}

}  // namespace orvo
