#pragma once

#include "core/wire_enum.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

// The one table of the areas: the booking flow's steps read it, the approvals through approval_area.h and
// the booking outputs' readiness view through readiness.h.
namespace orvo::areas {

// The three areas that sign an engagement off, in their declared order. Their wire names travel in
// bookings, area sign-offs and URL paths.
enum class ApprovalArea { business, marketing, techDesign };

}  // namespace orvo::areas

namespace orvo {
template <>
struct WireEnum<areas::ApprovalArea> {
    static constexpr QLatin1StringView typeName{"ApprovalArea"};
    static constexpr std::array<QLatin1StringView, 3> names{QLatin1StringView("BUSINESS"), QLatin1StringView("MARKETING"),
                                                            QLatin1StringView("TECH_DESIGN")};
    static constexpr areas::ApprovalArea fallback = areas::ApprovalArea::business;
};
}  // namespace orvo

namespace orvo::areas {

// "BUSINESS", "MARKETING", "TECH_DESIGN".
QString areaWireName(ApprovalArea area);
// The area of an exact, case-sensitive wire name; none for anything else.
std::optional<ApprovalArea> areaFromWire(const QString& wireName);
// The area's label in the current language ("Business", "Marketing", "Tech & Design").
QString areaLabel(ApprovalArea area);
// The English label key of the area (translated by the caller).
QString areaLabelKey(ApprovalArea area);
// The area's icon glyph.
QString areaIcon(ApprovalArea area);
// A new list of the areas in the order business, marketing, techDesign: the order the brief and
// the readiness view walk them.
QList<ApprovalArea> requiredAreas();

// How a checklist field is typed: free text, a number typed as digits, or a set of rooms (the
// chosen RoomType names joined by "," in the order chosen). Every value travels as text.
enum class ChecklistFieldKind { text, number, rooms };

// A tick-box of a checklist group; its state travels in the "itens" map of an area's checklist.
struct ChecklistItem {
    QString key;
    QString label;  // English text key
    std::optional<QString> hint;  // English text key
};

// A value typed for an area's checklist; it travels in the "campos" map (left out when blank).
struct ChecklistField {
    QString key;
    QString label;  // English text key
    ChecklistFieldKind kind = ChecklistFieldKind::text;
    std::optional<QString> hint;  // English text key
    bool required = false;
};

struct ChecklistGroup {
    QString title;  // English text key
    QList<ChecklistItem> items;
    QList<ChecklistField> fields;
};

// One entry of the experiences or technology-domains catalogue.
struct CatalogueOption {
    QString key;
    QString label;  // English text key
    QString icon;  // icon glyph
    QString description;  // English text key
};

// What each area works through before it signs off. Iterated, the areas come as techDesign,
// marketing, business (the order the table was written in).
struct AreaChecklists {
    QList<QPair<ApprovalArea, QList<ChecklistGroup>>> areas;
    // The groups of `area`; empty when it has none.
    QList<ChecklistGroup> of(ApprovalArea area) const;
    // Every item of every group of `area`.
    int itemCount(ApprovalArea area) const;
};
const AreaChecklists& checklistByArea();

// The 12 experiences Tech & Design can deliver (a booking's "demoSelections" keys).
const QList<CatalogueOption>& experienceCatalogue();
// The 11 technology domains a requester can point at (a booking's "techDomains" keys).
const QList<CatalogueOption>& domainCatalogue();
// Linear search by exact key; none when absent.
std::optional<CatalogueOption> findOption(const QList<CatalogueOption>& catalogue, const QString& key);

}  // namespace orvo::areas
