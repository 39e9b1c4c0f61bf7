#pragma once

#include "booking_outputs/access_badge.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QString>
#include <QUrl>

#include <exception>
#include <optional>

namespace orvo {

// What the two public pages make of the records the backend sends: a visitor's badge page (reached
// by "/b/<short code>" or "/attendee/<id>") and an event's invitation page ("/e/<code>").
namespace public_pages {

// --- The visitor's page ---

// Whether the record says the visitor's consent to the use of their image is recorded (exactly true).
bool imageRightsAccepted(const QJsonObject& record);
// The badge of the record: name, position (else role), id, short code, the booking's company,
// date, start time ("09:00" when absent), duration ("THREE_HOURS" when absent) and id. Throws
// FormatException when the record has no "booking" object or its "date" is not a day.
BadgeData badgeOf(const QJsonObject& record);
// Whether a failed load of the visitor's record means the link itself is dead: the backend knows
// no such visitor (404) or no longer has it (410), or the code cannot be sent at all. Any other
// failure (a server error, a time-out, a lost connection, an answer that is not the backend's)
// says nothing about the link, and the page offers to try again.
bool linkIsDead(const std::exception& failure);
// The visit's day of a record (invalid when absent or unreadable).
QDate visitDate(const QJsonObject& record);
// The text before the first blank of a name ("" for none).
QString firstWord(const QString& name);
// The file name the badge is saved under: "orvo-badge-" + the name (the word "badge" when the
// record has none) with each blank turned into "-" and in lower case + ".pdf", reduced to a bare
// file name (no folder, no "..": the name comes from the backend).
QString downloadName(const std::optional<QString>& name);

// --- The event page ---

// "<product word> — <the venue's city>".
QString placeText();
// Whether an event record can be shown as an invitation: a title that is not blank and a "date"
// that is a day. Any other record is a failed load, never an empty invitation.
bool isShowableEvent(const QJsonObject& event);
// The day row: "EEE, MMM d – EEE, MMM d, yyyy" when "endDate" is another day, else
// "EEEE, MMMM d, yyyy"; empty when "date" is absent or not a day.
QString dayText(const QJsonObject& event, const QLocale& locale);
// The hours row: empty without a start, the start alone without an end, else "start – end".
QString hoursText(const QJsonObject& event);

// One entry of the programme.
struct ProgrammeEntry {
    QString startTime;
    QString endTime;
    QString title;
    std::optional<QString> ownerArea;  // the wire name
};
// The programme grouped by the entries' "date" text: groups in the order their dates first occur,
// entries in reply order within a group.
struct ProgrammeDay {
    QString date;  // as sent
    QList<ProgrammeEntry> entries;
};
QList<ProgrammeDay> programmeOf(const QJsonObject& event);
// A day heading, "EEEE, MMM d", or the text as sent when it is not a day.
QString dayHeading(const QString& date, const QLocale& locale);
// The English label key of an area that runs an entry ("Marketing", "Business", "Tech & Design");
// empty for any other value.
QString ownerAreaLabelKey(const std::optional<QString>& area);

// "20250312T093000" from 2025-03-12 and 09:30; nullopt when the time has no ":".
std::optional<QString> calendarStamp(const QString& date, const QString& time);
// Google Calendar's template link and Outlook on the web's compose link; nullopt when the times
// cannot be read.
std::optional<QUrl> googleLink(const QJsonObject& event);
std::optional<QUrl> outlookLink(const QJsonObject& event);

}  // namespace public_pages
}  // namespace orvo
