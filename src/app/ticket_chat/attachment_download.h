#pragma once

#include <QString>
#include <QCoro/QCoroTask>

namespace orvo {

// Saves an attachment in the user's Downloads folder (the documents folder when there is none),
// written as it arrives (a large file is never held in memory), under the safe form of its name
// (FileUtils::safeFileName): whatever the name says, the file lands in that folder, and an existing
// file is never replaced ("name (1).ext"). Only addresses the chat may fetch are requested, with a
// plain GET without the session cookie. The path written; empty when the answer was not a 200
// (nothing saved). Network and file failures raise AppError.
QCoro::Task<QString> downloadAttachment(QString url, QString fileName);

// The folder downloads go to (test seam: another folder; empty restores the user's).
QString downloadsFolder();
void setDownloadsFolderForTesting(const QString& folder);

}  // namespace orvo
