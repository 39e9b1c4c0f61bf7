/*
 * Tests a password for kinds of character and combines the tests into three separate rules.
 * isStrong leaves length to its caller, accessRequestError stops at the first failure, and
 * checklist evaluates every row and takes a wider set of symbols. Nothing is stored between calls.
 */
#include "account/password_rules.h"

#include "core/l10n/l10n.h"

namespace orvo::PasswordRules {

namespace {

template <typename Pred>
bool any(const QString& text, Pred pred)
{
    // Goes by UTF-16 unit and stops at the first match; an empty text gives false.
    for (const QChar c : text)
        if (pred(c.unicode())) return true;
    return false;
}

}  // namespace

bool hasUpper(const QString& password)
{
    return any(password, [](char16_t u) { return u >= u'A' && u <= u'Z'; });
}

bool hasLower(const QString& password)
{
    return any(password, [](char16_t u) { return u >= u'a' && u <= u'z'; });
}

bool hasDigit(const QString& password)
{
    return any(password, [](char16_t u) { return u >= u'0' && u <= u'9'; });
}

bool hasAnyOf(const QString& password, const char16_t* symbols)
{
    // fromUtf16 without a length reads up to a terminating zero, so `symbols` must end with one.
    const QString set = QString::fromUtf16(symbols);
    return any(password, [&set](char16_t u) { return set.contains(QChar(u)); });
}

bool isStrong(const QString& password)
{
    return hasUpper(password) && hasLower(password) && hasDigit(password) && hasAnyOf(password, kBasicSymbols);
}

std::optional<QString> accessRequestError(const std::optional<QString>& value)
{
    // An unset value is treated like an empty one.
    const QString password = value.value_or(QString());
    if (password.isEmpty()) return tr(QStringLiteral("Choose a password"));
    if (password.size() < 8) return tr(QStringLiteral("At least 8 characters"));
    if (!hasUpper(password)) return tr(QStringLiteral("Add an uppercase letter"));
    if (!hasLower(password)) return tr(QStringLiteral("Add a lowercase letter"));
    if (!hasDigit(password)) return tr(QStringLiteral("Add a number"));
    if (!hasAnyOf(password, kBasicSymbols)) return tr(QStringLiteral("Add a symbol (@ $ ! % * ? & #)"));
    return std::nullopt;
}

Checklist checklist(const QString& password)
{
    Checklist c;
    c.length = password.size() >= 8;
    c.upper = hasUpper(password);
    c.lower = hasLower(password);
    c.digit = hasDigit(password);
    // "Abcdef1." fills all five rows because "." is in the wide set, yet isStrong refuses it.
    c.special = hasAnyOf(password, kWideSymbols);
    return c;
}

}  // namespace orvo::PasswordRules
