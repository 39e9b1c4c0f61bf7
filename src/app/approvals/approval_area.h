#pragma once

#include "core/wire_enum.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

// The three areas that sign off an engagement, in the order the backend lists them.
enum class ApprovalArea { business, marketing, techDesign };

template <>
struct WireEnum<ApprovalArea> {
    static constexpr QLatin1StringView typeName{"ApprovalArea"};
    static constexpr std::array<QLatin1StringView, 3> names{QLatin1StringView("BUSINESS"), QLatin1StringView("MARKETING"),
                                                            QLatin1StringView("TECH_DESIGN")};
    static constexpr ApprovalArea fallback = ApprovalArea::business;
};

// What kind of input a checklist field takes.
enum class FieldKind { text, number, rooms };

struct ChecklistItem {
    QString key;
    QString label;  // English text key
    QString hint;   // English text key; empty when none
};

struct ChecklistField {
    QString key;
    QString label;  // English text key
    FieldKind kind = FieldKind::text;
    QString hint;  // English text key; empty when none
    bool required = false;
};

struct ChecklistGroup {
    QString title;  // English text key
    QList<ChecklistItem> items;
    QList<ChecklistField> fields;
};

// A signal a requester ticks for an area when describing the engagement.
struct ProposalSignal {
    QString key;
    QString label;  // English text key
    QString icon;
};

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
const QList<ChecklistGroup>& checklist(ApprovalArea area);
// The twelve experiences of the catalogue, which Tech & Design's first group lists as items.
const QStringList& experienceKeys();
// The number of every item of the area's groups, experiences included.
int itemCount(ApprovalArea area);
// The signals a requester may tick for the area, in order.
const QList<ProposalSignal>& proposalSignals(ApprovalArea area);

}  // namespace approval_area
}  // namespace orvo
