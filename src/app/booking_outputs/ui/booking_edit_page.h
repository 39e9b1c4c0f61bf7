#pragma once

#include "booking_outputs/booking_edit_form.h"

#include <QDate>
#include <QTime>
#include <QWidget>
#include <QCoro/QCoroTask>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace orvo {

struct Booking;
class EditAttendeeCard;

// The older one-screen form that edits an engagement booking: base information, attendees and,
// for innovation exchanges and hackathons, five questions; saved with one PATCH. Date, start time
// and engagement type are shown, never changed. Closing without saving asks first.
class BookingEditPage : public QWidget {
    Q_OBJECT
public:
    BookingEditPage(QDate date, QTime startTime, const Booking& booking, QWidget* parent = nullptr);
    ~BookingEditPage() override;

    const BookingEditForm& form() const { return form_; }
    bool isSaving() const { return saving_; }

    // The close button and the system's back: asks "Discard booking?" unless leaving is allowed.
    QCoro::Task<void> requestClose();

signals:
    // The form is done: true after a successful save, false when discarded.
    void finished(bool saved);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildBaseStep(QWidget* page);
    void buildQuestionStep(QWidget* page);
    void showStep(BookingEditForm::Step step);
    void refreshButtons();
    void refreshAudience();
    void refreshAttendees();
    void refreshOtherType();
    // Checks every field on screen and shows the messages; true when all pass.
    bool validateOnScreen();
    void onPrimary();
    QCoro::Task<void> save();
    void leave(bool saved);

    BookingEditForm form_;
    QDate date_;
    QTime startTime_;
    bool saving_ = false;
    bool leaveAllowed_ = false;
    bool validated_ = false;

    QLabel* stepTitle_ = nullptr;
    QLabel* stepSubtitle_ = nullptr;
    QStackedWidget* steps_ = nullptr;
    QLineEdit* requesterName_ = nullptr;
    QLineEdit* employeeId_ = nullptr;
    QComboBox* vertical_ = nullptr;
    QLineEdit* organizationName_ = nullptr;
    QComboBox* organizationType_ = nullptr;
    QWidget* otherTypeBox_ = nullptr;
    QLineEdit* organizationTypeOther_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QPlainTextEdit* objective_ = nullptr;
    QWidget* audienceChips_ = nullptr;
    QPushButton* addAttendee_ = nullptr;
    QLabel* noAttendees_ = nullptr;
    QVBoxLayout* attendeeList_ = nullptr;
    QList<EditAttendeeCard*> cards_;
    QList<QPlainTextEdit*> answers_;
    QPushButton* back_ = nullptr;
    QPushButton* primary_ = nullptr;
    QHash<QWidget*, QLabel*> errors_;
};

// The card that edits one attendee: folds open and shut from its title row, removes itself with
// its delete button.
class EditAttendeeCard : public QWidget {
    Q_OBJECT
public:
    EditAttendeeCard(AttendeeFields* fields, int position, bool open, QWidget* parent = nullptr);

    bool isOpen() const { return open_; }
    void setOpen(bool open);
    void setPosition(int position);
    // Shows the messages of its fields; true when they pass. Only an open card is checked.
    bool validate();
    QString title() const;

signals:
    void removeRequested();
    void changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refreshTitle();

    AttendeeFields* fields_;
    int position_;
    bool open_;
    QLabel* title_;
    QWidget* body_;
    QLineEdit* name_;
    QLineEdit* email_;
    QLineEdit* role_;
    QLineEdit* jobPosition_;
    QLabel* nameError_;
    QLabel* emailError_;
};

}  // namespace orvo
