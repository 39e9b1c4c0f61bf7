#include "linux_open_file.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace orvo::host {

bool LinuxOpenFile::open(const QString& path)
{
    if (!QFileInfo::exists(path)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace orvo::host
