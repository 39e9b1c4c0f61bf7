#pragma once

#include <QByteArray>
#include <QString>

namespace orvo {

// Saves `bytes` in the user's Downloads folder (the documents folder when there is none) under the
// safe form of `fileName` (FileUtils::safeFileName). An existing file is never replaced: the new
// one takes the next free name ("name (1).ext"). Returns the path written. Failures (no folder, no
// permission, a full disk) raise AppError with a text beginning "FileSystemException: ".
QString downloadFile(const QString& fileName, const QByteArray& bytes);
// The same into a folder of the caller's choice.
QString saveFileInto(const QString& folder, const QString& fileName, const QByteArray& bytes);

}  // namespace orvo
