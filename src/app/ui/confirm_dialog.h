#pragma once

#include <QColor>
#include <QString>
#include <QCoro/QCoroTask>

class QWidget;

namespace orvo {

// A plain centred dialog with a title, a text and two buttons, following the theme's brightness.
// Answers true for the confirming button; cancelling, Esc or a click outside answer false.
// Without a cancel label the dialog is a notice with its one button.
struct ConfirmDialog {
    QString title;
    QString text;
    QString cancelLabel;
    QString confirmLabel;
    bool destructive = false;       // the confirming button in red
    QColor confirmBackground;       // the confirming button's fill when it means something else (invalid: the theme's)
    QString titleIcon;              // glyph shown before the title (none when empty)
    QColor titleIconColor;
    QColor titleIconBackground;     // a circle behind the icon (none when invalid)
    // A click beside the dialog does nothing (its buttons and Esc still answer): for a question
    // whose "no" loses something, which a stray click must not choose.
    bool ignoresClickOutside = false;

    QCoro::Task<bool> ask(QWidget* context) const;
};

}  // namespace orvo
