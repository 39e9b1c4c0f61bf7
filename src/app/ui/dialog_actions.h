#pragma once

#include <QColor>
#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace orvo {

// The one button row of every dialog: at the trailing end, Cancel first (a text button in the
// strong text colour), then the confirming button, filled, rounded and semi-bold. The confirming
// button takes `fill` with the status text colour on it when given (a red "Delete", a green
// "Confirm"), else the theme's button colours; with `minimumWidth` it keeps its width while a
// spinner stands in for its label. Without a cancel label the row has the confirming button only.
struct DialogActions {
    QHBoxLayout* row = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* confirm = nullptr;

    static DialogActions make(QWidget* content, const QString& cancelLabel, const QString& confirmLabel, const QColor& fill = {},
                              int minimumWidth = 0);
};

}  // namespace orvo
