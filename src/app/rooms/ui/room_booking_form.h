#pragma once

#include "core/form_draft.h"
#include "core/json_body.h"
#include "rooms/room_booking.h"
#include "rooms/room_rules.h"

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orvo {

class FieldsDraft;
class SnackBar;
class Spinner;

// The request for one room on one day: start and end by the half hour, the purpose, the number of
// attendees and optionally the client vertical. Field errors show under their fields, the other
// checks in a snack bar at the window's foot; a failed request leaves every value as typed. What is
// typed is kept as the user's draft for that room and day until the booking is made.
class RoomBookingForm : public QWidget {
    Q_OBJECT
public:
    // Asks its panel for three quarters of kRoomsPanelHeight.
    QSize sizeHint() const override;
    int heightForWidth(int width) const override;
    // Hands the request body to the screen; completes with whether the request succeeded.
    using Submit = std::function<QCoro::Task<bool>(JsonBody body, QWidget* form)>;

    RoomBookingForm(RoomType room, QDate date, Submit submit, std::function<void()> onBack = {}, QString stepLabel = {},
                    QWidget* parent = nullptr);

    room_rules::Span span() const { return span_; }
    bool isSubmitting() const { return submitting_; }
    // A message at the window's foot: an error in red, a notice otherwise.
    void showMessage(const QString& text, bool error);
    // The message it shows, while it is there.
    QString message() const;
    // Sets the start or the end as the half-hour picker's Done would.
    void pick(bool isStart, int minutes);

private:
    void pickTime(bool isStart);
    void fillMockData();
    QCoro::Task<void> submit();
    void refreshTimes();
    void setSubmitting(bool on);
    QDate today() const;
    int nowMinutes() const;

    RoomType room_;
    QDate date_;
    Submit submit_;
    room_rules::Span span_;
    bool submitting_ = false;

    QPushButton* startButton_ = nullptr;
    QPushButton* endButton_ = nullptr;
    QPlainTextEdit* purpose_ = nullptr;
    QLabel* purposeError_ = nullptr;
    QLineEdit* attendees_ = nullptr;
    QLabel* attendeesError_ = nullptr;
    QComboBox* vertical_ = nullptr;
    QPushButton* submitButton_ = nullptr;
    Spinner* spinner_ = nullptr;
    QPointer<SnackBar> shownMessage_;
    FieldsDraft* draft_ = nullptr;
    // Where the draft is kept: a booking made after the form was closed still clears it.
    FormDraft draftStore_;
};

}  // namespace orvo
