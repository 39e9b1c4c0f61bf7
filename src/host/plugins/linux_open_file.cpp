/*
 * Hands a local file to the desktop's launcher and returns its failure message, or nullopt once
 * the file was opened.
 */
#include "linux_open_file.h"

#include "desktop_launcher.h"

#include <QDesktopServices>
#include <QUrl>

namespace orvo::host {

QCoro::Task<std::optional<QString>> LinuxOpenFile::open(QString path)
{
    const QUrl local = QUrl::fromLocalFile(path);
    // Holds its own copy of the URL, so it stays valid while the launcher is awaited.
    const std::function<bool()> fallback = [local] { return QDesktopServices::openUrl(local); };
    co_return co_await launchWithDesktop(path, handOver_, fallback);
}

}  // namespace orvo::host
