/*
 * Fetches one address into memory, with a timer that watches for silence. run starts the request
 * and waits for its finished signal; progress restarts the timer, and cancel, the destructor and
 * the timer all end the wait by aborting the reply. Each sets its flag before aborting, and run
 * reads the flags afterwards to tell why the reply ended. The flags are never reset, so an object
 * serves a single download.
 */
#include "documents/file_download.h"

#include "core/api_errors.h"
#include "core/http_client_factory.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QCoro/QCoroSignal>

namespace orvo {
namespace {
constexpr int kDefaultIdleTimeoutMs = 30000;
// One value shared by all downloads; a function-local static that the setter below writes through
// the reference.
int& idleTimeout()
{
    static int ms = kDefaultIdleTimeoutMs;
    return ms;
}
}  // namespace

void FileDownload::setIdleTimeoutMsForTesting(int ms) { idleTimeout() = ms > 0 ? ms : kDefaultIdleTimeoutMs; }

FileDownload::FileDownload(QUrl url, QObject* parent)
    : QObject(parent), url_(std::move(url)), network_(HttpClientFactory::plainClient(this)), idle_(new QTimer(this))
{
    idle_->setSingleShot(true);
    connect(idle_, &QTimer::timeout, this, [this] {
        // Set before abort, because abort itself emits finished and can resume run.
        timedOut_ = true;
        if (reply_) reply_->abort();
    });
}

FileDownload::~FileDownload()
{
    // A running download ends as cancelled, so whoever waits for it is released.
    cancelled_ = true;
    if (reply_) reply_->abort();
}

void FileDownload::cancel()
{
    cancelled_ = true;
    if (reply_) reply_->abort();
}

QCoro::Task<QByteArray> FileDownload::run()
{
    if (cancelled_) throw AppError(QString::fromUtf8("CancelledException: download cancelled"));
    QNetworkRequest request(url_);
    QNetworkReply* reply = network_->get(request);
    reply_ = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // Each report of progress starts the wait anew, so the limit is on silence, not on the
        // whole duration: a slow download may run far longer than 30 seconds.
        idle_->start(idleTimeout());
        emit progress(received, total);
    });
    idle_->start(idleTimeout());
    // A reply that has already finished will not emit the signal again, and waiting for it would
    // never end.
    if (!reply->isFinished()) co_await qCoro(reply, &QNetworkReply::finished);
    idle_->stop();
    // Deletion waits for the event loop, so the reply can still be read in the lines below.
    reply->deleteLater();
    // The flags are checked before the transfer: an aborted reply also carries a network error,
    // which would otherwise hide the cancellation or the time-out.
    if (cancelled_) throw AppError(QString::fromUtf8("CancelledException: download cancelled"));
    if (timedOut_) throw TimeoutException(idleTimeout() / 1000);
    // An answer cut short is never taken for the whole file.
    if (const std::optional<QString> failure = HttpClientFactory::transferFailure(*reply)) throw NetworkException(*failure);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // An answer without a status converts to 0 and is refused here as well.
    if (status.toInt() != 200)
        throw AppError(QString::fromUtf8("Exception: Failed to download file: ") + QString::number(status.toInt()));
    co_return reply->readAll();
}

}  // namespace orvo
