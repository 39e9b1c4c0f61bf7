#pragma once

// The demo data's catalogue made from the client's own tables: the experiences and technology
// domains of the catalogue, and the sign-off rules of each area. Only for programs that link the
// client's core (OrvoCore or App); the stand-in backend itself does not.

#include "demo_data.h"

#include "approvals/approval_area.h"
#include "approvals/sign_off_rules.h"
#include "bookings/area_catalogue.h"

namespace orvo::standin {

inline DemoCatalogue clientDemoCatalogue()
{
    DemoCatalogue catalogue;
    for (const areas::CatalogueOption& option : areas::experienceCatalogue())
        catalogue.experiences.append(option.key);
    for (const areas::CatalogueOption& option : areas::domainCatalogue())
        catalogue.domains.append(option.key);
    for (const ApprovalArea area : areas::requiredAreas()) {
        const QString wire = approval_area::wireName(area);
        catalogue.signOffItems.insert(wire, sign_off::countedKeys(area));
        // What an area with nothing filled in lacks is every field its sign-off requires.
        QStringList fields;
        for (const ChecklistField& field : sign_off::missingRequired(area, SignOffState()))
            fields.append(field.key);
        catalogue.signOffFields.insert(wire, fields);
    }
    return catalogue;
}

}  // namespace orvo::standin
