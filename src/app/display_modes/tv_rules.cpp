/*
 * Decides what a wall display shows from an agenda: which scenes have content, which follows, how
 * long each stays, and what is on at the moment. readAgenda extracts the two lists, weekView sorts
 * them into the week's groups, scenesWithContent turns those groups into a playlist, and nextScene
 * steps through it. The functions keep no state between calls; today's date and the current minute
 * come from the caller, so the same input gives the same screen.
 */
#include "display_modes/tv_rules.h"

#include "core/machine_date.h"
#include "display_modes/agenda_times.h"

#include <QJsonArray>
#include <QSet>
#include <algorithm>

namespace orvo::tv_rules {

using namespace Qt::StringLiterals;

namespace {
bool byStartText(const QJsonObject& a, const QJsonObject& b)
{
    return a.value(u"startTime"_s).toString() < b.value(u"startTime"_s).toString();
}
}  // namespace

QList<Scene> allScenes() { return {Scene::week, Scene::today, Scene::film, Scene::comingUp, Scene::rooms}; }

QString sceneName(Scene scene)
{
    switch (scene) {
    case Scene::week: return u"semana"_s;
    case Scene::today: return u"hoje"_s;
    case Scene::film: return u"filme"_s;
    case Scene::comingUp: return u"proximos"_s;
    case Scene::rooms: return u"salas"_s;
    }
    return {};
}

Agenda readAgenda(const QJsonObject& reply)
{
    return {agenda_times::agendaList(reply, "engagements"_L1), agenda_times::agendaList(reply, "roomBookings"_L1)};
}

// Qt counts Monday as 1 and Sunday as 7, so a Wednesday goes back 2 days and a Sunday 6: weeks run
// Monday to Sunday.
QDate weekStart(const QDate& day) { return day.addDays(1 - day.dayOfWeek()); }
QDate weekEnd(const QDate& day) { return weekStart(day).addDays(6); }

// Accepts a plain date or a date with a time, and returns the day as written, without converting
// it to local time. Text that is neither gives an invalid date, which callers must check.
QDate engagementDay(const QJsonObject& engagement)
{
    const QString text = engagement.value(u"date"_s).toString().trimmed();
    if (const QDate date = QDate::fromString(text, Qt::ISODate); date.isValid()) return date;
    if (const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs); moment.isValid()) return moment.date();
    return {};
}

WeekView weekView(const Agenda& agenda, const QDate& today)
{
    WeekView view;
    const QDate start = weekStart(today);
    const QDate end = weekEnd(today);
    const QString todayText = MachineDate::date(today);
    QSet<QString> titles;
    for (int i = 0; i < 5; ++i) view.days.append(start.addDays(i));
    // One list per weekday, Monday first; the indexing below relies on all five being there.
    view.byDay.resize(5);
    for (const QJsonObject& engagement : agenda.engagements) {
        if (engagement.value(u"date"_s).toString() == todayText) view.todays.append(engagement);
        const QDate day = engagementDay(engagement);
        if (!day.isValid()) continue;
        // Engagements from before this week match neither branch and are left out of the week's
        // groups.
        if (day > end) {
            view.afterWeek.append(engagement);
        } else if (day >= start) {
            view.thisWeek.append(engagement);
            const qint64 index = start.daysTo(day);
            // Saturday and Sunday are 5 and 6: they count in thisWeek but have no column of their
            // own.
            if (index < 5) view.byDay[index].append(engagement);
            const QString title = engagement.value(u"title"_s).toString().trimmed().toLower();
            // Clients are counted by distinct title, so "Board visit" and " board visit " are one,
            // and an untitled engagement adds none.
            if (!title.isEmpty()) titles.insert(title);
        }
    }
    // Engagements with the same start text keep the agenda's order; one without a start sorts
    // first.
    for (QList<QJsonObject>& day : view.byDay) std::stable_sort(day.begin(), day.end(), byStartText);
    for (const QJsonObject& booking : agenda.roomBookings)
        if (booking.value(u"date"_s).toString() == todayText) view.roomsToday.append(booking);
    view.clients = int(titles.size());
    return view;
}

QList<Scene> scenesWithContent(const WeekView& view)
{
    QList<Scene> scenes;
    if (!view.thisWeek.isEmpty()) scenes.append(Scene::week);
    if (!view.todays.isEmpty() || !view.roomsToday.isEmpty()) scenes.append(Scene::today);
    // The film needs no agenda content, so the list is never empty.
    scenes.append(Scene::film);
    if (!view.afterWeek.isEmpty()) scenes.append(Scene::comingUp);
    if (!view.roomsToday.isEmpty()) scenes.append(Scene::rooms);
    return scenes;
}

NextScene nextScene(Scene current, const QList<Scene>& withContent)
{
    // An empty list falls back to the film; with one scene or none the flag is false, as there is
    // no rotation.
    if (withContent.size() <= 1) return {withContent.value(0, Scene::film), false};
    const qsizetype at = withContent.indexOf(current);
    // The current scene may have lost its content since it was shown; the rotation then restarts
    // from the first.
    if (at < 0) return {withContent.first(), true};
    // The remainder wraps the end round to the start: in a list of three, index 2 leads to 3 % 3 =
    // 0.
    return {withContent.at((at + 1) % withContent.size()), true};
}

int sceneDurationMs(Scene scene) { return scene == Scene::film ? kFilmSceneMs : kSceneMs; }

int visitMinutes(const QString& duration)
{
    // The order carries the meaning: a name's place plus one is its number of hours, so
    // THREE_HOURS at index 2 gives 180 minutes.
    static const QStringList names{u"ONE_HOUR"_s,  u"TWO_HOURS"_s, u"THREE_HOURS"_s, u"FOUR_HOURS"_s,
                                   u"FIVE_HOURS"_s, u"SIX_HOURS"_s, u"SEVEN_HOURS"_s, u"EIGHT_HOURS"_s};
    const qsizetype index = names.indexOf(duration);
    // A missing or unknown duration counts as three hours.
    return index < 0 ? 180 : int(index + 1) * 60;
}

bool isOnNow(const QJsonObject& engagement, const QString& today, int now)
{
    if (engagement.value(u"date"_s).toString() != today) return false;
    const QString start = engagement.value(u"startTime"_s).toString();
    // A start without a colon, an empty one included, is never on.
    if (start.split(QLatin1Char(':')).size() < 2) return false;
    const int from = agenda_times::minuteOfDay(start);
    // The end is excluded: 14:00 for TWO_HOURS is on from minute 840 to 959. A visit running past
    // midnight stops counting there, because the date no longer matches.
    return from <= now && now < from + visitMinutes(engagement.value(u"duration"_s).toString());
}

bool coversNow(const QJsonObject& roomBooking, int now)
{
    // Missing hours default to 00:00 at both ends, an empty span that covers no minute.
    const int from = agenda_times::minuteOfDay(roomBooking.value(u"startTime"_s).toString(u"00:00"_s));
    const int to = agenda_times::minuteOfDay(roomBooking.value(u"endTime"_s).toString(u"00:00"_s));
    return from <= now && now < to;
}

// Negative for a day already past.
int daysAway(const QDate& day, const QDate& today) { return int(today.daysTo(day)); }

int progressThousandths(qint64 positionMs, qint64 durationMs)
{
    // A duration not yet known, 0 or less, gives no progress instead of a division by zero; 1500
    // of 4000 ms gives 0.375, so 375.
    const double fraction = durationMs > 0 ? std::clamp(double(positionMs) / double(durationMs), 0.0, 1.0) : 0.0;
    return std::clamp(int(std::lround(fraction * 1000)), 0, 1000);
}

}  // namespace orvo::tv_rules
