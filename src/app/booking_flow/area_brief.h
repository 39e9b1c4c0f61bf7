#pragma once

#include "bookings/area_catalogue.h"
#include "core/json_body.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

// The requester's signals per area (the areas themselves: bookings/area_catalogue.h); the booking flow's
// steps read them, and the approvals through approval_area.h.
namespace orvo::areas {

// One thing an area can be told up front about an engagement.
struct ProposalSignal {
    QString key;
    QString label;  // English text key
    QString icon;  // icon glyph
};

// The signals of each area, in table order; empty for an area without any.
const QList<ProposalSignal>& signalsOf(ApprovalArea area);

// What the requester tells each area up front: a few yes/no signals and a free note per area.
// Reported as the "areaBrief" map: per area wire name (business, marketing, techDesign order), only
// for an area with a signal on or a note, {"itens": {key: true, ...}} when a signal is on and
// {"notas": trimmed note} when the note is not blank.
class AreaBrief {
public:
    static constexpr int kNoteLimit = 1000;

    AreaBrief() = default;
    // Reads a brief in the reported form: each "itens" key is on when its value is true (off for any
    // other value), and each "notas" text becomes the note. Keys without a signal of their own are
    // kept and reported while on.
    static AreaBrief fromJson(const QJsonObject& brief);

    bool isOn(ApprovalArea area, const QString& key) const;
    void toggle(ApprovalArea area, const QString& key);
    void set(ApprovalArea area, const QString& key, bool on);
    QString note(ApprovalArea area) const;
    // Cut to kNoteLimit characters.
    void setNote(ApprovalArea area, const QString& note);
    // Replaces the area's signals with `keys`, all on.
    void replaceSignals(ApprovalArea area, const QStringList& keys);

    JsonBody report() const;

private:
    struct Entry {
        QList<QPair<QString, bool>> selection;  // in the order first seen
        QString note;
    };
    Entry& entry(ApprovalArea area) { return entries_[int(area)]; }
    Entry entries_[3];
};

}  // namespace orvo::areas
