#pragma once

#include <QByteArray>
#include <QString>

namespace orvo {

// What happens to a file of the same name already in the folder.
enum class ExistingFile {
    kept,      // it stays: the new one takes the next free name ("name (1).ext")
    replaced,  // the new one takes its place whole (written beside it, then renamed over it); a
               // link of that name is refused, never followed
};

// Saves `bytes` in the user's Downloads folder (the documents folder when there is none) under the
// safe form of `fileName` (FileUtils::safeFileName). Returns the path written. Failures (no folder,
// no permission, a full disk) raise AppError with a text beginning "FileSystemException: ".
QString downloadFile(const QString& fileName, const QByteArray& bytes, ExistingFile existing = ExistingFile::kept);
// The same into a folder of the caller's choice.
QString saveFileInto(const QString& folder, const QString& fileName, const QByteArray& bytes,
                     ExistingFile existing = ExistingFile::kept);

}  // namespace orvo
