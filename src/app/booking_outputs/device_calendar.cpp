/*
 * Turns the date, time and names of a visit, all received as text, into an iCalendar file and asks
 * the desktop to open it. addBookingToCalendar drives the path: eventFor parses the texts and
 * builds the event, icsFile serialises it, and the result is saved in a new folder before the
 * opener is awaited. An unreadable date or time ends the path before anything touches the disk.
 * The parsing and formatting functions keep no state between calls; the service remembers just the
 * path of the last file it wrote.
 */
#include "booking_outputs/device_calendar.h"

#include "core/l10n/l10n.h"
#include "orvo/build_settings.h"
#include "platform/open_file.h"
#include "platform/plugin_registry.h"
#include "platform/standard_folders.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUuid>

namespace orvo {

using namespace Qt::StringLiterals;

namespace VisitEntry {

namespace {

// QDate does not roll over, so 31 February is invalid here and becomes nullopt instead of early
// March.
std::optional<QDate> validDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!date.isValid()) return std::nullopt;
    return date;
}

// The month named by `name` in the current date locale or in English; 0 when none.
int monthNamed(QString name)
{
    name = name.trimmed();
    // Some locales abbreviate months with a trailing dot. It is dropped here and from each
    // candidate below, so "mar." and "Mar" compare equal.
    if (name.endsWith(u'.')) name.chop(1);
    const QLocale locales[] = {QLocale(L10n::intlLocale()), QLocale(QLocale::English)};
    for (const QLocale& locale : locales) {
        for (int month = 1; month <= 12; ++month) {
            for (const QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat}) {
                QString candidate = locale.monthName(month, format);
                if (candidate.endsWith(u'.')) candidate.chop(1);
                if (candidate.compare(name, Qt::CaseInsensitive) == 0) return month;
            }
        }
    }
    return 0;
}

QString icsEscaped(QString text)
{
    // The backslash has to be doubled first; done later, it would also double the backslashes put
    // before ";" and ",". For example "a\b;c" becomes "a\\b\;c".
    text.replace(u"\\"_s, u"\\\\"_s).replace(u";"_s, u"\\;"_s).replace(u","_s, u"\\,"_s);
    // CRLF goes before the single characters, otherwise one line break would turn into two "\n"
    // escapes.
    text.replace(u"\r\n"_s, u"\\n"_s).replace(u"\n"_s, u"\\n"_s).replace(u"\r"_s, u"\\n"_s);
    return text;
}

// One content line folded at 75 octets, never inside a UTF-8 sequence.
QByteArray icsFolded(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    QByteArray out;
    int lineLength = 0;
    for (int i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        // UTF-8 continuation bytes have the form 10xxxxxx, so any other byte begins a character
        // and is a place where the line may be broken.
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        if (startsCharacter && lineLength >= 74) {
            out.append("\r\n ");
            // The space that opens a continuation line belongs to that line's length, so the count
            // restarts at 1, not 0.
            lineLength = 1;
        }
        out.append(char(byte));
        ++lineLength;
    }
    out.append("\r\n");
    return out;
}

// On a device at UTC-3, 14:00 on 14 March 2025 is written as 20250314T170000Z.
QString icsUtc(const QDateTime& instant) { return instant.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s); }

}  // namespace

std::optional<QDate> parseDate(const QString& text)
{
    const QString value = text.trimmed();
    static const QRegularExpression dayMonthYear(u"^(\\d{1,2})/(\\d{1,2})/(\\d{4})"_s);
    static const QRegularExpression isoDate(u"^(\\d{4})-(\\d{1,2})-(\\d{1,2})"_s);
    static const QRegularExpression monthName(u"^([^\\d\\s,]+)\\s+(\\d{1,2}),\\s*(\\d{4})"_s);
    // "dd/MM/yyyy" and "d/M/yyyy" read the same fields; the stricter one simply comes first.
    if (const auto m = dayMonthYear.match(value); m.hasMatch())
        return validDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (const auto m = isoDate.match(value); m.hasMatch())
        return validDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (const auto m = monthName.match(value); m.hasMatch()) {
        const int month = monthNamed(m.captured(1));
        if (month == 0) return std::nullopt;
        return validDate(m.captured(3).toInt(), month, m.captured(2).toInt());
    }
    return std::nullopt;
}

std::optional<QTime> parseTime(const QString& text)
{
    static const QRegularExpression clock(u"(\\d{1,2}):(\\d{2})"_s);
    const auto m = clock.match(text);
    // A text without a clock time is not an error and falls back to nine o'clock; nullopt is kept
    // for a time that was given but does not exist.
    if (!m.hasMatch()) return QTime(9, 0);
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    const QString upper = text.toUpper();
    // Noon and midnight are the special cases: "12:30 PM" stays 12:30, "12:30 AM" becomes 00:30,
    // and "2:30 PM" becomes 14:30. An hour already above 12 is left alone, so "14:30 PM" is still
    // 14:30.
    if (upper.contains(u"PM"_s) && hour < 12)
        hour += 12;
    else if (upper.contains(u"AM"_s) && hour == 12)
        hour = 0;
    const QTime time(hour, minute);
    if (!time.isValid()) return std::nullopt;
    return time;
}

// Absent optional fields leave no line behind. The plain line feeds used here are turned into
// iCalendar escapes later, by icsEscaped.
QString description(const VisitEntryRequest& request)
{
    QStringList lines{tr(QString::fromUtf8(build::kVenueLocationLine))};
    if (request.sector) lines.append(trArgs(u"🏢 Sector: %s"_s, {*request.sector}));
    if (request.expectedAttendees) lines.append(trArgs(u"👥 Expected Attendees: %s"_s, {*request.expectedAttendees}));
    if (request.eventType) lines.append(trArgs(u"🎯 Type: %s"_s, {*request.eventType}));
    lines.append(QString());
    lines.append(tr(u"This event was added from Orvo Desk."_s));
    return lines.join(u'\n');
}

std::optional<DeviceCalendarEvent> eventFor(const VisitEntryRequest& request)
{
    const std::optional<QDate> day = parseDate(request.date);
    const std::optional<QTime> time = parseTime(request.time);
    if (!day || !time) return std::nullopt;
    DeviceCalendarEvent event;
    event.title = trArgs(u"🏢 %s Visit"_s, {request.companyName});
    event.description = description(request);
    event.location = QString::fromUtf8(build::kVenueNameCity);
    event.start = QDateTime(*day, *time);
    // 7200 seconds of elapsed time, so the event lasts two real hours even when the clocks change
    // during it.
    event.end = event.start.addSecs(7200);
    return event;
}

// Only the free texts go through icsEscaped; the uid is written as given, so the caller must pass
// one that needs no escaping.
QByteArray icsFile(const DeviceCalendarEvent& event, const QString& uid, const QDateTime& stamp)
{
    QByteArray out;
    for (const QString& line :
         {u"BEGIN:VCALENDAR"_s, u"VERSION:2.0"_s, u"PRODID:-//Orvo//Orvo Desk//EN"_s, u"CALSCALE:GREGORIAN"_s,
          u"METHOD:PUBLISH"_s, u"BEGIN:VEVENT"_s, u"UID:"_s + uid, u"DTSTAMP:"_s + icsUtc(stamp),
          u"DTSTART:"_s + icsUtc(event.start), u"DTEND:"_s + icsUtc(event.end), u"SUMMARY:"_s + icsEscaped(event.title),
          u"DESCRIPTION:"_s + icsEscaped(event.description), u"LOCATION:"_s + icsEscaped(event.location),
          u"END:VEVENT"_s, u"END:VCALENDAR"_s})
        out.append(icsFolded(line));
    return out;
}

}  // namespace VisitEntry

CalendarService& CalendarService::instance()
{
    static CalendarService service;
    return service;
}

// The request is taken by value so that the coroutine owns it and does not depend on the caller's
// object across the suspension.
QCoro::Task<bool> CalendarService::addBookingToCalendar(VisitEntryRequest request)
{
    const std::optional<DeviceCalendarEvent> event = VisitEntry::eventFor(request);
    if (!event) co_return false;
    auto* folders = platform::plugin<platform::StandardFolders>();
    auto* opener = platform::plugin<platform::OpenFile>();
    // An empty temporary path has to be refused, because the folder name would then be resolved
    // against the working directory.
    if (!folders || !opener || folders->temporary().isEmpty()) co_return false;
    // A folder of its own, readable by this user alone (0700), kept for the calendar to read.
    QTemporaryDir folder(QDir(folders->temporary()).filePath(u"orvo-calendar-XXXXXX"_s));
    if (!folder.isValid()) co_return false;
    // Without this the folder and its file would be deleted when the coroutine ends, possibly
    // before the calendar application has read them.
    folder.setAutoRemove(false);
    const QString path = folder.filePath(u"visit.ics"_s);
    QSaveFile file(path);
    // A new UID for each call means that adding the same visit twice gives two separate events to
    // the calendar.
    const QByteArray text = VisitEntry::icsFile(*event, QUuid::createUuid().toString(QUuid::WithoutBraces)
                                                           + u"@orvo-desk"_s,
                                                QDateTime::currentDateTimeUtc());
    // QSaveFile puts the file at its final path only on commit, so a failed or short write never
    // leaves a partial visit.ics there.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) co_return false;
    // This has to follow the commit, since nothing exists at this path before it.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    lastFile_ = path;
    // A returned text means that opening was refused. lastFile_ is already set by then, so it
    // names the file in that case too.
    const std::optional<QString> refusal = co_await opener->open(path);
    co_return !refusal.has_value();
}

}  // namespace orvo
