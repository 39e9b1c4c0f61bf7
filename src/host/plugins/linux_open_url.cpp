#include "linux_open_url.h"

#include <QDesktopServices>

namespace orvo::host {

bool LinuxOpenUrl::open(const QUrl& url)
{
    if (!url.isValid()) {
        reportFailure(QStringLiteral("not an address: ") + url.errorString());
        return false;
    }
    if (QDesktopServices::openUrl(url)) return true;
    // Only the scheme: the rest of an address may carry what does not belong in a log.
    reportFailure(QStringLiteral("nothing could open a %1 address").arg(url.scheme()));
    return false;
}

}  // namespace orvo::host
