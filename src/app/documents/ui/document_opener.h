#pragma once

#include <QString>
#include <QCoro/QCoroTask>

class QWidget;

namespace orvo {

// Fetches a document by its address (a plain request without the session cookie), saves it in the
// temporary folder and hands it to the system's default application. A small window shows the
// progress and can cancel it; the download gives up when no data arrives for a while. Failures end
// in an error dialog over `context` (when it still exists) and never reach the caller.
class DocumentOpener {
public:
    static QCoro::Task<void> openDocument(QWidget* context, QString url);
    // Shows the plain error dialog ("Error", the message, "OK").
    static void showErrorDialog(QWidget* context, const QString& message);
};

}  // namespace orvo
