/*
 * Opens http and https addresses through the desktop and answers false for other schemes, such as
 * file.
 */
#include "linux_web_view.h"

#include <QDesktopServices>

namespace orvo::host {

bool LinuxWebView::open(const QUrl& url)
{
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http")) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace orvo::host
