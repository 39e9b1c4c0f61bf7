#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QBoxLayout;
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

// A list page that makes a widget per entry shows at most this many: a long list beyond what a
// person reads would take gigabytes of widgets and hold the window while they are made.
inline constexpr int kMostCards = 200;
// The line under such a list that says how many entries were left out ("+%s more"), named
// "leftOutLine"; none when `leftOut` is 0.
QLabel* leftOutLine(QWidget* parent, qsizetype leftOut);

// Puts the cards `make(0)` .. `make(count - 1)` into `layout` from `position` on, a few at each turn
// of the event loop after the first few: a card takes milliseconds to make and show, and two
// hundred held the window for a second. A later call for the same layout (the page rendered
// again) ends what an earlier one has left to add.
inline constexpr int kCardsPerSlice = 8;
void addCardsInSlices(QBoxLayout* layout, int position, qsizetype count, std::function<QWidget*(qsizetype)> make);

// A round-ended button, filled (the main action) or outlined.
QString pillStyle(bool filled);
// Text fields and drop-downs of a page.
QString fieldStyle();

}  // namespace orvo::page_states
