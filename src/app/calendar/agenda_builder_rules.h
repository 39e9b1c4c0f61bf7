#pragma once

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

namespace orvo {

// The agenda builder's reading of the backend's agenda of an engagement: its blocks as sent, the
// summary, and the few rules the builder applies itself (wording of problems and durations, the
// days in the order of their first block, a block dialog's starting values, the publishing result).
namespace agenda_builder {

struct Summary {
    int withoutRoom = 0;  // "semSala"
    int minutes = 0;  // "minutos"
    bool canPublish = false;  // "podePublicar" exactly true
    QStringList conflicts;  // each "conflitos" entry's "mensagem"
};

struct Agenda {
    QList<QJsonObject> blocks;
    Summary summary;
};

// Reads the agenda object of a load or of any change: a missing or null "blocks" or "summary"
// counts as empty; non-object entries are left out.
Agenda read(const QJsonObject& reply);

// The venue's four rooms a block may take, by their wire names, in the order the dialog offers them
// (AGILE_SPACE, BRIEFING_ROOM, CONFERENCE_ROOM, THINKING_SPACE), with their label keys and icons:
// the rooms' one table, bookings/room_types.h.
struct AgendaRoom {
    QString name;
    QString label;  // English text key
    QString icon;  // icon glyph name
};
const QList<AgendaRoom>& rooms();
// The room a block names; none for null or a name outside the four rooms.
std::optional<AgendaRoom> roomOf(const QJsonObject& block);
// The block's id as its address names it: a text as sent, a number with all its digits.
QString blockIdOf(const QJsonObject& block);
// The problem codes of a block ("problems"[i]["codigo"]).
QStringList problemsOf(const QJsonObject& block);
// The English text key of a problem code; an unknown code is itself.
QString problemText(const QString& code);
// The duration of a number of minutes, translated: "%s min", "%sh" or "%sh %s".
QString durationText(int minutes);

// The days of the blocks in the order of their first block, each with its blocks' indices.
struct DayGroup {
    QString date;  // the block's "date" as sent
    QList<int> blocks;
};
QList<DayGroup> groupByDay(const QList<QJsonObject>& blocks);

// What the block dialog starts from: the existing block's values, or the defaults of a new one
// (09:00 to 10:00, the first block's day, else today).
struct BlockDraft {
    QString title;
    QDate day;
    QTime start;
    QTime end;
    std::optional<QString> room;  // a room's wire name
};
BlockDraft draftFor(const std::optional<QJsonObject>& existing, const QList<QJsonObject>& blocks, const QDate& today);
// An "HH:mm" text as the time picker opens it: the hour (9 when unreadable), the minute (0 when
// missing or unreadable).
QTime pickerTime(const QString& text);
// The dialog's range of days around `day`: from 1 January of the year before to 1 January two years on.
std::pair<QDate, QDate> dayRange(const QDate& day);

// The toast after publishing, when the reply carries a number "published": success with the count,
// or a warning with the count and the rooms that were taken.
struct PublishOutcome {
    bool success = true;
    QString text;  // translated
};
std::optional<PublishOutcome> publishOutcome(const QJsonObject& reply);

}  // namespace agenda_builder
}  // namespace orvo
