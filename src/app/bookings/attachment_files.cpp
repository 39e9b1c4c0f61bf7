#include "bookings/attachment_files.h"

#include "core/absolute_url.h"
#include "core/api_config.h"
#include "core/api_errors.h"
#include "core/file_utils.h"
#include "documents/download_file.h"
#include "documents/file_download.h"

#include <QTemporaryDir>
#include <QUrl>
#include <memory>

namespace orvo {

using namespace Qt::StringLiterals;

QString AttachmentFiles::folder()
{
    // QTemporaryDir makes the folder with owner-only permissions and removes it at exit.
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir || !dir->isValid()) dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + u"/orvo-attachments-XXXXXX"_s);
    return dir->isValid() ? dir->path() : QString();
}

QString AttachmentFiles::fileNameFor(const QString& url)
{
    return FileUtils::safeFileName(QUrl::fromPercentEncoding(FileUtils::getFileName(url).toUtf8()));
}

QCoro::Task<QString> AttachmentFiles::fetch(QString url)
{
    const QByteArray bytes = co_await download(url);
    const QString where = folder();
    if (where.isEmpty()) throw AppError(u"FileSystemException: no private folder for attachments"_s);
    co_return saveFileInto(where, fileNameFor(url), bytes);
}

QCoro::Task<QByteArray> AttachmentFiles::download(QString url, Progress progress)
{
    // A path the backend sent is a file on its own origin; a full address is fetched only there.
    const QUrl address(getAbsoluteUrl(url));
    if (!ApiConfig::isBackendUrl(address)) throw NetworkException(u"Refused address: "_s + address.host());
    FileDownload transfer{address};
    if (progress) QObject::connect(&transfer, &FileDownload::progress, &transfer, progress);
    co_return co_await transfer.run();
}

}  // namespace orvo
