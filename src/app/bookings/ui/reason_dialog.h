#pragma once

#include "bookings/reason_rules.h"

#include <QColor>
#include <QString>
#include <QCoro/QCoroTask>
#include <optional>

class QWidget;

namespace orvo {

// A small centred dialog that asks for a written text before a step: a title, a message, one
// field growing to three lines, and two buttons. With `rules` it is the reason dialog: the
// guidance line and the counter follow each keystroke, the confirm button is enabled only for a
// valid reason, and it answers the trimmed text. Without rules the text is answered as typed.
// "Cancel", Esc and a click outside answer nothing.
struct TextPromptDialog {
    QString title;
    QString message;
    QString label;
    QString hint;
    QString confirmLabel;
    QColor confirmColor;  // the confirm button's text colour
    std::optional<ReasonRules> rules;

    QCoro::Task<std::optional<QString>> ask(QWidget* context) const;
};

}  // namespace orvo
