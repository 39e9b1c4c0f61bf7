#pragma once

#include "bookings/booking.h"

#include <QDate>
#include <QPointer>
#include <QTime>
#include <QWidget>
#include <QCoro/QCoroTask>

namespace orvo {

// Moves a booking to another day: the engagement calendar in picking mode (another feature's
// part), the chosen day's periods in a picker of their own, and the move itself. The booking keeps
// its duration; the backend puts a moved booking back into review.
class RescheduleDrawer : public QWidget {
    Q_OBJECT
public:
    explicit RescheduleDrawer(Booking booking, QWidget* parent = nullptr);

    // The picker's subtitle for the booking's engagement type (translated).
    static QString subtitleFor(const Booking& booking);
    bool busy() const { return loadingDay_ || moving_; }

public slots:
    // A day the calendar let the user pick.
    void pickDay(QDate day);
    // A period confirmed in the picker: its start; the proposed hours are not used.
    void confirmPeriod(QTime start, int hours);
    // The picker's own close button.
    void closePicker();

signals:
    void closeRequested();
    void rescheduled();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<void> loadDay(QDate day);
    QCoro::Task<void> move(QTime start);
    void setOverlay(bool on);

    Booking booking_;
    QDate day_;
    bool loadingDay_ = false;
    bool moving_ = false;
    QWidget* overlay_ = nullptr;
    QPointer<QWidget> picker_;
};

}  // namespace orvo
