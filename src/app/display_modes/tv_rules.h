#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace orvo::tv_rules {

// Timers of the wall: data, clock, a scene, the film scene.
inline constexpr int kDataMs = 60'000;
inline constexpr int kClockMs = 10'000;
inline constexpr int kSceneMs = 12'000;
inline constexpr int kFilmSceneMs = 30'000;

// The wall's scenes, in the order they follow each other.
enum class Scene { week, today, film, comingUp, rooms };
QList<Scene> allScenes();
QString sceneName(Scene scene);

// The agenda as the wall holds it: the reply's two lists. readAgenda throws FormatException when one
// cannot be read (see agenda_times::agendaList).
struct Agenda {
    QList<QJsonObject> engagements;
    QList<QJsonObject> roomBookings;
};
Agenda readAgenda(const QJsonObject& reply);

// Monday and Sunday of the week of `day`, counted in calendar days (a change of summer time inside
// the week moves neither).
QDate weekStart(const QDate& day);
QDate weekEnd(const QDate& day);
// An engagement's day: its "date" read as an ISO 8601 date or date and time; invalid when it does not read.
QDate engagementDay(const QJsonObject& engagement);

// What the wall derives from the agenda for the day `today`.
struct WeekView {
    QList<QJsonObject> thisWeek;       // Monday to Sunday, reply order
    QList<QJsonObject> afterWeek;      // after Sunday, reply order
    QList<QJsonObject> todays;         // engagements whose "date" is today
    QList<QJsonObject> roomsToday;     // room bookings whose "date" is today
    QList<QDate> days;                 // Monday to Friday
    QList<QList<QJsonObject>> byDay;   // each weekday's engagements, sorted by "startTime" text
    int clients = 0;                   // distinct trimmed lower-cased titles this week
};
WeekView weekView(const Agenda& agenda, const QDate& today);

// The scenes that have something to show, in scene order (the film always does).
QList<Scene> scenesWithContent(const WeekView& view);
// The scene after `current` among those with content: the first after the last, the first when
// `current` has none. Whether the change counts (false when the film is the only scene).
struct NextScene {
    Scene scene;
    bool counted;
};
NextScene nextScene(Scene current, const QList<Scene>& withContent);
int sceneDurationMs(Scene scene);

// The length of a visit in minutes by its "duration" (ONE_HOUR 60 ... EIGHT_HOURS 480, else 180).
int visitMinutes(const QString& duration);
// Whether an engagement of today runs at the minute `now` (a start without a colon never does).
bool isOnNow(const QJsonObject& engagement, const QString& today, int now);
// Whether a room booking runs at the minute `now` (start <= now < end; a missing time reads 00:00).
bool coversNow(const QJsonObject& roomBooking, int now);
// Calendar days from `today` to `day` (negative before it).
int daysAway(const QDate& day, const QDate& today);
// The share of a film played, in thousandths (0 while its length is unknown).
int progressThousandths(qint64 positionMs, qint64 durationMs);

}  // namespace orvo::tv_rules
