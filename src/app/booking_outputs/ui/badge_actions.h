#pragma once

#include "booking_outputs/access_badge.h"

#include <QList>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace orvo {

// What people do with badges, shared by the badge's action row, its full-screen view, its print
// preview and the badges page. Each reports to the person over `context` (a toast), never by
// throwing, and only while `context` still exists.
namespace BadgeActions {

// The share sheet with "Orvo Access Ticket\n<name> - <company>\n<public link>".
void share(QWidget* context, const BadgeData& badge);
// The public badge link on the clipboard, then "Link copied to clipboard".
void copyLink(QWidget* context, const BadgeData& badge);
// The system's print dialog over the window of `context`, then every badge on A4. Cancelling is not
// a failure. True when printed. `context` may close while the dialog is open. `jobName`, when given,
// names the print job instead of the badges' own name.
bool print(QWidget* context, const QList<BadgeData>& badges, const QString& jobName = {});
// The PDF of the badges saved in the Downloads folder under a free name (an existing file is never
// replaced). Returns the path written, or an empty text after telling why nothing was saved.
// `fileName`, when given, names the file instead of the badges' own name (reduced to a bare, safe
// file name all the same).
QString download(QWidget* context, const QList<BadgeData>& badges, const QString& fileName = {});

// Test seam: replaces the print dialog. The function gets the printer to set up and answers whether
// to go on (false: cancelled). Null restores the dialog.
void setPrintDialogForTesting(std::function<bool(QPrinter&)> dialog);

}  // namespace BadgeActions

}  // namespace orvo
