/*
 * Reads the loosely typed JSON of visitor and event records into texts, dates, links and badge
 * data, without touching widgets or the network. badgeOf() throws when a record cannot make a
 * badge, while the other readers answer a missing or wrongly typed field with an empty, invalid or
 * default value. The calendar links take the date text as it stands, so an event record should
 * pass isShowableEvent() before they are built.
 */
#include "invites/public_pages.h"

#include "booking_outputs/calendar_links.h"
#include "core/api_errors.h"
#include "core/l10n/local_format.h"
#include "core/machine_date.h"
#include "orvo/build_settings.h"

#include <QFileInfo>
#include <QJsonArray>

#include <algorithm>

namespace orvo::public_pages {

using namespace Qt::StringLiterals;

namespace {

// An empty string counts as present, while null, a number or a missing key gives nullopt.
std::optional<QString> textOf(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    if (v.isString()) return v.toString();
    return std::nullopt;
}

// The fallback replaces a missing or non-text value, not an empty text: "" stays "".
QString textOr(const QJsonObject& o, const QString& key, const QString& fallback = {})
{
    return textOf(o, key).value_or(fallback);
}

}  // namespace

// Compared as a JSON value, so the text "true" or the number 1 does not count as consent.
bool imageRightsAccepted(const QJsonObject& record) { return record.value(u"imageRightsAccepted"_s) == QJsonValue(true); }

QDate visitDate(const QJsonObject& record)
{
    // No checks are needed on the way: Qt turns a missing or wrongly typed step into an empty
    // object or string, which is no day.
    return MachineDate::parseDate(record.value(u"booking"_s).toObject().value(u"date"_s).toString());
}

BadgeData badgeOf(const QJsonObject& record)
{
    const QJsonValue bookingValue = record.value(u"booking"_s);
    if (!bookingValue.isObject()) throw FormatException(u"booking is not an object"_s);
    const QJsonObject booking = bookingValue.toObject();
    BadgeData b;
    b.date = MachineDate::parseDate(textOr(booking, u"date"_s));
    if (!b.date.isValid()) throw FormatException(u"booking.date is not a day"_s);
    b.name = textOr(record, u"name"_s);
    b.position = textOf(record, u"position"_s);
    // The role steps in when the position is missing or not a text. An empty position is kept.
    if (!b.position) b.position = textOf(record, u"role"_s);
    b.attendeeId = textOf(record, u"id"_s);
    b.shortCode = textOf(record, u"shortCode"_s);
    b.company = textOr(booking, u"companyName"_s);
    b.startTime = textOr(booking, u"startTime"_s, u"09:00"_s);
    b.duration = textOr(booking, u"duration"_s, u"THREE_HOURS"_s);
    b.bookingId = textOr(booking, u"id"_s);
    return b;
}

QString firstWord(const QString& name)
{
    // "Ana Maria Ruiz" gives "Ana", and a name without a blank comes back whole.
    const qsizetype blank = name.indexOf(u' ');
    return blank < 0 ? name : name.left(blank);
}

bool linkIsDead(const std::exception& failure)
{
    // The status alone decides here: 404 and 410 mean a dead link, while a 500 leaves it alive.
    if (auto* refused = dynamic_cast<const ApiException*>(&failure)) return refused->status() == 404 || refused->status() == 410;
    // A code that no address can carry (empty, "." or "..") fails before anything is sent.
    auto* own = dynamic_cast<const AppError*>(&failure);
    // The prefix is the one pathOf() in public_client puts on its error for an empty code, so the
    // two texts must change together.
    return own && own->text().startsWith(u"ArgumentException"_s);
}

QString downloadName(const std::optional<QString>& name)
{
    // "Ana Ruiz" becomes "orvo-badge-ana-ruiz.pdf". With "A/B" the text is "orvo-badge-a/b.pdf",
    // of which the last part, "b.pdf", is kept.
    QString stem = name.value_or(u"badge"_s);
    stem.replace(u' ', u'-');
    const QString file = u"orvo-badge-"_s + stem.toLower() + u".pdf"_s;
    // Only the last part of a path: a name holding "/" or "\\" cannot lead anywhere else.
    QString base = QFileInfo(QString(file).replace(u'\\', u'/')).fileName();
    if (base.isEmpty() || base == u"."_s || base == u".."_s) base = u"orvo-badge.pdf"_s;
    return base;
}

QString placeText() { return u"Orvo — "_s + QString::fromUtf8(build::kVenueCity); }

bool isShowableEvent(const QJsonObject& event)
{
    return !textOr(event, u"title"_s).trimmed().isEmpty() && MachineDate::parseDate(textOr(event, u"date"_s)).isValid();
}

QString dayText(const QJsonObject& event, const QLocale& locale)
{
    const QDate day = MachineDate::parseDate(textOr(event, u"date"_s));
    if (!day.isValid()) return QString();
    const QDate last = MachineDate::parseDate(textOr(event, u"endDate"_s));
    // The year is written once, after the last day: 2025-03-12 to 2025-03-14 reads "Wed, Mar 12 –
    // Fri, Mar 14, 2025" in English. A missing or equal end date falls through to the long form
    // for one day.
    if (last.isValid() && last != day)
        return LocalFormat::date(day, u"ddd, MMM d"_s, locale) + u" – "_s + LocalFormat::date(last, u"ddd, MMM d, yyyy"_s, locale);
    return LocalFormat::date(day, u"dddd, MMMM d, yyyy"_s, locale);
}

QString hoursText(const QJsonObject& event)
{
    // As stored, in the digits of the language, as the day above them.
    const QString start = LocalFormat::digits(textOr(event, u"startTime"_s));
    const QString end = LocalFormat::digits(textOr(event, u"endTime"_s));
    // An end time without a start is not shown.
    if (start.isEmpty()) return QString();
    if (end.isEmpty()) return start;
    return start + u" – "_s + end;
}

QList<ProgrammeDay> programmeOf(const QJsonObject& event)
{
    QList<ProgrammeDay> days;
    for (const QJsonValue v : event.value(u"agenda"_s).toArray()) {
        if (!v.isObject()) continue;
        const QJsonObject o = v.toObject();
        const QString date = textOr(o, u"date"_s);
        ProgrammeEntry entry{textOr(o, u"startTime"_s), textOr(o, u"endTime"_s), textOr(o, u"title"_s), textOf(o, u"ownerArea"_s)};
        // A search through the list, not a map, keeps the days in the order they first occur:
        // entries dated A, B, A give group A with two entries, then B with one.
        auto it = std::find_if(days.begin(), days.end(), [&](const ProgrammeDay& d) { return d.date == date; });
        if (it == days.end()) {
            days.append(ProgrammeDay{date, {}});
            // append() can move the list's storage, so the iterator is taken afresh.
            it = days.end() - 1;
        }
        it->entries.append(std::move(entry));
    }
    return days;
}

QString dayHeading(const QString& date, const QLocale& locale)
{
    const QDate day = MachineDate::parseDate(date);
    return day.isValid() ? LocalFormat::date(day, u"dddd, MMM d"_s, locale) : date;
}

QString ownerAreaLabelKey(const std::optional<QString>& area)
{
    // An empty optional equals none of these texts and ends at the empty key below.
    if (area == u"MARKETING"_s) return u"Marketing"_s;
    if (area == u"BUSINESS"_s) return u"Business"_s;
    if (area == u"TECH_DESIGN"_s) return u"Tech & Design"_s;
    return QString();
}

std::optional<QString> calendarStamp(const QString& date, const QString& time)
{
    if (!time.contains(u':')) return std::nullopt;
    // remove() edits in place, hence the copies. The time is expected as hours and minutes,
    // because the seconds are added here.
    return QString(date).remove(u'-') + u"T"_s + QString(time).remove(u':') + u"00"_s;
}

std::optional<QUrl> googleLink(const QJsonObject& event)
{
    const QString date = textOr(event, u"date"_s);
    const QString start = textOr(event, u"startTime"_s);
    const auto from = calendarStamp(date, start);
    // A missing end falls back to the start: 2025-03-12 at 09:30 with no end gives
    // "20250312T093000/20250312T093000".
    const auto to = calendarStamp(textOr(event, u"endDate"_s, date), textOr(event, u"endTime"_s, start));
    if (!from || !to) return std::nullopt;
    return CalendarLinks::webCalendarLink(u"calendar.google.com"_s, u"/calendar/render"_s,
                                          {{u"action"_s, u"TEMPLATE"_s},
                                           {u"text"_s, textOr(event, u"title"_s)},
                                           {u"dates"_s, *from + u"/"_s + *to},
                                           {u"details"_s, placeText()}});
}

std::optional<QUrl> outlookLink(const QJsonObject& event)
{
    const QString date = textOr(event, u"date"_s);
    const QString start = textOr(event, u"startTime"_s);
    if (!start.contains(u':')) return std::nullopt;
    // Unlike the Google link, this one keeps the dashes and colons: 2025-03-12 and 09:30 give
    // "2025-03-12T09:30:00".
    return CalendarLinks::webCalendarLink(
        u"outlook.live.com"_s, u"/calendar/0/action/compose"_s,
        {{u"subject"_s, textOr(event, u"title"_s)},
         {u"startdt"_s, date + u"T"_s + start + u":00"_s},
         {u"enddt"_s, textOr(event, u"endDate"_s, date) + u"T"_s + textOr(event, u"endTime"_s, start) + u":00"_s},
         {u"body"_s, placeText()}});
}

}  // namespace orvo::public_pages
