#pragma once

#include <QList>
#include <QString>

namespace orvo {

// One kind of client organisation a booking names: its key (sent as "organizationType") and its
// label (English text key).
struct OrganizationTypeOption {
    QString key;
    QString label;
};

// The five kinds in the order the booking flow and the booking edit form offer them.
const QList<OrganizationTypeOption>& organizationTypeOptions();
// The label of `key` in the current language; "Other" for a key outside the five.
QString organizationTypeLabel(const QString& key);

}  // namespace orvo
