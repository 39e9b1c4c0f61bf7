#pragma once

#include "calendar/agenda_builder_rules.h"

#include <QDialog>

class QButtonGroup;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace orvo {

// The dialog of one agenda block: what happens (at most 160 characters), the day, the start and
// end, and the room (none or one of the four). Nothing is sent from here: Save accepts the
// dialog, enabled once the trimmed title has at least 2 characters, and the builder reads value().
class AgendaBlockDialog : public QDialog {
    Q_OBJECT
public:
    AgendaBlockDialog(bool isNew, const agenda_builder::BlockDraft& draft, QWidget* parent = nullptr);

    agenda_builder::BlockDraft value() const;

private:
    QLineEdit* title_ = nullptr;
    QDateEdit* day_ = nullptr;
    QTimeEdit* start_ = nullptr;
    QTimeEdit* end_ = nullptr;
    QButtonGroup* rooms_ = nullptr;
    QPushButton* save_ = nullptr;
};

}  // namespace orvo
