/*
 * Judges a written reason and words the feedback below its field. The methods measure the trimmed
 * text the same way, so validity, message and counter agree on the length of the same input.
 */
#include "bookings/reason_rules.h"

#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"

namespace orvo {

using namespace Qt::StringLiterals;

bool ReasonRules::isValid(const QString& typed) const
{
    const qsizetype n = typed.trimmed().size();
    if (n == 0) return !required;
    return n >= kMinLength && n <= maxLength;
}

ReasonRules::Guidance ReasonRules::guidance(const QString& typed) const
{
    const qsizetype n = typed.trimmed().size();
    if (n == 0) return required ? Guidance{trArgs(u"At least %s characters"_s, {kMinLength})} : Guidance{tr(u"Optional"_s)};
    if (n < kMinLength) {
        const qsizetype rest = kMinLength - n;
        // With 9 characters rest is 1 and the singular text is used; with 7 it is 3 and the plural
        // one is.
        return Guidance{rest == 1 ? trArgs(u"%s more character needed"_s, {rest}) : trArgs(u"%s more characters needed"_s, {rest}),
                        true};
    }
    if (n <= maxLength) return Guidance{};
    return Guidance{trArgs(u"%s character(s) over the limit"_s, {n - maxLength}), true};
}

QString ReasonRules::counter(const QString& typed) const
{
    return LocalFormat::counter(typed.trimmed().size(), maxLength);
}

}  // namespace orvo
