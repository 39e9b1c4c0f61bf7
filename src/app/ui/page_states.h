#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The body states the list pages share (a centred spinner, a failure with Retry, an empty view, the
// refusal shown to a role a page is not for), and their buttons' and fields' look.
namespace orvo::page_states {

QWidget* spinnerView(QWidget* parent);
// An error icon, the text in red (plain, wrapped) and a Retry button named `retryName`; the text
// label is named `retryName` + "Text".
QWidget* errorView(QWidget* parent, QLabel** text, QPushButton** retry, const QString& retryName);
QWidget* emptyView(QWidget* parent, const QString& icon, QLabel** text);
// A lock and the text given later ("You don't have permission for this."), named "pageRefused".
QWidget* refusedView(QWidget* parent, QLabel** text);

// A round-ended button, filled (the main action) or outlined.
QString pillStyle(bool filled);
// Text fields and drop-downs of a page.
QString fieldStyle();

}  // namespace orvo::page_states
