/*
 * Reads, checks and writes the visitors of a booking. Rows keep their text untrimmed; the checks
 * ignore blanks around it and toJson cuts them. The checks stand apart from the output: filled
 * leaves out only blank rows, so a row with a malformed email still goes through.
 */
#include "booking_flow/attendee_rules.h"

#include <QRegularExpression>

namespace orvo {

using namespace Qt::StringLiterals;

AttendeeEntry AttendeeEntry::fromJson(const QJsonObject& attendee)
{
    AttendeeEntry e;
    e.name = attendee.value(u"name"_s).toString();
    e.email = attendee.value(u"email"_s).toString();
    // The presence of "position" decides, not its content: {"position": "", "role": "CTO"} gives
    // an empty position.
    e.position = attendee.contains(u"position"_s) ? attendee.value(u"position"_s).toString()
                                                   : attendee.value(u"role"_s).toString();
    return e;
}

bool AttendeeEntry::isBlank() const
{
    return name.trimmed().isEmpty() && email.trimmed().isEmpty() && position.trimmed().isEmpty();
}

JsonBody AttendeeEntry::toJson() const
{
    JsonBody out{{u"name"_s, name.trimmed()}, {u"email"_s, email.trimmed()}};
    const QString p = position.trimmed();
    if (!p.isEmpty()) out.insert(u"position"_s, p).insert(u"role"_s, p);
    return out;
}

namespace attendee_rules {

std::optional<QString> checkName(const QString& name)
{
    const QString t = name.trimmed();
    if (t.isEmpty()) return u"Name is required"_s;
    if (t.size() < 2) return u"At least 2 characters"_s;
    return std::nullopt;
}

bool isEmailShaped(const QString& email)
{
    // \s covers every kind of blank (tabs, line breaks, Unicode spaces).
    static const QRegularExpression shape(u"\\A[^@\\s]+@[^@\\s]+\\.[^@\\s]+\\z"_s,
                                          QRegularExpression::UseUnicodePropertiesOption);
    return shape.match(email.trimmed()).hasMatch();
}

std::optional<QString> checkEmail(const QString& email)
{
    if (email.trimmed().isEmpty()) return u"Email is required"_s;
    if (!isEmailShaped(email)) return u"Invalid email"_s;
    return std::nullopt;
}

QJsonArray filled(const QList<AttendeeEntry>& entries)
{
    QJsonArray out;
    for (const AttendeeEntry& e : entries)
        if (!e.isBlank()) out.append(e.toJson().toObject());
    return out;
}

int filledCount(const QList<AttendeeEntry>& entries)
{
    // Same test as in filled(), so the count equals the size of its array.
    return int(std::count_if(entries.cbegin(), entries.cend(), [](const AttendeeEntry& e) { return !e.isBlank(); }));
}

}  // namespace attendee_rules
}  // namespace orvo
