/*
 * Downloads a document, writes it to a temporary folder and asks the platform to open it, in one
 * coroutine that runs from the progress window to the last error dialog. The coroutine owns the
 * download, while the windows sit in Qt's parent tree and are watched through QPointer, because
 * the page under them can vanish at a co_await. A failure is caught, kept and shown after the
 * progress window has been told to go. A failure that follows a cancel ends silently.
 */
#include "documents/ui/document_opener.h"

#include "core/error_message.h"
#include "core/l10n/l10n.h"
#include "platform/open_file.h"
#include "platform/plugin_registry.h"
#include "platform/standard_folders.h"
#include "core/api_errors.h"
#include "documents/download_file.h"
#include "documents/file_download.h"
#include "core/file_utils.h"
#include "ui/spinner.h"

#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvo {
namespace {

// The progress window: a spinner above "Downloading document...", a bar and Cancel. Escape and
// the window's close button do nothing: only Cancel ends it early.
class ProgressDialog : public QDialog {
public:
    ProgressDialog(QWidget* parent, FileDownload* download) : QDialog(parent)
    {
        setObjectName(QStringLiteral("documentDownloadProgress"));
        setWindowModality(Qt::WindowModal);
        setWindowFlag(Qt::WindowCloseButtonHint, false);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(24, 24, 24, 20);
        layout->setSpacing(12);
        layout->addWidget(new Spinner(this), 0, Qt::AlignHCenter);
        auto* text = new QLabel(orvo::tr(QStringLiteral("Downloading document...")), this);
        text->setAlignment(Qt::AlignCenter);
        layout->addWidget(text);
        bar_ = new QProgressBar(this);
        // A range of 0 to 0 makes the bar a busy indicator, which it stays until a total size is
        // known.
        bar_->setRange(0, 0);
        bar_->setTextVisible(false);
        layout->addWidget(bar_);
        auto* cancel = new QPushButton(orvo::tr(QStringLiteral("Cancel")), this);
        cancel->setObjectName(QStringLiteral("cancelDownload"));
        layout->addWidget(cancel, 0, Qt::AlignHCenter);
        // Cancel ends the download, not the window: openDocument() deletes the window once run()
        // has come back.
        connect(cancel, &QPushButton::clicked, download, &FileDownload::cancel);
        connect(download, &FileDownload::progress, this, [this](qint64 received, qint64 total) {
            if (total > 0) {
                bar_->setRange(0, 1000);
                // Scaled to thousandths because the bar counts in int while sizes are qint64:
                // 3,000,000 of 12,000,000 bytes gives 250.
                bar_->setValue(int(received * 1000 / total));
            }
        });
    }

protected:
    // QDialog sends Escape and a close request through reject(), which would otherwise hide the
    // window while the download went on.
    void reject() override {}
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) return;
        QDialog::keyPressEvent(event);
    }

private:
    QProgressBar* bar_;
};

}  // namespace

void DocumentOpener::showErrorDialog(QWidget* context, const QString& message)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, orvo::tr(QStringLiteral("Error")), message,
                                QMessageBox::NoButton, context);
    box->setObjectName(QStringLiteral("documentErrorDialog"));
    box->setTextFormat(Qt::PlainText);
    // The label stays "OK" in every language.
    box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    // Escape and the window's close button press this one button.
    box->setEscapeButton(box->buttons().constFirst());
    // show() returns at once and nobody keeps the pointer, so the box has to delete itself when
    // closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->show();
}

QCoro::Task<void> DocumentOpener::openDocument(QWidget* context, QString url)
{
    // Turns null if the page is destroyed during a co_await, so it is tested again before each
    // later dialog.
    QPointer<QWidget> screen(context);
    auto download = std::make_unique<FileDownload>(QUrl(url));
    QPointer<ProgressDialog> progress;
    if (screen) {
        progress = new ProgressDialog(screen, download.get());
        progress->show();
    }
    std::exception_ptr failure;
    QString path;
    try {
        const QByteArray bytes = co_await download->run();
        auto* folders = platform::plugin<platform::StandardFolders>();
        const QString folder = folders ? folders->temporary() : QDir::tempPath();
        // The address's last segment, decoded, reduced to a safe name inside the folder.
        const QString name = QUrl::fromPercentEncoding(FileUtils::getFileName(url).toUtf8());
        path = saveFileInto(folder, name, bytes);
    } catch (...) {
        // Kept rather than handled here, so that success and failure both pass the removal of the
        // progress window below.
        failure = std::current_exception();
    }
    // Already null when the page was destroyed and took its child window along.
    if (progress) progress->deleteLater();
    if (failure) {
        if (download->isCancelled() || !screen) co_return;
        showErrorDialog(screen, trArgs(QString::fromUtf8("Failed to open document: %s"), {errorMessage(failure)}));
        co_return;
    }
    auto* opener = platform::plugin<platform::OpenFile>();
    if (!opener) {
        if (screen)
            showErrorDialog(screen, trArgs(QString::fromUtf8("Failed to open document: %s"),
                                           {errorMessage(platform::PlatformException(QStringLiteral("no file opener")))}));
        co_return;
    }
    // The system's own explanation, as it gives it ("No application is registered as handling
    // this file").
    const std::optional<QString> refusal = co_await opener->open(path);
    // An empty optional means there is nothing to report.
    if (refusal && screen) showErrorDialog(screen, *refusal);
}

}  // namespace orvo
