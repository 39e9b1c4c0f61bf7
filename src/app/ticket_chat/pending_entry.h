#pragma once

#include <QDateTime>
#include <QString>

namespace orvo {

// A message of the current user shown in the conversation while it is being sent, or after its
// send failed, until the backend's echo of it arrives over the chat socket.
struct PendingEntry {
    QString id;            // "temp_" + epoch milliseconds, made unique within the conversation
    // Travels with the message's request as "clientMessageId": the backend stores one message per
    // id, so a retry of a request whose reply was lost does not post the message a second time.
    QString requestId;
    QString content;       // the text or caption, empty when none
    QString fileName;      // the file's name; empty for a text
    QString filePath;      // where the file is read from (the picked file or the recording)
    qint64 fileSize = 0;
    bool isVoiceNote = false;
    bool isUploading = true;
    bool hasFailed = false;
    QDateTime timestamp;   // local time of creation
    QString authorId;
    QString authorName;
    QString authorAvatar;

    // An entry has a file when its name is present, not blank and not the text "null".
    bool hasFile() const
    {
        const QString name = fileName.trimmed();
        return !name.isEmpty() && name != QLatin1String("null");
    }
    bool operator==(const PendingEntry&) const = default;
};

}  // namespace orvo
