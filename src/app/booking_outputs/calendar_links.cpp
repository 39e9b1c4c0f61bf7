/*
 * Reduces a booking to an Appointment and turns that into links that open a filled-in event in
 * Google Calendar or Outlook. Both links share the same path: utcStamp converts venue time to UTC,
 * validInvitees cleans the addresses, and webCalendarLink assembles the URL from pairs encoded by
 * formQuery. The address of the booking's .ics file needs only its id and skips the Appointment.
 */
#include "booking_outputs/calendar_links.h"

#include "bookings/booking.h"
#include "bookings/occupied_days.h"
#include "core/api_config.h"
#include "core/url_encoding.h"

#include <QDateTime>


namespace orvo {

using namespace Qt::StringLiterals;

Appointment appointmentFor(const Booking& booking)
{
    Appointment a;
    const QString eventName = booking.eventName.value_or(QString()).trimmed();
    const QString organisation = booking.organizationName.value_or(QString()).trimmed();
    // Both names were trimmed, so one made of blanks falls through to the next choice.
    a.title = !eventName.isEmpty() ? eventName : !organisation.isEmpty() ? organisation : u"Orvo"_s;
    a.description = booking.objectiveInterest;
    a.location = u"Orvo"_s;
    a.date = booking.date.date();
    if (booking.endDate) a.endDate = booking.endDate->date();
    a.startTime = booking.startTime;
    const QTime start = QTime::fromString(booking.startTime, u"HH:mm"_s);
    const QTime end = QTime::fromString(booking.endTime.value_or(QString()), u"HH:mm"_s);
    // From 14:00 to 15:30 is 5400 seconds, so 90 minutes. When a time is missing or unreadable, or
    // the end is not after the start, the length comes from the booking's duration, which rules
    // out a zero or negative difference.
    a.durationMinutes = start.isValid() && end.isValid() && end > start ? start.secsTo(end) / 60
                                                                         : hoursOf(booking.duration) * 60;
    a.allDay = occupiesWholeDay(booking.engagementTypeName(), booking.kind);
    // Collected as they are, duplicates included; validInvitees sorts them out when a link is
    // built.
    for (const Attendee& attendee : booking.attendees.value_or(QList<Attendee>())) a.invitees.append(attendee.email);
    if (booking.contactEmail && !booking.contactEmail->isEmpty()) a.invitees.append(*booking.contactEmail);
    return a;
}

}  // namespace orvo

namespace orvo::CalendarLinks {

using namespace Qt::StringLiterals;

namespace {

// The venue's clock is three hours behind UTC, with no daylight saving.
constexpr int kVenueOffsetHours = 3;

QString dateOnly(const QDate& date) { return date.toString(u"yyyyMMdd"_s); }

// The end of an all-day event is exclusive in these calendars, so the day after the last one is
// given: a booking on 14 March alone runs from 20250314 to 20250315.
QDate dayAfterEnd(const Appointment& appointment)
{
    return appointment.endDate.value_or(appointment.date).addDays(1);
}

bool hasDescription(const Appointment& appointment)
{
    return appointment.description && !appointment.description->isEmpty();
}

// 20250314T173000Z -> 2025-03-14T17:30:00Z
QString outlookInstant(const QString& stamp)
{
    // The fixed positions step over the "T" at index 8 and the "Z" at 15, so the stamp must have
    // exactly the form utcStamp produces.
    return stamp.mid(0, 4) + u'-' + stamp.mid(4, 2) + u'-' + stamp.mid(6, 2) + u'T' + stamp.mid(9, 2) + u':'
           + stamp.mid(11, 2) + u':' + stamp.mid(13, 2) + u'Z';
}

}  // namespace

QUrl webCalendarLink(const QString& host, const QString& path, const QList<std::pair<QString, QString>>& pairs)
{
    QUrl url;
    url.setScheme(u"https"_s);
    url.setHost(host);
    url.setPath(path);
    // The query arrives already percent-encoded; the strict mode keeps Qt from trying to correct
    // it.
    url.setQuery(formQuery(pairs), QUrl::StrictMode);
    return url;
}

// Entries that differ only in case or outer blanks count as one, and the first occurrence sets the
// order. The test is loose: an "@", a "." and no blank inside.
QStringList validInvitees(const QStringList& invitees)
{
    QStringList valid;
    for (const QString& entry : invitees) {
        const QString address = entry.trimmed().toLower();
        const bool hasBlank = std::any_of(address.begin(), address.end(), [](QChar c) { return c.isSpace(); });
        if (!address.contains(u'@') || !address.contains(u'.') || hasBlank || valid.contains(address)) continue;
        valid.append(address);
    }
    return valid;
}

// Venue time 14:30 on 14 March gives 20250314T173000Z. An unreadable hour counts as 9 and a
// missing or unreadable minute as 0, so an empty time gives 12:00 UTC.
QString utcStamp(const QDate& date, const QString& time, int addMinutes)
{
    const QStringList parts = time.split(u':');
    bool ok = false;
    int hour = parts.value(0).toInt(&ok);
    if (!ok) hour = 9;
    int minute = parts.size() > 1 ? parts.at(1).toInt(&ok) : 0;
    if (!ok) minute = 0;
    const QDateTime start(date, QTime(0, 0), Qt::UTC);
    // Adding seconds to midnight, instead of building a QTime, lets the result pass into the next
    // day: 23:30 plus three hours is 02:30 on the day after.
    const QDateTime instant =
        start.addSecs(qint64(hour + kVenueOffsetHours) * 3600 + qint64(minute) * 60 + qint64(addMinutes) * 60);
    return instant.toString(u"yyyyMMdd'T'HHmm'00Z'"_s);
}

// A timed event ends at its start plus the duration, so endDate matters only for all-day ones. 90
// minutes from 14:30 gives 20250314T173000Z/20250314T190000Z.
QString googleDates(const Appointment& appointment)
{
    if (appointment.allDay) return dateOnly(appointment.date) + u'/' + dateOnly(dayAfterEnd(appointment));
    return utcStamp(appointment.date, appointment.startTime) + u'/'
           + utcStamp(appointment.date, appointment.startTime, appointment.durationMinutes);
}

QUrl googleLink(const Appointment& appointment)
{
    QList<std::pair<QString, QString>> pairs{
        {u"action"_s, u"TEMPLATE"_s}, {u"text"_s, appointment.title}, {u"dates"_s, googleDates(appointment)}};
    if (hasDescription(appointment)) pairs.append({u"details"_s, *appointment.description});
    pairs.append({u"location"_s, appointment.location});
    const QStringList invitees = validInvitees(appointment.invitees);
    if (!invitees.isEmpty()) pairs.append({u"add"_s, invitees.join(u',')});
    return webCalendarLink(u"calendar.google.com"_s, u"/calendar/render"_s, pairs);
}

QUrl outlookLink(const Appointment& appointment)
{
    QString start;
    QString end;
    // Outlook takes start and end as separate values: plain dates here, together with the allday
    // flag added below, and full instants otherwise.
    if (appointment.allDay) {
        start = appointment.date.toString(u"yyyy-MM-dd"_s);
        end = dayAfterEnd(appointment).toString(u"yyyy-MM-dd"_s);
    } else {
        start = outlookInstant(utcStamp(appointment.date, appointment.startTime));
        end = outlookInstant(utcStamp(appointment.date, appointment.startTime, appointment.durationMinutes));
    }
    QList<std::pair<QString, QString>> pairs{{u"path"_s, u"/calendar/action/compose"_s},
                                             {u"rru"_s, u"addevent"_s},
                                             {u"subject"_s, appointment.title},
                                             {u"startdt"_s, start},
                                             {u"enddt"_s, end}};
    if (appointment.allDay) pairs.append({u"allday"_s, u"true"_s});
    if (hasDescription(appointment)) pairs.append({u"body"_s, *appointment.description});
    pairs.append({u"location"_s, appointment.location});
    const QStringList invitees = validInvitees(appointment.invitees);
    if (!invitees.isEmpty()) pairs.append({u"to"_s, invitees.join(u',')});
    return webCalendarLink(u"outlook.office.com"_s, u"/calendar/0/deeplink/compose"_s, pairs);
}

QUrl bookingIcsAddress(const QString& bookingId)
{
    return QUrl(ApiConfig::baseUrl() + u"/api/calendar/booking/"_s + pathSegment(bookingId) + u".ics"_s);
}

// Works on UTF-8 bytes, so one character may give several escapes: "é" is C3 A9 and becomes
// "%C3%A9". A blank becomes "+", as in form data.
QString formEncode(const QString& text)
{
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    const QByteArray bytes = text.toUtf8();
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        // char may be signed; without the cast, a byte above 127 could give a negative index into
        // hex.
        const auto byte = static_cast<unsigned char>(ch);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '-'
            || byte == '.' || byte == '_' || byte == '~') {
            out.append(QChar(byte));
        } else if (byte == ' ') {
            out.append(u'+');
        } else {
            out.append(u'%');
            out.append(QChar(hex[byte >> 4]));
            out.append(QChar(hex[byte & 0x0F]));
        }
    }
    return out;
}

// Keys and values are encoded before joining, so an "&" or "=" inside a value cannot split a pair:
// "A & B" under "text" gives text=A+%26+B. An empty value leaves the key alone, without "=".
QString formQuery(const QList<std::pair<QString, QString>>& pairs)
{
    QStringList parts;
    for (const auto& [key, value] : pairs)
        parts.append(value.isEmpty() ? formEncode(key) : formEncode(key) + u'=' + formEncode(value));
    return parts.join(u'&');
}

}  // namespace orvo::CalendarLinks
