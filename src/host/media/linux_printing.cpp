/*
 * Prints a PDF as pictures: the bytes are loaded into a document, the user picks a printer in a
 * dialog, and each page is rendered to an image and painted on that printer. An unreadable or
 * empty document is reported before any dialog opens. A cancelled dialog also gives false, but
 * without a failure report.
 */
#include "linux_printing.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>

namespace orvo::host {

QCoro::Task<bool> LinuxPrinting::printPdf(QByteArray pdf, QString jobName)
{
    // Reads from the coroutine's own `pdf` and is declared before the document, so it is destroyed
    // after the document that reads from it.
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() == 0) {
        reportFailure(QStringLiteral("the document to print could not be read"));
        co_return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName);
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted) co_return false;
    QPainter painter;
    if (!painter.begin(&printer)) {
        reportFailure(QStringLiteral("the printer %1 could not start").arg(printer.printerName()));
        co_return false;
    }
    for (int page = 0; page < document.pageCount(); ++page) {
        // begin() has already opened the first page: three pages take two newPage() calls.
        if (page > 0) printer.newPage();
        const QRect target = painter.viewport();
        const QImage image = document.render(page, target.size());
        painter.drawImage(target, image);
    }
    painter.end();
    co_return true;
}

}  // namespace orvo::host
