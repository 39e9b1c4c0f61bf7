/*
 * Holds the table of yes/no signals each area can be told about, and keeps the requester's choices
 * and note per area. A brief starts empty or from fromJson, is changed through set, toggle,
 * replaceSignals and setNote, and leaves through report, whose shape fromJson reads back. The
 * state is one entry per area, indexed by the enum's number, so the area values must stay within 0
 * to 2.
 */
#include "booking_flow/area_brief.h"

namespace orvo::areas {

using namespace Qt::StringLiterals;

// The lists are built on first use and live until the program ends, so callers may hold the
// returned reference. A value outside the three cases gets the business list.
const QList<ProposalSignal>& signalsOf(ApprovalArea area)
{
    static const QList<ProposalSignal> techDesign{
        {u"needs_build"_s, u"Something needs to be built or prototyped"_s, u"construction"_s},
        {u"needs_partner"_s, u"May need an external partner or equipment"_s, u"handshake"_s},
        {u"client_data"_s, u"The client will share data to work with"_s, u"dataset"_s},
    };
    static const QList<ProposalSignal> marketing{
        {u"needs_space"_s, u"Needs space beyond the usual rooms"_s, u"meeting_room"_s},
        {u"needs_food"_s, u"Needs food or drinks"_s, u"restaurant"_s},
        {u"needs_travel"_s, u"People are coming from out of town"_s, u"flight_takeoff"_s},
        {u"needs_materials"_s, u"Needs printed material or giveaways"_s, u"card_giftcard"_s},
        {u"vip_guests"_s, u"C-level or press will attend"_s, u"star_border"_s},
    };
    static const QList<ProposalSignal> business{
        {u"deal_in_play"_s, u"There is a deal at stake"_s, u"trending_up"_s},
        {u"first_visit"_s, u"This is the client's first time here"_s, u"waving_hand"_s},
        {u"exec_sponsor"_s, u"An executive sponsor is involved"_s, u"military_tech"_s},
    };
    switch (area) {
    case ApprovalArea::business: return business;
    case ApprovalArea::marketing: return marketing;
    case ApprovalArea::techDesign: return techDesign;
    }
    return business;
}

AreaBrief AreaBrief::fromJson(const QJsonObject& brief)
{
    AreaBrief out;
    for (ApprovalArea area : requiredAreas()) {
        // toObject() turns a missing or misshapen entry into an empty object, so the area ends up
        // with no signals and an empty note.
        const QJsonObject entry = brief.value(areaWireName(area)).toObject();
        const QJsonObject items = entry.value(u"itens"_s).toObject();
        for (auto it = items.begin(); it != items.end(); ++it)
            out.entry(area).selection.append({it.key(), it.value().isBool() && it.value().toBool()});
        out.entry(area).note = entry.value(u"notas"_s).toString().left(kNoteLimit);
    }
    return out;
}

bool AreaBrief::isOn(ApprovalArea area, const QString& key) const
{
    for (const auto& [k, on] : entries_[int(area)].selection)
        if (k == key) return on;
    return false;
}

void AreaBrief::set(ApprovalArea area, const QString& key, bool on)
{
    // A known key changes in place and keeps its position; a new one goes to the end, even when
    // switched off.
    for (auto& [k, value] : entry(area).selection) {
        if (k == key) {
            value = on;
            return;
        }
    }
    entry(area).selection.append({key, on});
}

void AreaBrief::toggle(ApprovalArea area, const QString& key)
{
    set(area, key, !isOn(area, key));
}

QString AreaBrief::note(ApprovalArea area) const
{
    return entries_[int(area)].note;
}

void AreaBrief::setNote(ApprovalArea area, const QString& note)
{
    entry(area).note = note.left(kNoteLimit);
}

void AreaBrief::replaceSignals(ApprovalArea area, const QStringList& keys)
{
    entry(area).selection.clear();
    for (const QString& key : keys) entry(area).selection.append({key, true});
}

JsonBody AreaBrief::report() const
{
    JsonBody out;
    for (ApprovalArea area : requiredAreas()) {
        const Entry& e = entries_[int(area)];
        JsonBody items;
        for (const auto& [key, on] : e.selection)
            if (on) items.insert(key, true);
        // Trimming happens only here, so the stored note keeps its outer blanks. With needs_food
        // on, vip_guests off and a note of two spaces, the area reports {"itens": {"needs_food":
        // true}}.
        const QString note = e.note.trimmed();
        if (items.isEmpty() && note.isEmpty()) continue;
        JsonBody value;
        if (!items.isEmpty()) value.insert(u"itens"_s, items);
        if (!note.isEmpty()) value.insert(u"notas"_s, note);
        out.insert(areaWireName(area), value);
    }
    return out;
}

}  // namespace orvo::areas
