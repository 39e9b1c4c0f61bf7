/*
 * Turns a booking's stored values into the words, times and lengths its details show, and into the
 * text and link used for sharing. Clock texts go through one tolerant parser that reports the hour
 * and the minute separately, so each caller picks its own fallback: a default hour, the booked
 * duration or a dash. Dates and digits are left to LocalFormat and wording to the translation
 * calls. The functions depend only on their arguments and the chosen language.
 */
#include "bookings/booking_details_format.h"

#include "bookings/occupied_days.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"

#include <QLocale>
#include <QRegularExpression>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// The hour and the minute of "HH:mm" when each reads as a whole number within the day (hour
// 0..24, minute 0..59; a missing minute counts 0); none for each part that does not.
struct TimeParts {
    std::optional<int> hour;
    std::optional<int> minute;
};
TimeParts partsOf(const QString& time)
{
    // Parts after the second are ignored. "9" gives hour 9 and minute 0, "9:75" gives hour 9 and
    // no minute, and an empty text gives no hour.
    const QStringList parts = time.split(u':');
    const auto within = [](const QString& text, int max) -> std::optional<int> {
        bool ok = false;
        const int n = text.trimmed().toInt(&ok);
        return ok && n >= 0 && n <= max ? std::optional<int>(n) : std::nullopt;
    };
    return {within(parts.value(0), 24), parts.size() > 1 ? within(parts.at(1), 59) : std::optional<int>(0)};
}

// Minutes after midnight of "HH:mm", at most 24:00; none when a part does not read.
std::optional<int> minutesOf(const QString& time)
{
    const TimeParts parts = partsOf(time);
    if (!parts.hour || !parts.minute) return std::nullopt;
    // Hour 24 is accepted so that a booking can end at midnight; the cap turns "24:30" into 1440
    // as well.
    return std::min(*parts.hour * 60 + *parts.minute, 24 * 60);
}

QString twoDigits(int n) { return u"%1"_s.arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

QString BookingDetailsFormat::formatEnum(const QString& name)
{
    QStringList words = name.toLower().replace(u'_', u' ').split(u' ', Qt::SkipEmptyParts);
    // Skipping empty parts in the split guarantees that each word has a first character to raise,
    // even for a name with doubled underscores.
    for (QString& word : words) word[0] = word[0].toUpper();
    return words.join(u' ');
}

QString BookingDetailsFormat::addHours(const QString& start, int hours)
{
    const TimeParts parts = partsOf(start);
    const int hour = parts.hour.value_or(9);
    const int minute = parts.minute.value_or(0);
    // On a 24-hour clock whatever `hours` adds or takes away.
    const int clockHour = ((hour + hours % 24) % 24 + 24) % 24;
    return twoDigits(clockHour) + u':' + twoDigits(minute);
}

int BookingDetailsFormat::durationHours(const std::optional<QString>& durationName)
{
    if (!durationName) return 2;
    const auto duration = enumFromName<VisitDuration>(*durationName);
    return duration ? hoursOf(*duration) : 2;
}

QString BookingDetailsFormat::scheduleText(const Booking& booking)
{
    const QString start = booking.startTime;
    const QString end = booking.endTime.value_or(addHours(start, durationHours(enumName(booking.duration))));
    // Compares the texts exactly, so "8:00" is not recognised. An end worked out from the duration
    // counts the same as a stored one.
    if (start == u"08:00"_s && end == u"19:00"_s) return tr(u"All day"_s);
    return LocalFormat::digits(start + u" – "_s + end);
}

QString BookingDetailsFormat::whenText(const Booking& booking)
{
    return formatDate(booking.date, u"MMM d"_s) + u" • "_s + LocalFormat::time(booking.startTime);
}

std::optional<QString> BookingDetailsFormat::reviewReasonText(const Booking& booking)
{
    return reviewReasonText(booking.status, booking.reviewReason);
}

std::optional<QString> BookingDetailsFormat::reviewReasonText(BookingStatus status, const std::optional<QString>& reviewReason)
{
    // A code outside the list below yields nothing rather than the raw code, so callers can leave
    // the line out.
    if (!isOpen(status) || !reviewReason) return std::nullopt;
    const QString& code = *reviewReason;
    if (code == u"NEW"_s) return tr(u"New request"_s);
    if (code == u"DATA_EDITED"_s || code == u"EDIT_RESPONSE"_s) return tr(u"Information was edited"_s);
    if (code == u"DATE_CHANGED"_s) return tr(u"The date changed"_s);
    if (code == u"RESCHEDULED"_s) return tr(u"Rescheduled"_s);
    return std::nullopt;
}

int BookingDetailsFormat::bookingMinutes(const Booking& booking)
{
    if (booking.endTime) {
        const auto start = minutesOf(booking.startTime);
        const auto end = minutesOf(*booking.endTime);
        // An end at or before the start, such as 22:00 to 01:00, is not taken as running past
        // midnight; the duration decides instead.
        if (start && end && *end > *start) return *end - *start;
    }
    return durationHours(enumName(booking.duration)) * 60;
}

bool BookingDetailsFormat::takesWholeDays(const Booking& booking)
{
    return occupiesWholeDay(booking.engagementTypeName(), booking.kind);
}

QString BookingDetailsFormat::initials(const QString& name)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    const QStringList parts = name.trimmed().split(blanks, Qt::SkipEmptyParts);
    if (parts.isEmpty()) return u"?"_s;
    QString out = parts.first().left(1);
    // Middle names are skipped: "Ana Maria Cruz" gives "AC", while a single word gives one letter.
    if (parts.size() > 1) out += parts.last().left(1);
    return out.toUpper();
}

QString BookingDetailsFormat::formatDate(const QDateTime& when, const QString& pattern)
{
    return LocalFormat::date(when, pattern);
}

QString BookingDetailsFormat::shareLink(const Booking& booking, const QString& origin)
{
    // The origin is joined as it is, so it must come without a trailing slash.
    return origin + u"/#/app/booking/"_s + booking.id;
}

QString BookingDetailsFormat::shareText(const Booking& booking, const QString& origin)
{
    const std::optional<int> startMinute = minutesOf(booking.startTime);
    // Counts the listed attendees, not the expected number, and gives 0 when there is no list.
    const int attendees = booking.attendees ? int(booking.attendees->size()) : 0;
    QString status = enumName(booking.status);
    status.replace(u'_', u' ');
    QString text;
    text += u"📅 Orvo Desk - Booking Details\n\n"_s;
    text += (booking.engagementType ? enumName(*booking.engagementType) : tr(u"Visit"_s)) + u"\n"_s;
    text += booking.companyName + u"\n\n"_s;
    text += u"📍 Date: "_s + formatDate(booking.date, u"dddd, MMMM d, yyyy"_s) + u"\n"_s;
    // Rebuilt from minutes, so "9:5" is shared as "09:05"; a start that does not read becomes a
    // dash.
    text += u"🕐 Time: "_s + (startMinute ? twoDigits(*startMinute / 60) + u':' + twoDigits(*startMinute % 60) : u"—"_s) + u"\n"_s;
    text += u"⏱️ Duration: "_s + QString::number(hoursOf(booking.duration)) + u" hour(s)\n"_s;
    text += u"👥 Attendees: "_s + QString::number(attendees) + u"\n\n"_s;
    text += u"Status: "_s + status + u"\n\n"_s;
    text += u"View full details: "_s + shareLink(booking, origin) + u"\n\n"_s;
    text += u"---\nOrvo Desk\nEnterprise Office Visit Management\n"_s;
    return text;
}

QString BookingDetailsFormat::shareSubject(const Booking& booking)
{
    return trArgs(u"Booking: %s - %s"_s, {booking.companyName, formatDate(booking.date, u"dddd, MMMM d, yyyy"_s)});
}

}  // namespace orvo
