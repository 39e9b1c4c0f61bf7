#pragma once

#include <QJsonObject>
#include <QLatin1StringView>
#include <QList>
#include <QString>

namespace orvo::agenda_times {

// The time texts of the venue's agenda ("HH:mm"), as the kiosk and the TV wall read them: split at
// every ":", the first part is the hour and the second the minute, each 0 when it is not a whole
// number (a missing minute too). "10:30:00" reads 10:30, "14" reads 14:00.
int minuteOfDay(const QString& time);
// 600 -> "10:00", 1170 -> "19:30".
QString timeText(int minuteOfDay);

// The objects of the agenda reply's list `key` ("engagements", "roomBookings"); empty when the
// reply has none (missing or null). Throws FormatException when it is something else than a list
// or holds something else than objects: an agenda that cannot be read is an error to show, never
// an empty day.
QList<QJsonObject> agendaList(const QJsonObject& reply, QLatin1StringView key);

}  // namespace orvo::agenda_times
