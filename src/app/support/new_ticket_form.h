#pragma once

#include "core/attachment_options.h"
#include "core/json_body.h"
#include "support/ticket_enums.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace orvo {

// The kinds of a file by its extension: the tile's icon and whether a preview shows it.
enum class FileKind { image, video, audio, pdf, document, spreadsheet, archive, program, other };

namespace ticket_files {

// The lower-cased text after the last dot of `name`; the whole lower-cased name without a dot.
QString extension(const QString& name);
FileKind kindOf(const QString& name);
// The icon glyph of a kind's tile.
QString iconName(FileKind kind);
// "1023 B", "1.5 KB", "1.0 MB", "2.0 GB" (1 KB = 1024 bytes), through the text table.
QString formatSize(qint64 bytes);
// The last path component of `name` ("C:\\a\\b.png" and "/a/b.png" give "b.png"), so that no
// folder of the sender travels with a file; "file" when nothing is left.
QString baseName(const QString& name);

}  // namespace ticket_files

// The state of the ticket creation page without widgets: the fields with their defaults, the
// detected platform and device information, the picked files with their upload state, and the
// request body.
class NewTicketForm {
public:
    static constexpr int kMaxFiles = 6;
    static constexpr int kMaxTitle = 200;  // the longest title the backend keeps

    struct File {
        enum class State { idle, uploading, uploaded, failed };
        QByteArray bytes;
        QString name;
        QString path;              // where it was picked (kept with the form's draft)
        AttachmentOption::Kind kind = AttachmentOption::Kind::any;
        State state = State::idle;
        double progress = 0;       // shown while uploading: 0, 0.3, 1
        QJsonObject attachment;    // "fileName", "fileUrl", "fileSize", "mimeType" once uploaded
        QString error;             // why the last upload failed
    };

    struct Sample {
        QString title;
        QString description;
        TicketCategory category;
        TicketPriority priority;
    };
    static const QList<Sample>& samples();

    QString title;
    QString description;
    TicketCategory category = TicketCategory::QUESTION;
    TicketPriority priority = TicketPriority::MEDIUM;
    std::optional<Platform> platform;
    std::optional<QVariantMap> deviceInfo;
    QList<File> files;
    bool submitting = false;
    bool uploading = false;
    int sampleIndex = 0;
    // Goes with the ticket as "clientRequestId" once it is first sent, and stays until a ticket is
    // made: the backend keeps one ticket per id and person, so sending again after a lost reply
    // gives back the ticket the first request made instead of a second one.
    QString requestId;
    // When the ticket was last sent (UTC), and whether that send's reply was lost (cut, or late
    // past the time limit), so that whether it made the ticket is still to be found out.
    QDateTime sentAt;
    bool unconfirmed = false;

    // Adds a picked file (its base name only; `path` and `kind`: where and as what it was picked).
    // False, and nothing added, with six files already or while an upload runs.
    bool addFile(QByteArray bytes, const QString& name, const QString& path = {},
                 AttachmentOption::Kind kind = AttachmentOption::Kind::any);
    // False while an upload runs or for an index out of range.
    bool removeFile(int index);
    bool canAddFiles() const { return files.size() < kMaxFiles && !uploading; }
    // Indices of the files still to upload (idle or failed), in order.
    QList<int> pendingUploads() const;
    bool hasFailedUploads() const;

    // The form's messages: "Please enter a title" / "Please enter a description" for a blank field;
    // a title longer than kMaxTitle is refused, never cut ("%s character(s) over the limit").
    std::optional<QString> titleError() const;
    std::optional<QString> descriptionError() const;

    // Copies the next sample into title, description, category and priority, and moves on (after
    // the sixth back to the first).
    void fillSample();

    // The detection's answer: the platform named by its "platform" (WEB when none matches) and the
    // information kept for the request. A failed detection: WEB and no information.
    void applyDetection(const QVariantMap& info);
    void detectionFailed();
    // What of the device information goes with a ticket: everything but the machine's and the
    // person's names ("hostName", "userName"), which are not sent unasked.
    static QVariantMap deviceInfoToSend(const QVariantMap& info);

    // The form's draft: what the person typed and chose, with the picked files' places (never their
    // bytes); empty while the form holds nothing of theirs (blank texts, default choices, no file).
    // `platformChosen`: the platform was set by the person, not by the detection.
    QJsonObject draftData(bool platformChosen) const;
    struct DraftFile {
        QString path;
        QString name;
        AttachmentOption::Kind kind = AttachmentOption::Kind::any;
    };
    struct Restored {
        bool platformChosen = false;
        QList<DraftFile> files;  // to read again from their places
    };
    // The id of the ticket the last send made, read from the person's list (GET /api/tickets, newest
    // first or not): the one carrying this form's request id; from a backend that keeps no request
    // id, one with none, exactly this title and description, created at most a minute before the
    // send. None when the list holds no such ticket.
    std::optional<QString> madeTicketIn(const QJsonArray& list) const;

    // Fills texts and choices from a draft (an unknown value keeps the default) and names the files
    // to read again.
    Restored applyDraft(const QJsonObject& data);
    // Reads a draft's file again from its place (off the window's thread: files are large). None
    // when it is gone, unreadable or now over its kind's limit.
    static std::optional<File> readAgain(const DraftFile& file);

    // POST /api/tickets: "title" and "description" as typed, "category", "priority", then
    // "platform", "deviceInfo" and "attachments" (the uploaded files in order) when there are any,
    // and "clientRequestId" once the form has a request id.
    JsonBody requestBody() const;
    // The attachment a successful upload's reply describes.
    static QJsonObject attachmentFromUpload(const QJsonObject& reply);
};

}  // namespace orvo
