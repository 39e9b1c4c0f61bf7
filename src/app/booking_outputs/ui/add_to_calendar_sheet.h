#pragma once

#include "booking_outputs/calendar_links.h"

#include <QWidget>
#include <QCoro/QCoroTask>

namespace orvo {

// "Add to your calendar": Google Calendar, Outlook on the web, or the booking's .ics file, each
// opened with the system's URL opener after the sheet has closed.
class AddToCalendarSheet : public QWidget {
    Q_OBJECT
public:
    AddToCalendarSheet(QString bookingId, Appointment appointment, QWidget* parent = nullptr);

signals:
    // An option was chosen: its target is opened once the sheet is gone.
    void chosen(int option);

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
};

// Opens the sheet over `context` and completes when it is closed (and the chosen target opened).
// A target the system cannot open is told with an error toast over `context`.
QCoro::Task<void> showAddToCalendar(QWidget* context, QString bookingId, Appointment appointment);

// Opens the booking's calendar file with the system's URL opener; false when it reports failure
// (at once, or once the desktop's handler has refused it).
QCoro::Task<bool> openBookingIcs(QString bookingId);

}  // namespace orvo
