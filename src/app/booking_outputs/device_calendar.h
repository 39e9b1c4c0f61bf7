#pragma once

#include "notifications/local_notification_service.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

namespace orvo {

// What a booking notification's "calendar" action knows of a visit, as texts in whatever form the
// notification was built with.
using VisitEntryRequest = CalendarVisit;

// The two-hour event put into the device's calendar.
struct DeviceCalendarEvent {
    QString title;
    QString description;
    QString location;
    QDateTime start;  // the device's local time
    QDateTime end;
};

// Reading a notification's date and time, and the event made of them. A date or time out of range
// (31/02, month 13, 25:00) is refused rather than rolled into another day.
namespace VisitEntry {

// "dd/MM/yyyy", "yyyy-MM-dd", "MMM d, yyyy" (month names of the current date locale, or English)
// and "d/M/yyyy", tried in that order; whatever follows the date is ignored.
std::optional<QDate> parseDate(const QString& text);
// The first "h:mm" or "hh:mm" of the text, with "PM"/"AM" applied; 09:00 when there is none;
// nullopt when the numbers are out of range.
std::optional<QTime> parseTime(const QString& text);
// The event for a request; nullopt when the date or time cannot be read.
std::optional<DeviceCalendarEvent> eventFor(const VisitEntryRequest& request);
QString description(const VisitEntryRequest& request);

// The event as an iCalendar file (RFC 5545: CRLF lines folded at 75 octets, texts escaped, times in UTC).
QByteArray icsFile(const DeviceCalendarEvent& event, const QString& uid, const QDateTime& stamp);

}  // namespace VisitEntry

// Puts a visit into the calendar of the device. This desktop has no shared calendar store to write
// into: the event is written as an .ics file into a private folder of its own under the temporary
// folder and handed to the desktop's calendar application through the open-file plug-in, where the
// user confirms it. One instance serves the whole run.
class CalendarService {
public:
    static CalendarService& instance();

    // True when the event was handed to the calendar application; false when the date or time cannot
    // be read, the file cannot be written or the system cannot open it. Nothing is shown or logged.
    QCoro::Task<bool> addBookingToCalendar(VisitEntryRequest request);

    // The file of the last event handed over (tests read it).
    QString lastFile() const { return lastFile_; }

private:
    QString lastFile_;
};

}  // namespace orvo
