/*
 * Converts a visitor from and to JSON, unevenly: id and shortCode are read but not written, so a
 * round trip loses them.
 */
#include "bookings/attendee.h"

#include "core/json_fields.h"

namespace orvo {

using namespace Qt::Literals::StringLiterals;

Attendee Attendee::fromJson(const QJsonObject& json)
{
    Attendee a;
    a.id = json::requiredString(json, "id"_L1);
    a.shortCode = json::optionalString(json, "shortCode"_L1);
    a.name = json::requiredString(json, "name"_L1);
    a.email = json::requiredString(json, "email"_L1);
    a.role = json::optionalString(json, "role"_L1);
    a.position = json::optionalString(json, "position"_L1);
    return a;
}

JsonBody Attendee::toJson() const
{
    // Name and email are sent even when empty; the two optional members below are left out when
    // unset.
    JsonBody body{{u"name"_s, name}, {u"email"_s, email}};
    body.insertIf(u"role"_s, role);
    body.insertIf(u"position"_s, position);
    return body;
}

}  // namespace orvo
