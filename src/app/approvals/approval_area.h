#pragma once

#include "booking_flow/area_brief.h"
#include "bookings/area_catalogue.h"
#include "core/wire_enum.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

// The three areas and their checklists are one table (bookings/area_catalogue.h), the requester's signals
// the booking flow's (booking_flow/area_brief.h); the approvals name them here and add what their
// screens need.
using ApprovalArea = areas::ApprovalArea;
using FieldKind = areas::ChecklistFieldKind;
using ChecklistItem = areas::ChecklistItem;
using ChecklistField = areas::ChecklistField;
using ChecklistGroup = areas::ChecklistGroup;
using ProposalSignal = areas::ProposalSignal;

// Everything about an area is chosen by the area itself, never by its place in a list.
namespace approval_area {

// The area a wire name names; none for any other text.
std::optional<ApprovalArea> fromWire(const QString& name);
QString wireName(ApprovalArea area);
// The area's name in the current language ("Business", "Marketing", "Tech & Design").
QString label(ApprovalArea area);
// The untranslated name, as the journey shows it when the reply brings none.
QString fixedName(ApprovalArea area);
// The label of a wire name; a name that is none of the three comes back unchanged.
QString labelOfWire(const QString& name);
// The area's icon glyph.
QString icon(ApprovalArea area);
// The area's duty sentence in the current language.
QString summary(ApprovalArea area);

// The area's checklist, group by group.
QList<ChecklistGroup> checklist(ApprovalArea area);
// The twelve experiences of the catalogue, which Tech & Design's first group lists as items.
const QStringList& experienceKeys();
// The number of every item of the area's groups, experiences included.
int itemCount(ApprovalArea area);
// The signals a requester may tick for the area, in order.
const QList<ProposalSignal>& proposalSignals(ApprovalArea area);

}  // namespace approval_area
}  // namespace orvo
