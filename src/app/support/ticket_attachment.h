#pragma once

#include "core/json_body.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// A file attached to a ticket or to one of its messages.
struct TicketAttachment {
    QString id;
    QString fileName;
    QString fileUrl;  // absolute or relative to the backend's origin
    qint64 fileSize = 0;  // bytes
    QString mimeType;
    std::optional<qint64> duration;  // length of a voice message in milliseconds
    QString uploadedById;
    QDateTime createdAt;

    // The most files a ticket or one of its messages keeps: far more than anyone attaches (a new
    // ticket takes 6, a chat message one). What a reply lists beyond it is not decoded, kept or
    // painted, as a text beyond its length is cut.
    static constexpr qsizetype kMostPerItem = 100;

    static TicketAttachment fromJson(const QJsonObject& json);
    // The first kMostPerItem files of `list` (`key` names it in a failure); every one of them must
    // decode.
    static QList<TicketAttachment> listFromJson(const QJsonArray& list, QLatin1StringView key);
    // Every key always present; "duration" null when there is none.
    JsonBody toJson() const;
    // What a ticket or a message sends for a file the upload endpoint took, from that endpoint's
    // reply ({url, filename, size, type}). The file's address must be on the backend (a path, or a
    // full address of its origin): a reply naming another host or no address throws the
    // invalid-response failure (ApiService::throwInvalidResponse) instead of being passed on.
    static QJsonObject bodyFromUpload(const QJsonObject& reply);

    bool operator==(const TicketAttachment&) const = default;
};

}  // namespace orvo

// Held only through Qt's implicitly shared types, enums and std::optional of them: relocatable.
// Moved as a block when a list of them grows.
Q_DECLARE_TYPEINFO(orvo::TicketAttachment, Q_RELOCATABLE_TYPE);
