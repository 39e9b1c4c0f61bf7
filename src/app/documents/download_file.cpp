/*
 * Writes bytes to disk under a cleaned name, either beside an existing file or in its place.
 * downloadFile picks the folder and hands over to saveFileInto, which resolves it to its canonical
 * path and then either calls replaceFileIn or looks for a free name. Both ways check that the
 * final path still lies directly in that folder before opening anything, and failures found here
 * go through fail.
 */
#include "documents/download_file.h"

#include "core/file_utils.h"
#include "platform/plugin_registry.h"
#include "platform/standard_folders.h"
#include "core/api_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace orvo {
namespace {
// Being noreturn, it lets saveFileInto end on a call to it without returning a value.
[[noreturn]] void fail(const QString& what) { throw AppError(QStringLiteral("FileSystemException: ") + what); }

QString replaceFileIn(const QString& root, const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(root).filePath(name);
    const QFileInfo target(path);
    // Compared as text, so root must already be canonical, as saveFileInto passes it.
    if (target.absolutePath() != root) fail(QStringLiteral("name leaves the folder"));
    // Checked before exists(), which follows links and would report a dangling one as absent.
    if (target.isSymLink()) fail(QStringLiteral("a link has that name, path = '") + path + QLatin1Char('\''));
    if (target.exists() && !target.isFile()) fail(QStringLiteral("a folder has that name, path = '") + path + QLatin1Char('\''));
    QSaveFile file(path);
    // Without the fallback, open fails when no temporary file can be created beside the target,
    // instead of writing straight over the old file.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) fail(file.errorString() + QStringLiteral(", path = '") + path + QLatin1Char('\''));
    // The old file stays untouched until commit renames the finished one over it. The error text
    // is read before cancelWriting, so that the cause of the failure is what gets reported.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        const QString error = file.errorString();
        file.cancelWriting();
        fail(error + QStringLiteral(", path = '") + path + QLatin1Char('\''));
    }
    return path;
}

}  // namespace

QString saveFileInto(const QString& folder, const QString& fileName, const QByteArray& bytes, ExistingFile existing)
{
    const QFileInfo folderInfo(folder);
    if (folder.isEmpty() || !folderInfo.isDir()) fail(QStringLiteral("no folder to save into"));
    // Resolves links and ".." in the folder, so the comparisons with absolutePath below work on
    // one spelling.
    const QString root = folderInfo.canonicalFilePath();
    const QString name = FileUtils::safeFileName(fileName);
    if (existing == ExistingFile::replaced) return replaceFileIn(root, name, bytes);
    // NewOnly fails when the name was taken in the meantime; then the next free name is tried.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = FileUtils::freePath(root, name);
        if (QFileInfo(path).absolutePath() != root) fail(QStringLiteral("name leaves the folder"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Another name is tried only if something now holds this one, including a dangling
            // link, which exists() reports as missing. Other causes, such as no permission, would
            // recur on each attempt and fail at once.
            if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) continue;
            fail(file.errorString() + QStringLiteral(", path = '") + path + QLatin1Char('\''));
        }
        // write may only fill the buffer; flush pushes the data out, so a full disk shows here,
        // while the partial file can still be removed.
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            const QString error = file.errorString();
            file.close();
            file.remove();
            fail(error + QStringLiteral(", path = '") + path + QLatin1Char('\''));
        }
        file.close();
        return path;
    }
    fail(QStringLiteral("no free file name"));
}

QString downloadFile(const QString& fileName, const QByteArray& bytes, ExistingFile existing)
{
    auto* folders = platform::plugin<platform::StandardFolders>();
    if (!folders) fail(QStringLiteral("no standard folders"));
    QString folder = folders->downloads();
    // If this is empty as well, saveFileInto fails with "no folder to save into".
    if (folder.isEmpty()) folder = folders->documents();
    return saveFileInto(folder, fileName, bytes, existing);
}

}  // namespace orvo
