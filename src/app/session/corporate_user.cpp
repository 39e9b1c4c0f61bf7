/*
 * Reduces typed text to a bare user name and judges the result. validate() cleans its input before
 * testing it, so it accepts text whose cleaned form is valid, and callers need sanitize() for the
 * name itself.
 */
#include "session/corporate_user.h"

#include "core/l10n/l10n.h"

#include <QRegularExpression>

namespace orvo {

QString CorporateUser::sanitize(const QString& text)
{
    QString value = text.toLower().trimmed();
    const qsizetype at = value.indexOf(QLatin1Char('@'));
    if (at >= 0) value.truncate(at);
    QString cleaned;
    cleaned.reserve(value.size());
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'.' || u == u'_' || u == u'-')
            cleaned.append(c);
    }
    return cleaned;
}

bool CorporateUser::hasValidShape(const QString& cleaned)
{
    // The optional group lets a single character pass: "a" and "a.b" match, ".ab" and "ab-" do
    // not.
    static const QRegularExpression valid(QStringLiteral("^[a-z0-9](?:[a-z0-9._-]*[a-z0-9])?$"));
    return valid.match(cleaned).hasMatch();
}

std::optional<QString> CorporateUser::validate(const std::optional<QString>& value)
{
    const QString cleaned = sanitize(value.value_or(QString()));
    if (cleaned.isEmpty()) return tr(QStringLiteral("Username is required"));
    // Counted after cleaning: "a!b" becomes "ab", two characters, and is refused.
    if (cleaned.size() < kMinLength) return trArgs(QStringLiteral("At least %s characters"), {kMinLength});
    if (!hasValidShape(cleaned)) return tr(QStringLiteral("Letters, numbers, dots, hyphen and underscore only"));
    return std::nullopt;
}

QString CorporateUser::filterEdit(const QString& text)
{
    // The cut counts raw characters: ten leading spaces before a long name leave at most 54.
    return sanitize(text.left(kMaxLength));
}

}  // namespace orvo
