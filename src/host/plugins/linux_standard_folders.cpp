/*
 * Answers each standard folder with its writable path, creating it first if missing.
 */
#include "linux_standard_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace orvo::host {

namespace {
QString ensured(QStandardPaths::StandardLocation location)
{
    const QString path = QStandardPaths::writableLocation(location);
    // mkpath also makes missing parents and succeeds on a folder already there. Callers get an
    // empty string when there is no usable path.
    if (path.isEmpty() || !QDir().mkpath(path)) return {};
    return path;
}
}  // namespace

QString LinuxStandardFolders::temporary() const { return ensured(QStandardPaths::TempLocation); }
QString LinuxStandardFolders::documents() const { return ensured(QStandardPaths::DocumentsLocation); }
QString LinuxStandardFolders::downloads() const { return ensured(QStandardPaths::DownloadLocation); }
QString LinuxStandardFolders::applicationSupport() const { return ensured(QStandardPaths::AppDataLocation); }

}  // namespace orvo::host
