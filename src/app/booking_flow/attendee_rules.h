#pragma once

#include "core/json_body.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// One visitor as the attendees step edits it: name, e-mail and position (shown on the badge).
struct AttendeeEntry {
    QString name;
    QString email;
    QString position;

    // From an attendee map: "position", else "role"; a missing value is empty.
    static AttendeeEntry fromJson(const QJsonObject& attendee);
    // Name, e-mail and position all blank.
    bool isBlank() const;
    // {"name", "email", "position", "role"}: trimmed; position and role (the same text) only when
    // the position is not blank.
    JsonBody toJson() const;
};

// The rules of the attendees step.
namespace attendee_rules {

// One booking takes at most this many attendees (one badge each).
inline constexpr int kMaxAttendees = 50;

// The English message keys of a failed check; none when it passes.
std::optional<QString> checkName(const QString& name);
std::optional<QString> checkEmail(const QString& email);
// Whether the whole (trimmed) text is: non-blank characters other than "@", "@", non-blank
// characters other than "@", ".", non-blank characters other than "@".
bool isEmailShaped(const QString& email);

// The attendee objects of the rows that are not blank, in order.
QJsonArray filled(const QList<AttendeeEntry>& entries);
int filledCount(const QList<AttendeeEntry>& entries);

}  // namespace attendee_rules
}  // namespace orvo
