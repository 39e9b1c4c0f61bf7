#pragma once

#include <QString>
#include <QCoro/QCoroTask>

namespace orvo {

// Where a booking's attachments are put before the system opens them: a folder of this process
// that only the user can read (created on first use, removed when the program ends), each file
// under the safe form of its address's base name (no path, no query). Shared temporary folders
// are never written.
class AttachmentFiles {
public:
    // The private folder; empty when it cannot be made.
    static QString folder();
    // Downloads the address (a plain GET without the session cookie) into the folder and returns
    // the file's path. Fails like FileDownload::run and saveFileInto.
    static QCoro::Task<QString> fetch(QString url);
    // The name the file gets for an address: its last path segment, percent-decoded, made safe.
    static QString fileNameFor(const QString& url);
};

}  // namespace orvo
