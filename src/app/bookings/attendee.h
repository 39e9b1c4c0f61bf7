#pragma once

#include "core/json_body.h"

#include <QJsonObject>
#include <QString>
#include <optional>

namespace orvo {

// One visitor of a booking.
struct Attendee {
    QString id;
    std::optional<QString> shortCode;  // the visitor's short badge code
    QString name;
    QString email;
    std::optional<QString> role;
    std::optional<QString> position;

    // Throws FormatException when "id", "name" or "email" is missing or a member has the wrong type.
    static Attendee fromJson(const QJsonObject& json);
    // "name", "email", then "role" and "position" only when set.
    JsonBody toJson() const;

    bool operator==(const Attendee&) const = default;
};

}  // namespace orvo
