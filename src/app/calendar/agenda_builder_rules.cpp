/*
 * Translates the backend's agenda JSON into values the builder can show, and supplies a block
 * dialog's starting values. The functions keep no state between calls apart from the room table,
 * which is built once. Blocks stay as raw JSON objects, and the helpers pick out single fields
 * when asked. Absent or wrongly typed fields mostly fall back to defaults instead of raising
 * errors, so callers get a usable value from a partial reply.
 */
#include "calendar/agenda_builder_rules.h"

#include "bookings/room_types.h"
#include "calendar/availability_rules.h"
#include "core/json_fields.h"
#include "core/l10n/l10n.h"
#include "core/machine_date.h"
#include "core/wire_enum.h"

namespace orvo::agenda_builder {

using namespace Qt::StringLiterals;

Agenda read(const QJsonObject& reply)
{
    Agenda a;
    for (const QJsonValue& v : reply.value(u"blocks"_s).toArray())
        if (v.isObject())
            a.blocks.append(v.toObject());
    const QJsonObject s = reply.value(u"summary"_s).toObject();
    // A number sent as text, such as "3", is not converted and counts as 0.
    a.summary.withoutRoom = s.value(u"semSala"_s).toInt(0);
    a.summary.minutes = s.value(u"minutos"_s).toInt(0);
    // Only a JSON true counts; 1 or "true" leaves publishing off.
    a.summary.canPublish = s.value(u"podePublicar"_s).isBool() && s.value(u"podePublicar"_s).toBool();
    // An entry without a message adds an empty text, so the list keeps one item per conflict.
    for (const QJsonValue& c : s.value(u"conflitos"_s).toArray())
        a.summary.conflicts.append(c.toObject().value(u"mensagem"_s).toString());
    return a;
}

const QList<AgendaRoom>& rooms()
{
    // Built on first use and kept for the life of the program, so references to the list stay
    // valid.
    static const QList<AgendaRoom> all = [] {
        QList<AgendaRoom> out;
        for (const RoomType room : room_types::all())
            out.append({enumName(room), room_types::labelKey(room), room_types::icon(room)});
        return out;
    }();
    return all;
}

// The match is exact and case-sensitive against the wire names in rooms().
std::optional<AgendaRoom> roomOf(const QJsonObject& block)
{
    const QJsonValue room = block.value(u"room"_s);
    if (!room.isString())
        return std::nullopt;
    for (const AgendaRoom& r : rooms())
        if (r.name == room.toString())
            return r;
    return std::nullopt;
}

QString blockIdOf(const QJsonObject& block) { return json::idText(block.value(u"id"_s)); }

QStringList problemsOf(const QJsonObject& block)
{
    QStringList codes;
    for (const QJsonValue& p : block.value(u"problems"_s).toArray())
        codes.append(p.toObject().value(u"codigo"_s).toString());
    return codes;
}

QString problemText(const QString& code)
{
    if (code == u"HORA_INVALIDA"_s)
        return u"Invalid time."_s;
    if (code == u"FIM_ANTES_DO_INICIO"_s)
        return u"The block ends before it starts."_s;
    if (code == u"FORA_DO_EXPEDIENTE"_s)
        return u"Outside opening hours (08:00–19:00)."_s;
    if (code == u"SEM_TITULO"_s)
        return u"Every block needs a name."_s;
    if (code == u"MUITO_CURTO"_s)
        return u"A block needs at least 15 minutes."_s;
    // A code with no wording here is passed through, so the problem still shows.
    return code;
}

// 45 gives "45 min", 120 gives "2h" and 90 gives "1h 30"; zero takes the first form, "0 min".
QString durationText(int minutes)
{
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    if (hours == 0)
        return trArgs(u"%s min"_s, {rest});
    if (rest == 0)
        return trArgs(u"%sh"_s, {hours});
    return trArgs(u"%sh %s"_s, {hours, rest});
}

// Dates A, B, A give A with indices 0 and 2, then B with 1. The indices point into the list passed
// in and hold only while its order is unchanged. Blocks without a date share one group with an
// empty date.
QList<DayGroup> groupByDay(const QList<QJsonObject>& blocks)
{
    QList<DayGroup> days;
    for (int i = 0; i < blocks.size(); ++i) {
        const QString date = blocks[i].value(u"date"_s).toString();
        auto it = std::find_if(days.begin(), days.end(), [&](const DayGroup& d) { return d.date == date; });
        if (it == days.end())
            days.append({date, {i}});
        else
            it->blocks.append(i);
    }
    return days;
}

BlockDraft draftFor(const std::optional<QJsonObject>& existing, const QList<QJsonObject>& blocks, const QDate& today)
{
    BlockDraft d;
    // A new block is read as an empty object, so each lookup below yields its default without a
    // separate branch.
    const QJsonObject b = existing.value_or(QJsonObject());
    d.title = b.value(u"title"_s).toString();
    const QString start = b.value(u"startTime"_s).toString(u"09:00"_s);
    const QString end = b.value(u"endTime"_s).toString(u"10:00"_s);
    d.start = pickerTime(start);
    d.end = pickerTime(end);
    QString date = existing ? b.value(u"date"_s).toString() : QString();
    // An existing block without a date takes the same route as a new one: the first block's day,
    // or today when there are no blocks. A date that does not parse ends at today as well.
    if (date.isEmpty())
        date = blocks.isEmpty() ? MachineDate::date(today) : blocks.first().value(u"date"_s).toString();
    d.day = MachineDate::parseDate(date);
    if (!d.day.isValid())
        d.day = today;
    if (const auto room = roomOf(b))
        d.room = room->name;
    return d;
}

// Hour and minute fall back separately: "25:30" opens at 09:30 and "14:75" at 14:00. Everything
// after the first colon must be one number, so "10:30:15" opens at 10:00.
QTime pickerTime(const QString& text)
{
    const qsizetype colon = text.indexOf(u':');
    bool ok = false;
    int hour = QStringView(text).left(colon < 0 ? text.size() : colon).toInt(&ok);
    if (!ok || hour < 0 || hour > 23)
        hour = 9;
    int minute = 0;
    if (colon >= 0) {
        minute = QStringView(text).mid(colon + 1).toInt(&ok);
        if (!ok || minute < 0 || minute > 59)
            minute = 0;
    }
    return QTime(hour, minute);
}

// Any day in 2025 gives 1 January 2024 to 1 January 2027.
std::pair<QDate, QDate> dayRange(const QDate& day) { return {QDate(day.year() - 1, 1, 1), QDate(day.year() + 2, 1, 1)}; }

std::optional<PublishOutcome> publishOutcome(const QJsonObject& reply)
{
    const QJsonValue published = reply.value(u"published"_s);
    // Without a numeric count there is no result to word, so the caller gets nothing.
    if (!published.isDouble())
        return std::nullopt;
    const int count = published.toInt();
    const QJsonArray rejected = reply.value(u"rejected"_s).toArray();
    // A missing "rejected" reads as an empty array and counts as full success. With 3 published
    // and 1 rejected the text reads "3 created, 1 could not".
    if (rejected.isEmpty())
        return PublishOutcome{true, trArgs(u"%s room booking(s) created."_s, {count})};
    return PublishOutcome{false, trArgs(u"%s created, %s could not: the room was already taken."_s, {count, int(rejected.size())})};
}

}  // namespace orvo::agenda_builder
