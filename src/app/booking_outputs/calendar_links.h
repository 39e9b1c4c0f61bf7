#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace orvo {

struct Booking;

// One appointment to put into a web calendar (the booking details build it from a booking).
// Called DadosDoCompromisso in the original design.
struct Appointment {
    QString title;
    std::optional<QString> description;  // left out of the links when absent or empty
    QString location;
    QDate date;                  // the first (or only) day
    QString startTime;           // "HH:mm" on the venue's clock
    int durationMinutes = 0;     // the length of a timed event
    bool allDay = false;         // an event of whole days
    std::optional<QDate> endDate;  // the last day of an all-day event; absent: it ends on `date`
    QStringList invitees;        // e-mail addresses, in the caller's order and form
};

// The appointment of a booking as its details' "Add to calendar" makes it: the event name (or the
// organisation, or "Orvo") as title, the objective as description, "Orvo" as place, the stored
// date, end date and start time, the length from the stored times (or the duration's hours),
// whole days for events, innovation exchanges and hackathons, the attendees' and the contact's
// e-mails as invitees.
Appointment appointmentFor(const Booking& booking);

// Links that open Google Calendar or Outlook on the web with the appointment filled in, and the
// address of a booking's calendar file. The venue's clock is UTC-3 all year: the start time is
// read on it, whatever the device's own zone.
namespace CalendarLinks {

// The invitees trimmed and lower-cased; kept when they hold "@" and "." and no blank; each once,
// in the order of first occurrence.
QStringList validInvitees(const QStringList& invitees);
// "20250314T173000Z": `date` at `time` on the venue's clock plus `addMinutes`, in UTC. An hour
// that does not read gives 9, a minute that does not read gives 0.
QString utcStamp(const QDate& date, const QString& time, int addMinutes = 0);
// The value of the Google link's "dates": "start/end" (all-day: the first day and the day after
// the last one, as yyyyMMdd).
QString googleDates(const Appointment& appointment);
QUrl googleLink(const Appointment& appointment);
QUrl outlookLink(const Appointment& appointment);
// The backend's calendar file of a booking: the origin + "/api/calendar/booking/<id>.ics"; the
// id is one encoded path segment.
QUrl bookingIcsAddress(const QString& bookingId);

// A query encoded as an HTML form does it in UTF-8: letters, digits and "-._~" as they are, a
// blank as "+", every other byte as %XX; a pair with an empty value is the key alone.
QString formEncode(const QString& text);
QString formQuery(const QList<std::pair<QString, QString>>& pairs);
// "https://" + host + path + "?" + formQuery(pairs).
QUrl webCalendarLink(const QString& host, const QString& path, const QList<std::pair<QString, QString>>& pairs);

}  // namespace CalendarLinks

}  // namespace orvo
