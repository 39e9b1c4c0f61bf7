/*
 * Copies shared text or files to the clipboard, answering Copied, or Unavailable where Qt gives no
 * clipboard; the subject passed with a text is ignored.
 */
#include "linux_share.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace orvo::host {

platform::Share::Result LinuxShare::shareText(const QString& text, const QString&)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return Result::Unavailable;
    clipboard->setText(text);
    return Result::Copied;
}

platform::Share::Result LinuxShare::shareFiles(const QStringList& paths, const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return Result::Unavailable;
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : paths) urls.append(QUrl::fromLocalFile(p));
    data->setUrls(urls);
    if (!text.isEmpty()) data->setText(text);
    // The clipboard takes ownership of data, so it is not deleted here. Links and text go in one
    // object because each call replaces the clipboard's contents.
    clipboard->setMimeData(data);
    return Result::Copied;
}

}  // namespace orvo::host
