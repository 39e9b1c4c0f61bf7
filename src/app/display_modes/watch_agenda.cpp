/*
 * Turns the backend's agenda reply into one sorted list and answers questions about it for a given
 * moment. watchItems builds the list; itemsOfDay, roomsInUseNow and nextItem read it, and nextItem
 * depends on its order. Days and times stay text and are compared as text, which follows time
 * order as long as they are zero-padded; minutesOf turns a time into a number where arithmetic is
 * needed. The functions keep no state and take the current moment as an argument, so one moment
 * can serve several calls.
 */
#include "display_modes/watch_agenda.h"

#include "core/l10n/local_format.h"

#include <QJsonArray>
#include <algorithm>

#include <limits>

namespace orvo::watch_agenda {

using namespace Qt::StringLiterals;

namespace {
// A missing key, a value that is not text and a blank text all come back empty, so callers need a
// single isEmpty check.
QString textOf(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString().trimmed() : QString();
}
int minuteOfNow(const QDateTime& now) { return now.time().hour() * 60 + now.time().minute(); }
QString twoDigits(int value) { return u"%1"_s.arg(value, 2, 10, QLatin1Char('0')); }
QString clockText(int minutes) { return twoDigits(minutes / 60) + u':' + twoDigits(minutes % 60); }
}  // namespace

QString dayText(const QDateTime& moment)
{
    const QDate d = moment.date();
    return u"%1-%2-%3"_s.arg(d.year(), 4, 10, QLatin1Char('0')).arg(twoDigits(d.month()), twoDigits(d.day()));
}

QString timeText(const QDateTime& moment) { return twoDigits(moment.time().hour()) + u':' + twoDigits(moment.time().minute()); }

std::optional<QList<WatchItem>> watchItems(const QJsonObject& reply)
{
    const QJsonValue engagements = reply.value(u"engagements"_s);
    const QJsonValue rooms = reply.value(u"roomBookings"_s);
    // A missing or null list counts as an empty one, since toArray then gives no elements. Any
    // other type makes the whole reply unreadable, which callers can tell from an agenda without
    // entries.
    const auto readable = [](const QJsonValue& v) { return v.isUndefined() || v.isNull() || v.isArray(); };
    if (!readable(engagements) || !readable(rooms)) return std::nullopt;
    QList<WatchItem> items;
    for (const QJsonValue& value : engagements.toArray()) {
        if (!value.isObject()) continue;
        const QJsonObject e = value.toObject();
        const QString day = textOf(e, u"date"_s);
        const QString start = textOf(e, u"startTime"_s);
        if (day.isEmpty() || start.isEmpty()) continue;
        const QString title = textOf(e, u"title"_s);
        // Engagements carry no end and no room, so roomsInUseNow passes over them.
        items.append({title.isEmpty() ? u"Orvo Visit"_s : title, day, start, std::nullopt, false, std::nullopt});
    }
    for (const QJsonValue& value : rooms.toArray()) {
        if (!value.isObject()) continue;
        const QJsonObject r = value.toObject();
        const QString day = textOf(r, u"date"_s);
        const QString start = textOf(r, u"startTime"_s);
        if (day.isEmpty() || start.isEmpty()) continue;
        const QString purpose = textOf(r, u"purpose"_s);
        const QString name = roomName(textOf(r, u"room"_s));
        const QString end = textOf(r, u"endTime"_s);
        // A booking without a purpose is titled with its room's name. A missing end or room
        // becomes nullopt rather than an empty text; without an end the booking is never counted
        // as in use.
        items.append({purpose.isEmpty() ? name : purpose, day, start,
                      end.isEmpty() ? std::nullopt : std::optional<QString>(end), true,
                      name.isEmpty() ? std::nullopt : std::optional<QString>(name)});
    }
    // Stable, so entries with the same day and start keep the order they were added in:
    // engagements before room bookings, each in the reply's order.
    std::stable_sort(items.begin(), items.end(), [](const WatchItem& a, const WatchItem& b) {
        return a.day != b.day ? a.day < b.day : a.start < b.start;
    });
    return items;
}

QString roomName(const QString& code)
{
    QStringList words;
    // Empty parts are skipped, so doubled or outer underscores leave no extra spaces:
    // "_QUIET__ROOM" gives "Quiet Room".
    for (const QString& part : code.split(u'_', Qt::SkipEmptyParts))
        words.append(part.left(1).toUpper() + part.mid(1).toLower());
    return words.join(u' ');
}

std::optional<int> minutesOf(const QString& time)
{
    const QStringList parts = time.split(u':');
    // A time with seconds, such as "10:30:00", has three parts and is refused. "9:05" passes and
    // gives 545, and "25:10" gives 1510.
    if (parts.size() != 2) return std::nullopt;
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts.at(0).toInt(&hourOk);
    const int minute = parts.at(1).toInt(&minuteOk);
    if (!hourOk || !minuteOk) return std::nullopt;
    // No range check, but a time whose minutes a whole number cannot hold is unreadable.
    const qint64 minutes = qint64(hour) * 60 + minute;
    if (minutes < std::numeric_limits<int>::min() || minutes > std::numeric_limits<int>::max()) return std::nullopt;
    return int(minutes);
}

QList<WatchItem> itemsOfDay(const QList<WatchItem>& items, const QDateTime& now)
{
    const QString today = dayText(now);
    QList<WatchItem> day;
    std::copy_if(items.begin(), items.end(), std::back_inserter(day), [&](const WatchItem& i) { return i.day == today; });
    return day;
}

double dayFraction(const QString& time)
{
    const std::optional<int> m = minutesOf(time);
    if (!m) return 0;
    // 420 is 07:00 in minutes and 840 the 14 hours up to 21:00, so "14:00" gives (840 - 420) / 840
    // = 0.5. Earlier and later times are held at the ends; an unreadable time gives 0.
    return std::clamp((*m - 420) / 840.0, 0.0, 1.0);
}

std::optional<Window> quickWindow(const QDateTime& now, const std::optional<QString>& nextStart)
{
    const int m = minuteOfNow(now);
    // Both ends are included: at 20:00 (1200) a window up to 20:30 is still offered.
    if (m < 480 || m > 1200) return std::nullopt;
    int end = m + 30;
    if (nextStart) {
        // An unreadable next start is ignored and leaves the full 30 minutes. At 10:05 (605) a
        // next start of 10:20 cuts the end from 635 to 620.
        if (const std::optional<int> next = minutesOf(*nextStart); next && *next < end) end = *next;
    }
    // At 10:05 a next start of 10:12 leaves 7 minutes, so there is no window. A next start already
    // past makes the difference negative and ends here too.
    if (end - m < 10) return std::nullopt;
    return Window{clockText(m), clockText(end)};
}

int roomsInUseNow(const QList<WatchItem>& items, const QDateTime& now)
{
    const QString today = dayText(now);
    const int m = minuteOfNow(now);
    return int(std::count_if(items.begin(), items.end(), [&](const WatchItem& i) {
        if (!i.isRoom || i.day != today || !i.end) return false;
        const std::optional<int> start = minutesOf(i.start);
        const std::optional<int> end = minutesOf(*i.end);
        // The end is exclusive: a booking from 09:00 to 10:00 counts at 09:59 but not at 10:00, so
        // back-to-back bookings do not overlap.
        return start && end && *start <= m && m < *end;
    }));
}

std::optional<WatchItem> nextItem(const QList<WatchItem>& items, const QDateTime& now)
{
    const QString today = dayText(now);
    const QString time = timeText(now);
    // The first match is the earliest only because watchItems sorted the list; pass the items in
    // that order.
    for (const WatchItem& item : items) {
        if (item.day > today || (item.day == today && item.start >= time)) return item;
    }
    return std::nullopt;
}

std::optional<int> minutesUntil(const WatchItem& item, const QDateTime& now)
{
    if (item.day != dayText(now)) return std::nullopt;
    const std::optional<int> start = minutesOf(item.start);
    if (!start) return std::nullopt;
    // Seconds are dropped from now, so a 14:30 start seen at 14:10:50 is 20 minutes away.
    return *start - minuteOfNow(now);
}

std::optional<QString> shortCountdown(std::optional<int> minutes)
{
    if (!minutes || *minutes < 0) return std::nullopt;
    if (*minutes < 60) return LocalFormat::latin(*minutes) + u'm';
    const int h = *minutes / 60;
    const int r = *minutes % 60;
    // The minutes are padded after the hour: 65 splits into 1 and 5 and reads "1h05", while 120
    // leaves no rest and reads "2h". A count of 0 took the branch above and reads "0m".
    return r == 0 ? LocalFormat::latin(h) + u'h' : LocalFormat::latin(h) + u'h' + twoDigits(r);
}

}  // namespace orvo::watch_agenda
