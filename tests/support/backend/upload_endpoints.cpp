/*
 * Registers two upload routes that store a file for the signed-in user, and a download route that
 * reads it back. Both uploads hand the request to filePart, which yields either the file part or a
 * ready error answer, then put the bytes, type, name and owner's id into the backend's shared file
 * store under a new id. The address that put returns goes to the client, and the GET route looks a
 * file up by the folder and name in its path.
 */
#include "upload_endpoints.h"

#include "endpoint_support.h"
#include "stand_in_backend.h"
#include "stand_in_data.h"

#include <variant>

namespace orvo::standin {

using namespace support;

namespace {

const QString kAvatars = QStringLiteral("avatars");
const QString kAttachments = QStringLiteral("attachments");

// The one file part "file" of an upload, or the answer that refuses the request.
std::variant<const MultipartPart*, Response> filePart(const Request& request, qsizetype maxBytes)
{
    const MultipartPart* part = request.part(QStringLiteral("file"));
    if (!part || !part->isFile())
        return badRequest(QStringLiteral("No file uploaded"));
    if (part->data.isEmpty())
        return badRequest(QStringLiteral("The file is empty"));
    // A file of exactly the limit is accepted: an avatar of 5242880 bytes passes and one of
    // 5242881 gets 413.
    if (part->data.size() > maxBytes)
        return Response::error(413, QStringLiteral("The file is too large"));
    // Handed on by pointer, without copying the bytes; the handlers use it only while their
    // request is alive.
    return part;
}

} // namespace

void UploadEndpoints::install(StandInBackend& backend)
{
    backend.route("POST", QStringLiteral("/api/upload/avatar"),
                  signedIn(backend, [&backend](const Request& request, StandInUser& user) {
                      auto checked = filePart(request, MaxAvatarBytes);
                      if (auto* refused = std::get_if<Response>(&checked))
                          return *refused;
                      const MultipartPart* part = std::get<const MultipartPart*>(checked);
                      // Lowering the case first lets "Image/PNG" through. A part with no content
                      // type fails the prefix test and gets the same refusal.
                      if (!part->contentType.toLower().startsWith("image/"))
                          return badRequest(QStringLiteral("Only image files are allowed"));
                      const QString url = backend.data().files.put(
                          kAvatars, backend.data().newId(QStringLiteral("avatar")),
                          {part->data, part->contentType, part->fileName.value_or(QString()), user.id});
                      // Set before toJson below, so the user in the answer is built from the new
                      // address.
                      user.avatarUrl = url;
                      return Response::json(QJsonObject{{QStringLiteral("url"), url},
                                                        {QStringLiteral("user"), AuthStore::toJson(user)}});
                  }));

    backend.route("POST", QStringLiteral("/api/upload/attachment"),
                  signedIn(backend, [&backend](const Request& request, StandInUser& user) {
                      auto checked = filePart(request, MaxAttachmentBytes);
                      if (auto* refused = std::get_if<Response>(&checked))
                          return *refused;
                      const MultipartPart* part = std::get<const MultipartPart*>(checked);
                      // A part sent without a type is stored and reported as generic binary data,
                      // where the avatar route would refuse it.
                      const QByteArray type = part->contentType.isEmpty() ? QByteArray("application/octet-stream")
                                                                          : part->contentType;
                      const QString name = part->fileName.value_or(QString());
                      const QString url = backend.data().files.put(
                          kAttachments, backend.data().newId(QStringLiteral("file")), {part->data, type, name, user.id});
                      // The size is cast because qsizetype can be a different integer type from
                      // qint64, which QJsonValue has a constructor for.
                      return Response::json(QJsonObject{
                          {QStringLiteral("url"), url},
                          {QStringLiteral("filename"), name},
                          {QStringLiteral("size"), qint64(part->data.size())},
                          {QStringLiteral("type"), QString::fromLatin1(type)},
                      });
                  }));

    // The stored files, at the addresses the uploads answered with.
    backend.route("GET", QStringLiteral("/uploads/{folder}/{name}"), [&backend](const Request& request) {
        const std::optional<FileStore::File> file =
            backend.data().files.get(request.params.value(QStringLiteral("folder")), request.params.value(QStringLiteral("name")));
        if (!file)
            return notFound(QStringLiteral("File"));
        Response response;
        response.body = file->bytes;
        response.headers.emplaceBack("Content-Type", file->contentType);
        // Tells a browser to keep to the declared type, which came with the upload, and not to
        // guess one from the bytes.
        response.headers.emplaceBack("X-Content-Type-Options", "nosniff");
        return response;
    });
}

} // namespace orvo::standin
