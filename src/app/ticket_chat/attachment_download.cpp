/*
 * Fetches one attachment over HTTP and stores it in the download folder, streaming the body to
 * disk. The address and the folder are checked before any file is created; the bytes then go into
 * a hidden partial file, which gets its final name only after the length and the flush are
 * checked. Every failure found after the transfer removes the partial file before it is reported.
 */
#include "ticket_chat/attachment_download.h"

#include "core/api_errors.h"
#include "core/file_utils.h"
#include "core/http_client_factory.h"
#include "platform/plugin_registry.h"
#include "platform/standard_folders.h"
#include "ticket_chat/attachment_kinds.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QCoro/QCoroNetworkReply>
#include <memory>

namespace orvo {

namespace {
QString& folderOverride()
{
    static QString folder;
    return folder;
}

[[noreturn]] void fail(const QString& what) { throw AppError(QStringLiteral("FileSystemException: ") + what); }
}  // namespace

// Takes the test override first, then the platform's downloads folder, then its documents folder.
// Without the platform plugin the path is empty, which downloadAttachment() refuses as no folder.
QString downloadsFolder()
{
    if (!folderOverride().isEmpty()) return folderOverride();
    auto* folders = platform::plugin<platform::StandardFolders>();
    if (!folders) return {};
    const QString downloads = folders->downloads();
    return downloads.isEmpty() ? folders->documents() : downloads;
}

void setDownloadsFolderForTesting(const QString& folder) { folderOverride() = folder; }

QCoro::Task<QString> downloadAttachment(QString url, QString fileName)
{
    const QUrl address(url);
    if (!attachment_kinds::mayFetch(address)) throw NetworkException(QStringLiteral("Refused address: ") + address.host());
    const QFileInfo folderInfo(downloadsFolder());
    if (!folderInfo.isDir()) fail(QStringLiteral("no folder to save into"));
    // The canonical path has its symbolic links resolved, so the comparisons with absolutePath()
    // below can be plain text comparisons.
    const QString root = folderInfo.canonicalFilePath();
    const QString name = FileUtils::safeFileName(fileName);
    // Written under a hidden name first, then given its free name once complete.
    const QString partial = FileUtils::freePath(root, QStringLiteral(".") + name + QStringLiteral(".part"));
    if (QFileInfo(partial).absolutePath() != root) fail(QStringLiteral("name leaves the folder"));
    auto file = std::make_shared<QFile>(partial);
    // NewOnly makes the open fail if another download took this name since freePath() looked, so
    // two downloads never write into one file.
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) fail(file->errorString());
    std::unique_ptr<QNetworkAccessManager> client(HttpClientFactory::plainClient(nullptr));
    QNetworkRequest request(address);
    request.setTransferTimeout(120000);
    QNetworkReply* reply = client->get(request);
    bool writeFailed = false;
    qint64 written = 0;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, file, &writeFailed, &written] {
        // The body of any other status stays in the reply, so an error page never reaches the
        // file.
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) return;
        const QByteArray chunk = reply->readAll();
        written += chunk.size();
        if (file->write(chunk) != chunk.size()) {
            writeFailed = true;
            reply->abort();
        }
    });
    co_await qCoro(reply).waitForFinished();
    // Declared after `client`, so it is destroyed first; the manager would otherwise delete its
    // reply and leave this pointer to free it again.
    std::unique_ptr<QNetworkReply> owned(reply);
    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusValue.toInt();
    if (!writeFailed && status == 200) {
        // Picks up bytes that no readyRead handler has taken.
        const QByteArray rest = reply->readAll();
        written += rest.size();
        if (file->write(rest) != rest.size()) writeFailed = true;
    }
    // The body was read as it came, so it is measured here against its announced length (what
    // HttpClientFactory::transferFailure does for a body still held by the reply).
    std::optional<QString> failure = HttpClientFactory::transferFailure(*reply);
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (failure && statusValue.isValid() && reply->error() == QNetworkReply::NoError
        && (!length.isValid() || written >= length.toLongLong()))
        failure.reset();
    // An answer cut short is a failure even without a network error: 600 bytes written of 1000
    // announced counts as a connection closed by the host.
    if (!failure && status == 200 && length.isValid() && written < length.toLongLong())
        failure = networkErrorText(QNetworkReply::RemoteHostClosedError, reply->url().host(), reply->errorString());
    const bool flushed = file->flush();
    file->close();
    // A write failure is tested before `failure`, because the abort() it causes would otherwise be
    // reported as a network error.
    if (writeFailed || !flushed) {
        const QString why = file->errorString();
        file->remove();
        fail(why);
    }
    if (failure) {
        file->remove();
        throw NetworkException(*failure);
    }
    if (status != 200) {
        file->remove();
        co_return QString();
    }
    // Another program may take the free name before the rename; the rename then fails and the next
    // round picks a new one.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString target = FileUtils::freePath(root, name);
        if (QFileInfo(target).absolutePath() != root) break;
        if (QFile::rename(partial, target)) co_return target;  // rename never replaces a file
    }
    file->remove();
    fail(QStringLiteral("no free file name"));
}

}  // namespace orvo
