/*
 * Reads and writes a file's details as JSON, and turns an upload's reply into the details a ticket
 * or message sends. Everything that arrives is checked on the way in: required members and a size
 * that is not negative in fromJson, the file's address in bodyFromUpload. listFromJson puts a
 * limit on how many entries get decoded at all.
 */
#include "support/ticket_attachment.h"

#include "core/api_config.h"
#include "core/api_service.h"
#include "core/json_fields.h"
#include "core/wire_format.h"

#include <QUrl>

namespace orvo {

using namespace Qt::Literals::StringLiterals;

TicketAttachment TicketAttachment::fromJson(const QJsonObject& json)
{
    TicketAttachment a;
    a.id = json::requiredString(json, "id"_L1);
    a.fileName = json::requiredString(json, "fileName"_L1);
    a.fileUrl = json::requiredString(json, "fileUrl"_L1);
    a.fileSize = json::requiredInt64(json, "fileSize"_L1);
    // An empty file (0 bytes) is accepted; a negative size fails the decoding like a member of the
    // wrong type.
    if (a.fileSize < 0) json::fail("fileSize"_L1, "a size in bytes");
    a.mimeType = json::requiredString(json, "mimeType"_L1);
    a.duration = json::optionalInt64(json, "duration"_L1);
    a.uploadedById = json::requiredString(json, "uploadedById"_L1);
    a.createdAt = json::requiredInstant(json, "createdAt"_L1);
    return a;
}

QList<TicketAttachment> TicketAttachment::listFromJson(const QJsonArray& list, QLatin1StringView key)
{
    // Of a list of 250 files the first 100 are copied and decoded, so a malformed entry at index
    // 100 or later cannot fail the ticket. A list of exactly 100 is decoded directly.
    if (list.size() <= kMostPerItem) return json::objectList<TicketAttachment>(list, key, &TicketAttachment::fromJson);
    QJsonArray kept;
    for (qsizetype i = 0; i < kMostPerItem; ++i) kept.append(list.at(i));
    return json::objectList<TicketAttachment>(kept, key, &TicketAttachment::fromJson);
}

namespace {
// Whether an upload's address names a file on the backend: a path ("/uploads/…"), or a full
// address of the backend's origin. A network-path reference ("//host/…") or a backslash, which
// browsers read as one, names another host to the other clients that show the message.
bool namesBackendFile(const QString& url)
{
    // These forms are looked for in the raw text, before QUrl parses it, because "//host/a.png"
    // has no scheme and would count as relative below.
    if (url.isEmpty() || url.startsWith(u"//"_s) || url.contains(u'\\')) return false;
    const QUrl parsed(url);
    if (!parsed.isValid()) return false;
    // No scheme: "/uploads/a.png" passes because it has no host. An address with a scheme must
    // match the backend's origin.
    if (parsed.isRelative()) return parsed.host().isEmpty();
    return ApiConfig::isBackendUrl(parsed);
}
}  // namespace

QJsonObject TicketAttachment::bodyFromUpload(const QJsonObject& reply)
{
    const QJsonValue url = reply.value(u"url"_s);
    if (!url.isString() || !namesBackendFile(url.toString())) ApiService::throwInvalidResponse();
    // The endpoint's names become the ones fromJson reads: filename to fileName, size to fileSize,
    // type to mimeType.
    return QJsonObject{{u"fileName"_s, reply.value(u"filename"_s)},
                       {u"fileUrl"_s, url},
                       {u"fileSize"_s, reply.value(u"size"_s)},
                       {u"mimeType"_s, reply.value(u"type"_s)}};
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
