/*
 * Derives what a readiness view shows from a booking's area entries, which stay raw JSON and are
 * read afresh on each call. areasShown picks the areas, entryFor finds the entry of each, and
 * standing reduces it to one of three states on which statusLine and allReady build. Missing or
 * unexpected JSON reads as pending, not as an error. The area table is built once and shared by
 * the lookups.
 */
#include "booking_outputs/readiness.h"

#include "core/l10n/l10n.h"
#include "session/user.h"

namespace orvo::Readiness {

using namespace Qt::StringLiterals;

const QList<ReadinessAreaInfo>& areas()
{
    static const QList<ReadinessAreaInfo> list = [] {
        QList<ReadinessAreaInfo> out;
        // The label is stored as its untranslated key because the list lives for the whole run; a
        // translated text would stay in the language of the first call.
        for (const ReadinessArea area : orvo::areas::requiredAreas())
            out.append({area, orvo::areas::areaWireName(area), orvo::areas::areaLabelKey(area),
                        orvo::areas::areaIcon(area), orvo::areas::checklistByArea().itemCount(area)});
        return out;
    }();
    return list;
}

// The enum value is the index, so requiredAreas() must list the areas in enum order, starting from
// zero and without gaps.
const ReadinessAreaInfo& info(ReadinessArea area) { return areas().at(int(area)); }

std::optional<ReadinessArea> areaFromWire(const QString& wireName) { return orvo::areas::areaFromWire(wireName); }

bool visibleTo(const std::optional<User>& user)
{
    if (!user) return false;
    return isStaffRole(user->role) || !user->areas.isEmpty();
}

QList<ReadinessArea> areasShown(const QJsonArray& entries)
{
    QList<ReadinessArea> required;
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        // Only an explicit false excludes an entry; one without "required" counts as required.
        if (entry.value(u"required"_s) == QJsonValue(false)) continue;
        if (const auto area = areaFromWire(entry.value(u"area"_s).toString()); area && !required.contains(*area))
            required.append(*area);
    }
    QList<ReadinessArea> shown;
    // Walking the table instead of the collected list gives the fixed order, whatever order the
    // entries came in.
    for (const ReadinessAreaInfo& entry : areas())
        if (required.isEmpty() || required.contains(entry.area)) shown.append(entry.area);
    return shown;
}

// When an area occurs twice, the first entry wins.
QJsonObject entryFor(const QJsonArray& entries, ReadinessArea area)
{
    const QString wire = info(area).wireName;
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        if (entry.value(u"area"_s).toString() == wire) return entry;
    }
    return {};
}

AreaStanding standing(const QJsonObject& entry)
{
    const QString status = entry.value(u"status"_s).toString();
    if (status == u"READY"_s) return AreaStanding::ready;
    if (status == u"CHANGES_REQUESTED"_s) return AreaStanding::changesRequested;
    return AreaStanding::pending;
}

int tickedCount(const QJsonObject& entry)
{
    const QJsonObject items = entry.value(u"checklist"_s).toObject().value(u"itens"_s).toObject();
    int count = 0;
    // Only the JSON boolean true counts; 1 or "true" does not. Without a checklist the loop sees
    // an empty object and the result is 0.
    for (auto it = items.begin(); it != items.end(); ++it)
        if (it.value() == QJsonValue(true)) ++count;
    return count;
}

QString statusLine(const QJsonObject& entry, ReadinessArea area)
{
    switch (standing(entry)) {
    case AreaStanding::ready: {
        const QString who = entry.value(u"confirmedBy"_s).toObject().value(u"name"_s).toString().trimmed();
        return who.isEmpty() ? tr(u"Ready"_s) : trArgs(u"Ready · %s"_s, {who});
    }
    case AreaStanding::changesRequested: return tr(u"Waiting for requester"_s);
    // Pending leaves the switch for the progress text: 3 ticked of 12 reads "3 of 12 items".
    case AreaStanding::pending: break;
    }
    return trArgs(u"%s of %s items"_s, {tickedCount(entry), info(area).itemCount});
}

bool allReady(const QJsonArray& entries)
{
    const QList<ReadinessArea> shown = areasShown(entries);
    // all_of is true for an empty list, so that case is answered first. With no entries at all,
    // areasShown returns the whole table and each area reads as pending, which also gives false.
    if (shown.isEmpty()) return false;
    return std::all_of(shown.begin(), shown.end(),
                       [&](ReadinessArea area) { return standing(entryFor(entries, area)) == AreaStanding::ready; });
}

bool mayAct(const std::optional<User>& user, ReadinessArea area)
{
    return user && user->canSignOffFor(info(area).wireName);
}

QList<ExperienceChip> experienceChips(const QStringList& keys)
{
    QList<ExperienceChip> chips;
    for (const QString& key : keys) {
        if (const auto option = orvo::areas::findOption(orvo::areas::experienceCatalogue(), key))
            chips.append({key, tr(option->label), option->icon, true});
        else
            chips.append({key, key, u"radio_button_unchecked"_s, false});
    }
    return chips;
}

}  // namespace orvo::Readiness
