#pragma once

#include <QByteArray>
#include <QString>
#include <QCoro/QCoroTask>
#include <functional>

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
    // the file's path. Fails like download and saveFileInto.
    static QCoro::Task<QString> fetch(QString url);
    // The body of the address (a path of the backend's or a full address), fetched with a plain GET
    // without the session cookie, only from the backend's origin: any other origin fails with a
    // NetworkException before anything is sent. `progress` hears the bytes received and the
    // expected total (-1 while unknown). Otherwise fails like FileDownload::run.
    using Progress = std::function<void(qint64 received, qint64 total)>;
    static QCoro::Task<QByteArray> download(QString url, Progress progress = {});
    // The name the file gets for an address: its last path segment, percent-decoded, made safe.
    static QString fileNameFor(const QString& url);
};

}  // namespace orvo
