#pragma once

#include "booking_flow/attendee_rules.h"
#include "booking_flow/flow_presenter.h"

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace orvo {

class FlowPanelShell;
class StepField;

// One visitor's card: the row's number, Remove (while there are two rows or more), and the three
// fields.
class AttendeeCard : public QWidget {
    Q_OBJECT
public:
    explicit AttendeeCard(const AttendeeEntry& entry, QWidget* parent = nullptr);

    AttendeeEntry entry() const;
    void setNumber(int number, bool removable);
    // Runs the name and e-mail checks and shows their messages; true when both pass.
    bool validate();
    StepField* nameField() const { return name_; }
    StepField* emailField() const { return email_; }
    StepField* positionField() const { return position_; }
    QToolButton* removeButton() const { return remove_; }

signals:
    void changed();
    void removeRequested();

private:
    QLabel* badge_;
    QToolButton* remove_;
    StepField* name_;
    StepField* email_;
    StepField* position_;
};

// The attendees step: one card per visitor (one access badge each), at most 50 added; Continue
// checks every card, blank ones included, and hands over the visitors that are filled in.
class AttendeesStep : public QWidget {
    Q_OBJECT
public:
    AttendeesStep(StepInputs inputs, QScrollArea* scrollController, QWidget* parent = nullptr);
    ~AttendeesStep() override;

    FlowPanelShell* frame() const { return frame_; }
    QList<AttendeeCard*> cards() const { return cards_; }
    QList<AttendeeEntry> entries() const;
    QPushButton* addButton() const { return add_; }
    QString limitMessage() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

private:
    void add(const AttendeeEntry& entry);
    void remove(AttendeeCard* card);
    void refresh();
    void submit();
    void fillMockData();

    StepInputs inputs_;
    FlowPanelShell* frame_ = nullptr;
    QVBoxLayout* list_ = nullptr;
    QList<AttendeeCard*> cards_;
    QPushButton* add_ = nullptr;
    QLabel* limit_ = nullptr;
};

}  // namespace orvo
