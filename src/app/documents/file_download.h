#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QCoro/QCoroTask>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace orvo {

// One plain download of a file address (no session cookie, outside the API client) that reports
// its progress, can be cancelled and gives up when no data arrives for a while.
class FileDownload : public QObject {
    Q_OBJECT
public:
    explicit FileDownload(QUrl url, QObject* parent = nullptr);
    ~FileDownload() override;

    // The body of a 200 answer. Any other status fails with "Exception: Failed to download file: "
    // and the status; silence longer than the time-out fails with TimeoutException; cancel() fails
    // it with a text beginning "CancelledException".
    QCoro::Task<QByteArray> run();
    void cancel();
    bool isCancelled() const { return cancelled_; }

    // Seconds without any data after which the download gives up.
    static void setIdleTimeoutMsForTesting(int ms);

signals:
    // `total` is -1 while the size is unknown.
    void progress(qint64 received, qint64 total);

private:
    QUrl url_;
    QNetworkAccessManager* network_;
    QTimer* idle_;
    QPointer<QNetworkReply> reply_;
    bool cancelled_ = false;
    bool timedOut_ = false;
};

}  // namespace orvo
