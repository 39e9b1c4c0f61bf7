#include "linux_open_url.h"

#include "desktop_launcher.h"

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

QCoro::Task<bool> LinuxOpenUrl::openAndWait(QUrl url)
{
    if (!url.isValid() || url.scheme().isEmpty()) {
        reportFailure(url.isValid() ? QStringLiteral("not an address: no scheme") : QStringLiteral("not an address: ") + url.errorString());
        co_return false;
    }
    const std::function<bool()> fallback = [url] { return QDesktopServices::openUrl(url); };
    const std::optional<QString> failure = co_await launchWithDesktop(url.toString(QUrl::FullyEncoded), std::nullopt, fallback);
    if (!failure) co_return true;
    // Only the scheme: the rest of an address may carry what does not belong in a log.
    reportFailure(QStringLiteral("nothing could open a %1 address: %2").arg(url.scheme(), *failure));
    co_return false;
}

}  // namespace orvo::host
