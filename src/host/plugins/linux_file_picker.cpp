/*
 * Shows a modal open dialog and gives the chosen paths.
 */
#include "linux_file_picker.h"

#include <QFileDialog>

namespace orvo::host {

QCoro::Task<QStringList> LinuxFilePicker::pickFiles(QString title, QStringList filters, bool multiple)
{
    // Qt separates filters by ";;": "A (*.a)" and "B (*.b)" become "A (*.a);;B (*.b)".
    const QString filter = filters.join(QString::fromUtf8(";;"));
    if (multiple) co_return QFileDialog::getOpenFileNames(nullptr, title, QString(), filter);
    const QString one = QFileDialog::getOpenFileName(nullptr, title, QString(), filter);
    // Cancelling gives an empty path, which must become an empty list.
    co_return one.isEmpty() ? QStringList{} : QStringList{one};
}

}  // namespace orvo::host
