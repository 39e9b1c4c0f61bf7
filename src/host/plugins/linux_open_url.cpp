#include "linux_open_url.h"

#include <QDesktopServices>

namespace orvo::host {

bool LinuxOpenUrl::open(const QUrl& url)
{
    if (!url.isValid()) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace orvo::host
