#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace orvo::watch_agenda {

// One entry of the watch's agenda: an engagement or a room booking of a day.
struct WatchItem {
    QString title;                // the engagement's title, the booking's purpose or its room's name
    QString day;                  // "yyyy-MM-dd" as the reply gave it (trimmed)
    QString start;                // "HH:mm" as the reply gave it (trimmed)
    std::optional<QString> end;   // room bookings that have one
    bool isRoom = false;
    std::optional<QString> room;  // the room's readable name, room bookings only
    bool operator==(const WatchItem&) const = default;
};

// A quick booking's window.
struct Window {
    QString start;
    QString end;
    bool operator==(const Window&) const = default;
};

// The agenda reply's items sorted by day, then start (text order). Elements that are not objects,
// or lack a day or a start, are skipped. nullopt when "engagements" or "roomBookings" is present
// but is not a list (an unreadable agenda).
std::optional<QList<WatchItem>> watchItems(const QJsonObject& reply);
// "AGILE_SPACE" -> "Agile Space"; "" -> "".
QString roomName(const QString& code);
// Minutes since midnight of "HH:mm": exactly two whole numbers, no range check; nullopt otherwise,
// and when the minutes do not fit a whole number.
std::optional<int> minutesOf(const QString& time);

QList<WatchItem> itemsOfDay(const QList<WatchItem>& items, const QDateTime& now);
// The place of a time on the day arc, 07:00 (0) to 21:00 (1).
double dayFraction(const QString& time);
// The window a quick booking made now may take: from now up to 30 minutes, cut at the next
// booking's start; none before 08:00, after 20:00 or when shorter than 10 minutes.
std::optional<Window> quickWindow(const QDateTime& now, const std::optional<QString>& nextStart);
int roomsInUseNow(const QList<WatchItem>& items, const QDateTime& now);
// The first item of a later day, or of today starting at or after the current minute.
std::optional<WatchItem> nextItem(const QList<WatchItem>& items, const QDateTime& now);
// Minutes from now to a start of today (negative once started); nullopt for another day.
std::optional<int> minutesUntil(const WatchItem& item, const QDateTime& now);
// "45m", "1h", "1h05"; nullopt for none or a negative count.
std::optional<QString> shortCountdown(std::optional<int> minutes);

// "yyyy-MM-dd" and "HH:mm" of a local moment.
QString dayText(const QDateTime& moment);
QString timeText(const QDateTime& moment);

}  // namespace orvo::watch_agenda
