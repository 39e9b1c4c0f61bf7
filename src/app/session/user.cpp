/*
 * Converts a user between the backend's JSON and the User value, and names roles for display.
 * Reading is strict about id, email and name, which must be strings, but fills gaps elsewhere with
 * defaults. The small readers ahead of fromJson() share one rule: a wrong type throws through
 * typeError(), while absence is an error only for a required key.
 */
#include "session/user.h"

#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/l10n/l10n.h"
#include "core/outside_text.h"

#include <QJsonArray>

namespace orvo {

using namespace Qt::StringLiterals;

QString roleLabel(UserRole role)
{
    switch (role) {
    case UserRole::ADMIN: return tr(u"Admin"_s);
    case UserRole::MANAGER: return tr(u"Manager"_s);
    case UserRole::SUPPORT: return tr(u"Support"_s);
    case UserRole::USER: return tr(u"User"_s);
    case UserRole::KIOSK: return tr(u"Kiosk"_s);
    }
    return tr(u"User"_s);
}

namespace {

// Marked noreturn because the readers below go straight on to convert the value after calling it.
[[noreturn]] void typeError(const QString& key, const QString& expected)
{
    throw FormatException(QStringLiteral("type error: \"%1\" is not %2").arg(key, expected));
}

QString requiredString(const QJsonObject& json, const QString& key)
{
    const QJsonValue v = json.value(key);
    if (!v.isString()) typeError(key, QStringLiteral("a string"));
    return v.toString();
}

// A missing key and an explicit null both count as absent; the caller picks the default.
std::optional<QString> optionalString(const QJsonObject& json, const QString& key)
{
    const QJsonValue v = json.value(key);
    if (v.isUndefined() || v.isNull()) return std::nullopt;
    if (!v.isString()) typeError(key, QStringLiteral("a string"));
    return v.toString();
}

std::optional<bool> optionalBool(const QJsonObject& json, const QString& key)
{
    const QJsonValue v = json.value(key);
    if (v.isUndefined() || v.isNull()) return std::nullopt;
    if (!v.isBool()) typeError(key, QStringLiteral("a boolean"));
    return v.toBool();
}

std::optional<QJsonArray> optionalList(const QJsonObject& json, const QString& key)
{
    const QJsonValue v = json.value(key);
    if (v.isUndefined() || v.isNull()) return std::nullopt;
    if (!v.isArray()) typeError(key, QStringLiteral("a list"));
    return v.toArray();
}

}  // namespace

User User::fromJson(const QJsonObject& json)
{
    User u;
    u.role = enumFromJson<UserRole>(json.value(QStringLiteral("role")));
    u.id = requiredString(json, QStringLiteral("id"));
    u.email = requiredString(json, QStringLiteral("email"));
    // A name of megabytes is cut where it is read (for the users page, on its worker).
    u.name = outside_text::bounded(requiredString(json, QStringLiteral("name")));
    // Only an absent or null list falls back to the single active role. An empty list is kept as
    // it is, so roles can be empty while role is set.
    if (const auto roles = optionalList(json, QStringLiteral("roles"))) {
        for (const QJsonValue& r : *roles) u.roles.append(enumFromJson<UserRole>(r));
    } else {
        u.roles = {u.role};
    }
    if (const auto areas = optionalList(json, QStringLiteral("areas"))) {
        for (const QJsonValue& a : *areas) u.areas.append(ApiService::jsonTextForm(a));
    }
    // Unlike the optional readers, a createdAt of the wrong type does not throw; it is parsed as
    // empty text. Where the current time is filled in, two readings of the same JSON can compare
    // unequal, since operator== includes createdAt.
    const QJsonValue created = json.value(QStringLiteral("createdAt"));
    u.createdAt = parseIsoInstant(created.isString() ? created.toString() : QString());
    // Now, as a UTC instant: reading the local clock looks the time zone up again for every
    // author of a long conversation.
    if (!u.createdAt.isValid()) u.createdAt = QDateTime::currentDateTimeUtc();
    u.avatarUrl = optionalString(json, QStringLiteral("avatarUrl"));
    u.mustChangePassword = optionalBool(json, QStringLiteral("mustChangePassword")).value_or(false);
    // An absent status means approved, but an unknown text is kept and access() reads it as
    // PENDING, so the two cases differ in hasAppAccess().
    u.accessStatus = optionalString(json, QStringLiteral("accessStatus")).value_or(enumName(AccessStatus::APPROVED));
    u.accessRejectionReason = optionalString(json, QStringLiteral("accessRejectionReason"));
    // Absent means active, so only an explicit false marks the user inactive.
    u.isActive = optionalBool(json, QStringLiteral("isActive")).value_or(true);
    return u;
}

QJsonObject User::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), id);
    o.insert(QStringLiteral("email"), email);
    o.insert(QStringLiteral("name"), name);
    o.insert(QStringLiteral("role"), enumName(role));
    QJsonArray r;
    // The loop variable hides the member of the same name; the active role has already been
    // written above.
    for (UserRole role : roles) r.append(enumName(role));
    o.insert(QStringLiteral("roles"), r);
    o.insert(QStringLiteral("areas"), QJsonArray::fromStringList(areas));
    o.insert(QStringLiteral("createdAt"), isoInstant(createdAt));
    // An unset optional is left out instead of written as null; fromJson() reads both the same
    // way.
    if (avatarUrl) o.insert(QStringLiteral("avatarUrl"), *avatarUrl);
    o.insert(QStringLiteral("mustChangePassword"), mustChangePassword);
    o.insert(QStringLiteral("accessStatus"), accessStatus);
    if (accessRejectionReason) o.insert(QStringLiteral("accessRejectionReason"), *accessRejectionReason);
    o.insert(QStringLiteral("isActive"), isActive);
    return o;
}

}  // namespace orvo
