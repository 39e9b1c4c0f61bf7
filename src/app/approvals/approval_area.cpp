/*
 * Answers questions about an approval area mostly by forwarding to the shared tables in `areas`,
 * so the approvals screens keep no second copy of names, icons or checklists. Only the duty
 * sentences are written here.
 */
#include "approvals/approval_area.h"

#include "core/l10n/l10n.h"

namespace orvo::approval_area {

using namespace Qt::StringLiterals;

std::optional<ApprovalArea> fromWire(const QString& name) { return areas::areaFromWire(name); }

QString wireName(ApprovalArea area) { return areas::areaWireName(area); }

QString label(ApprovalArea area) { return areas::areaLabel(area); }

QString fixedName(ApprovalArea area) { return areas::areaLabelKey(area); }

QString labelOfWire(const QString& name)
{
    const auto area = fromWire(name);
    return area ? label(*area) : name;
}

QString icon(ApprovalArea area) { return areas::areaIcon(area); }

QString summary(ApprovalArea area)
{
    switch (area) {
    case ApprovalArea::business: return tr(u"Problem statement, engagement validation and outcomes."_s);
    case ApprovalArea::marketing: return tr(u"Spaces, hospitality, logistics, materials and funding."_s);
    case ApprovalArea::techDesign: return tr(u"Experiences to build: prototypes, immersive, video, demos."_s);
    }
    // Reached when `area` holds none of the values above. The switch has no default, so a compiler
    // can warn about an area without a sentence.
    return {};
}

QList<ChecklistGroup> checklist(ApprovalArea area) { return areas::checklistByArea().of(area); }

const QStringList& experienceKeys()
{
    // Filled on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList keys = [] {
        QStringList out;
        for (const areas::CatalogueOption& option : areas::experienceCatalogue())
            out.append(option.key);
        return out;
    }();
    return keys;
}

int itemCount(ApprovalArea area) { return areas::checklistByArea().itemCount(area); }

const QList<ProposalSignal>& proposalSignals(ApprovalArea area) { return areas::signalsOf(area); }

}  // namespace orvo::approval_area
