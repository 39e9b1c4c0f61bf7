#pragma once

#include <QString>
#include <optional>

namespace orvo {

// The three password rules of the account screens. They differ on purpose: each screen keeps
// the rule its backend call expects.
namespace PasswordRules {

// The eight symbols of the access request and the profile sheet.
inline constexpr char16_t kBasicSymbols[] = u"@$!%*?&#";
// The twenty symbols of the first-entry password page.
inline constexpr char16_t kWideSymbols[] = u"!@#$%^&*(),.?\":{}|<>";

bool hasUpper(const QString& password);   // A-Z only
bool hasLower(const QString& password);   // a-z only
bool hasDigit(const QString& password);   // 0-9 only
bool hasAnyOf(const QString& password, const char16_t* symbols);

// Profile sheet: upper, lower, digit and one of the eight symbols; length is checked apart.
bool isStrong(const QString& password);

// Access request: the first failing check's text (translated), or nothing when acceptable.
std::optional<QString> accessRequestError(const std::optional<QString>& password);

// First-entry password page: the five rows of its checklist, in order.
struct Checklist {
    bool length = false;
    bool upper = false;
    bool lower = false;
    bool digit = false;
    bool special = false;
    bool all() const { return length && upper && lower && digit && special; }
};
Checklist checklist(const QString& password);

}  // namespace PasswordRules

}  // namespace orvo
