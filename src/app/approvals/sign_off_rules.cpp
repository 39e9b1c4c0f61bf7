/*
 * Builds a SignOffState from the backend's entries, judges from it whether an area can be signed
 * off, and turns it back into JSON for drafts and saves. fromEntries makes the state, applyDraft
 * can lay stored work over it, and the rules read it against the area's checklist table. snapshot
 * gives the normal form of the work, which sameWork compares and mergeOver combines. Nothing is
 * kept between calls, and applyDraft is the one function here that changes a state passed to it.
 */
#include "approvals/sign_off_rules.h"

#include "core/json_fields.h"
#include "core/l10n/l10n.h"
#include "session/user.h"

#include <QJsonDocument>
#include <QSet>

namespace orvo::sign_off {

using namespace Qt::StringLiterals;

namespace {
bool isExperience(const QString& key) { return approval_area::experienceKeys().contains(key); }

// A JSON value as field text: numbers take their shortest form (12.0 becomes "12", 12.5 stays
// "12.5"). Null, arrays, objects and absent keys give an empty string, which missingRequired
// treats as blank.
QString text(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    if (v.isBool())
        return v.toBool() ? u"true"_s : u"false"_s;
    return {};
}

std::optional<QString> nameIn(const QJsonValue& v)
{
    const QJsonValue name = v.toObject().value(u"name"_s);
    if (!name.isString())
        return std::nullopt;
    return name.toString();
}
}  // namespace

QStringList countedKeys(ApprovalArea area)
{
    QStringList keys;
    for (const ChecklistGroup& g : approval_area::checklist(area))
        for (const ChecklistItem& item : g.items)
            if (!isExperience(item.key))
                keys.append(item.key);
    return keys;
}

int tickedCount(ApprovalArea area, const SignOffState& state)
{
    // Walks the table's keys, not the state's, so a ticked experience or a key the table lacks
    // adds nothing. Each bool adds 0 or 1; a key absent from the state adds 0.
    int n = 0;
    for (const QString& key : countedKeys(area))
        n += state.items.value(key, false);
    return n;
}

bool complete(ApprovalArea area, const SignOffState& state) { return tickedCount(area, state) == countedKeys(area).size(); }

QList<ChecklistItem> openItems(ApprovalArea area, const SignOffState& state)
{
    QList<ChecklistItem> out;
    for (const ChecklistGroup& g : approval_area::checklist(area))
        for (const ChecklistItem& item : g.items)
            if (!isExperience(item.key) && !state.items.value(item.key, false))
                out.append(item);
    return out;
}

QList<ChecklistField> missingRequired(ApprovalArea area, const SignOffState& state)
{
    QList<ChecklistField> out;
    for (const ChecklistGroup& g : approval_area::checklist(area))
        for (const ChecklistField& f : g.fields)
            if (f.required && state.fields.value(f.key).trimmed().isEmpty())
                out.append(f);
    return out;
}

bool canSignOff(ApprovalArea area, const SignOffState& state)
{
    return complete(area, state) && missingRequired(area, state).isEmpty();
}

double progress(ApprovalArea area, const SignOffState& state)
{
    // Without counted items the division would be by zero, so the result is 0.0 even though
    // complete() is true for such an area. 3 ticks of 4 give 0.75.
    const qsizetype counted = countedKeys(area).size();
    return counted == 0 ? 0.0 : double(tickedCount(area, state)) / double(counted);
}

QString missingSentence(ApprovalArea area, const SignOffState& state)
{
    QStringList lines;
    const QList<ChecklistItem> open = openItems(area, state);
    if (!open.isEmpty()) {
        QStringList labels;
        // Names at most three labels, in table order. Five open items give three names and "2
        // more"; exactly three leave no remainder, hence the <= below.
        for (qsizetype i = 0; i < std::min<qsizetype>(3, open.size()); ++i)
            labels.append(tr(open.at(i).label));
        if (open.size() <= 3)
            lines.append(trArgs(u"Still to check: %s"_s, {labels.join(u", "_s)}));
        else
            lines.append(trArgs(u"Still to check: %s and %s more"_s, {labels.join(u", "_s), int(open.size() - 3)}));
    }
    const QList<ChecklistField> fields = missingRequired(area, state);
    if (!fields.isEmpty()) {
        QStringList labels;
        for (const ChecklistField& f : fields)
            labels.append(tr(f.label));
        lines.append(trArgs(u"Still to fill in: %s"_s, {labels.join(u", "_s)}));
    }
    return lines.join(u"\n"_s);
}

bool mayActFor(const std::optional<User>& user, ApprovalArea area)
{
    return user && user->canSignOffFor(approval_area::wireName(area));
}

QString draftKey(const std::optional<QString>& userId, const QString& bookingId, ApprovalArea area)
{
    const QString who = userId && !userId->isEmpty() ? *userId : u"anon"_s;
    return u"area:"_s + who + u":"_s + bookingId + u":"_s + approval_area::wireName(area);
}

SignOffState fromEntries(const QJsonArray& entries, ApprovalArea area, const std::optional<QString>& userId)
{
    QJsonObject entry;
    const QString wire = approval_area::wireName(area);
    // The first entry of the area wins. Without a match `entry` stays empty, and the lookups below
    // find no ticks, no fields and no notes.
    for (const QJsonValue v : entries) {
        if (v.toObject().value(u"area"_s).toString() == wire) {
            entry = v.toObject();
            break;
        }
    }
    SignOffState s;
    s.brief = entry.value(u"brief"_s).toObject();
    const QJsonObject checklist = entry.value(u"checklist"_s).toObject();
    const QJsonObject items = checklist.value(u"itens"_s).toObject();
    // Only a JSON true is a tick: 1 or "true" becomes false. The key is kept either way.
    for (auto it = items.begin(); it != items.end(); ++it)
        s.items.insert(it.key(), it.value().isBool() && it.value().toBool());
    const QJsonObject fields = checklist.value(u"campos"_s).toObject();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        s.fields.insert(it.key(), text(it.value()).trimmed());
    s.notes = checklist.value(u"notas"_s).toString();
    s.ready = entry.value(u"status"_s).toString() == u"READY"_s;
    const QJsonObject progress = entry.value(u"progresso"_s).toObject();
    s.signedBy = progress.value(u"assinaram"_s).toArray();
    s.missing = progress.value(u"faltam"_s).toArray();
    s.total = int(json::clampedWhole(progress.value(u"total"_s), 0, json::kCountMax, 0));
    s.noHolder = progress.value(u"semResponsavel"_s).toBool();
    // Without this guard an empty id would equal the empty text read from a signer that has no
    // "id", and signedByMe would be set wrongly.
    if (userId && !userId->isEmpty()) {
        for (const QJsonValue p : std::as_const(s.signedBy))
            if (p.toObject().value(u"id"_s).toString() == *userId)
                s.signedByMe = true;
    }
    s.confirmedBy = nameIn(entry.value(u"confirmedBy"_s));
    s.requester = nameIn(entry.value(u"requester"_s));
    return s;
}

QJsonObject snapshot(ApprovalArea area, const SignOffState& state)
{
    QJsonObject items;
    QJsonObject fields;
    QSet<QString> tableFields;
    for (const ChecklistGroup& g : approval_area::checklist(area)) {
        for (const ChecklistItem& item : g.items)
            items.insert(item.key, state.items.value(item.key, false));
        for (const ChecklistField& f : g.fields) {
            fields.insert(f.key, state.fields.value(f.key).trimmed());
            tableFields.insert(f.key);
        }
    }
    // A key outside the table is kept only while ticked, so an unticked one looks the same as one
    // never seen and does not count as unsaved work.
    for (auto it = state.items.begin(); it != state.items.end(); ++it)
        if (it.value() && !items.contains(it.key()))
            items.insert(it.key(), true);
    for (auto it = state.fields.begin(); it != state.fields.end(); ++it)
        if (!tableFields.contains(it.key()) && !it.value().trimmed().isEmpty())
            fields.insert(it.key(), it.value().trimmed());
    return QJsonObject{{u"itens"_s, items}, {u"campos"_s, fields}, {u"notas"_s, state.notes.trimmed()}};
}

void applyDraft(SignOffState& state, const QJsonObject& draft)
{
    const QJsonObject items = draft.value(u"itens"_s).toObject();
    for (auto it = items.begin(); it != items.end(); ++it)
        state.items.insert(it.key(), it.value().isBool() && it.value().toBool());
    const QJsonObject fields = draft.value(u"campos"_s).toObject();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        state.fields.insert(it.key(), text(it.value()).trimmed());
    // A draft without a notes string leaves the loaded notes alone, while one that holds an empty
    // string clears them.
    if (draft.value(u"notas"_s).isString())
        state.notes = draft.value(u"notas"_s).toString().trimmed();
}

bool sameWork(const QJsonObject& a, const QJsonObject& b)
{
    // QJsonObject keeps its keys sorted, so the compact text does not depend on insertion order.
    // Pass two snapshots: they are already trimmed and hold the table's keys, so blanks alone make
    // no difference.
    return QJsonDocument(a).toJson(QJsonDocument::Compact) == QJsonDocument(b).toJson(QJsonDocument::Compact);
}

QJsonObject mergeOver(const QJsonObject& base, const QJsonObject& mine, const QJsonObject& theirs)
{
    // Starts from their values and lays over them those of mine that differ from base. With base
    // a=false, mine a=true and theirs a=false, b=true, the result is a=true, b=true. A key that
    // base lacks reads as undefined there and counts as changed.
    const auto merge = [](const QJsonObject& b, const QJsonObject& m, const QJsonObject& t) {
        QJsonObject out = t;
        for (auto it = m.begin(); it != m.end(); ++it)
            if (it.value() != b.value(it.key()))
                out.insert(it.key(), it.value());
        return out;
    };
    const QString items = u"itens"_s;
    const QString fields = u"campos"_s;
    const QString notes = u"notas"_s;
    return QJsonObject{{items, merge(base.value(items).toObject(), mine.value(items).toObject(), theirs.value(items).toObject())},
                       {fields, merge(base.value(fields).toObject(), mine.value(fields).toObject(), theirs.value(fields).toObject())},
                       {notes, mine.value(notes) != base.value(notes) ? mine.value(notes) : theirs.value(notes)}};
}

QJsonObject savedItems(const SignOffState& state)
{
    QJsonObject out;
    for (auto it = state.items.begin(); it != state.items.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

QJsonObject savedFields(const SignOffState& state)
{
    QJsonObject out;
    // A cleared field is left out here, whereas snapshot() writes it as "".
    for (auto it = state.fields.begin(); it != state.fields.end(); ++it)
        if (!it.value().trimmed().isEmpty())
            out.insert(it.key(), it.value().trimmed());
    return out;
}

QStringList roomsOf(const QString& value)
{
    QStringList out;
    for (const QString& part : value.split(u','))
        if (!part.trimmed().isEmpty())
            out.append(part.trimmed());
    return out;
}

QString toggleRoom(const QString& value, const QString& room)
{
    // Reading through roomsOf also tidies the value: toggling C in "A, ,B" gives "A,B,C".
    // removeAll takes out repeated names, so one toggle is enough to remove a room.
    QStringList rooms = roomsOf(value);
    if (rooms.contains(room))
        rooms.removeAll(room);
    else
        rooms.append(room);
    return rooms.join(u","_s);
}

SignersLine signersLine(const SignOffState& state)
{
    if (state.noHolder)
        return SignersLine::nobodyHolds;
    if (state.total == 0)
        return SignersLine::none;
    return SignersLine::segments;
}

bool allSigned(const SignOffState& state) { return state.ready || state.missing.isEmpty(); }

QString signersSentence(const SignOffState& state)
{
    if (allSigned(state)) {
        // When the area is ready while people are still missing, the total would overstate the
        // signatures: with 2 signed, 1 missing and a total of 3, the sentence says 2.
        const int n = state.ready && !state.missing.isEmpty() ? int(state.signedBy.size()) : state.total;
        return trArgs(u"All %s sign-offs are in."_s, {n});
    }
    QStringList names;
    for (const QJsonValue p : state.missing)
        names.append(nameIn(p).value_or(QString()));
    return trArgs(u"%s of %s signed · waiting on %s"_s, {int(state.signedBy.size()), state.total, names.join(u", "_s)});
}

}  // namespace orvo::sign_off
