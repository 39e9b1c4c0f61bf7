/*
 * Supplies the organisation kinds and their labels. The list carries untranslated text keys, while
 * organizationTypeLabel() translates; the two are written out separately, so a new kind has to be
 * added to both.
 */
#include "bookings/organization_types.h"

#include "core/l10n/l10n.h"

namespace orvo {

using namespace Qt::StringLiterals;

const QList<OrganizationTypeOption>& organizationTypeOptions()
{
    static const QList<OrganizationTypeOption> list{
        {u"EXISTING_CUSTOMER"_s, u"Existing Customer"_s},
        {u"PROSPECT"_s, u"Prospect"_s},
        {u"PARTNER"_s, u"Partner"_s},
        {u"GOVERNMENTAL_INSTITUTION"_s, u"Governmental Institution"_s},
        {u"OTHER"_s, u"Other"_s},
    };
    return list;
}

QString organizationTypeLabel(const QString& key)
{
    if (key == u"EXISTING_CUSTOMER"_s) return tr(u"Existing Customer"_s);
    if (key == u"PROSPECT"_s) return tr(u"Prospect"_s);
    if (key == u"PARTNER"_s) return tr(u"Partner"_s);
    if (key == u"GOVERNMENTAL_INSTITUTION"_s) return tr(u"Governmental Institution"_s);
    // OTHER has no test of its own and arrives here with the unknown keys.
    return tr(u"Other"_s);
}

}  // namespace orvo
