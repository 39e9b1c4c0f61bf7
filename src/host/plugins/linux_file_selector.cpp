/*
 * Shows modal save and folder dialogs, turning the empty path of a cancelled one into nullopt.
 */
#include "linux_file_selector.h"

#include <QFileDialog>

namespace orvo::host {

QCoro::Task<std::optional<QString>> LinuxFileSelector::savePath(QString title, QString suggestedName)
{
    // The suggested name goes in as the dialog's starting path, which preselects it.
    const QString path = QFileDialog::getSaveFileName(nullptr, title, suggestedName);
    if (path.isEmpty()) co_return std::nullopt;
    co_return path;
}

QCoro::Task<std::optional<QString>> LinuxFileSelector::directory(QString title)
{
    const QString path = QFileDialog::getExistingDirectory(nullptr, title);
    if (path.isEmpty()) co_return std::nullopt;
    co_return path;
}

}  // namespace orvo::host
