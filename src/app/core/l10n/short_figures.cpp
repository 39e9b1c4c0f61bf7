/*
 * Shortens large figures by trying the scales from millions upwards and writing the first one that
 * fits. The number is built with Latin digits and "." and then given the locale's shape; figure()
 * falls back to shown() when there is nothing to shorten.
 */
#include "core/l10n/short_figures.h"

#include "core/l10n/local_format.h"

#include <QVariant>

#include <cmath>
#include <iterator>

namespace orvo::LocalFormat {

using namespace Qt::StringLiterals;

QChar latinDecimalMark(const QLocale& locale) { return locale.decimalPoint() == u"."_s ? u'.' : u','; }

QString decimalText(QString text, const QLocale& locale)
{
    const QString zero = locale.zeroDigit();
    if (zero.isEmpty() || zero == u"0"_s) return text.replace(u'.', latinDecimalMark(locale));
    return digits(text.replace(u"."_s, locale.decimalPoint()), locale);
}

std::optional<QString> shortened(double value, const QLocale& locale)
{
    if (!std::isfinite(value) || std::abs(value) < 1e6) return std::nullopt;
    struct Scale {
        double size;
        QChar letter;
    };
    static constexpr Scale kScales[] = {{1e6, u'M'}, {1e9, u'B'}, {1e12, u'T'}, {1e15, u'Q'}};
    const QString sign = value < 0 ? u"-"_s : QString();
    const double size = std::abs(value);
    QString text;
    for (const Scale& scale : kScales) {
        const double scaled = size / scale.size;
        const bool last = &scale == &kScales[std::size(kScales) - 1];
        // The limit is where rounding would give four digits: 999,500,000 is not "1000M" but moves
        // on to 0.9995 of the next scale, "1.0B". The last scale has no next one, so it runs up to
        // "9999Q".
        if (scaled >= (last ? 9999.5 : 999.5)) continue;  // reads as a thousand of this scale: the next one says it
        const double tenths = std::round(scaled * 10) / 10;
        // Tested on the rounded tenths, so that 9,960,000 gives "10M" and not "10.0M".
        const QString digitsOf = tenths < 10 ? QString::number(tenths, 'f', 1) : QString::number(std::round(scaled), 'f', 0);
        text = sign + decimalText(digitsOf, locale) + scale.letter;
        break;
    }
    // Still empty only when every scale was passed over.
    if (text.isEmpty()) text = sign + decimalText(QString::number(size, 'e', 1), locale);
    if (locale.textDirection() == Qt::RightToLeft) text = QChar(0x2066) + text + QChar(0x2069);
    return text;
}

QString figure(double value)
{
    if (const std::optional<QString> shorter = shortened(value, locale())) return *shorter;
    return shown(value);
}

}  // namespace orvo::LocalFormat
