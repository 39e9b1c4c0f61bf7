/*
 * Turns numbers, times and dates into display text for the current language. The locale is built
 * afresh from L10n at each call, so a change of language shows in the next text with no cache to
 * reset. Typed values are formatted by QLocale, while text already written only has its Latin
 * digits swapped. Date patterns get their script's comma before they are formatted.
 */
#include "core/l10n/local_format.h"

#include "core/l10n/l10n.h"

namespace orvo::LocalFormat {

using namespace Qt::StringLiterals;

QLocale locale() { return QLocale(L10n::intlLocale()); }

QString digits(const QString& text) { return digits(text, locale()); }

QString digits(const QString& text, const QLocale& locale)
{
    const QString zero = locale.zeroDigit();
    if (zero == u"0"_s || zero.isEmpty()) return text;
    QString out;
    out.reserve(text.size());
    const bool pair = zero.size() == 2;  // a zero outside the basic plane
    // The other digits are reached by adding to the zero's code point: with a zero of U+0660, '3'
    // gives U+0660 + 3 = U+0663. A zero held as two UTF-16 units is joined first, or the sum would
    // start from half a character.
    const char32_t base = pair ? QChar::surrogateToUcs4(zero.at(0), zero.at(1)) : zero.at(0).unicode();
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            const char32_t code = base + char32_t(c.unicode() - u'0');
            out += QString::fromUcs4(&code, 1);
        } else {
            out += c;
        }
    }
    return out;
}

QString number(qint64 value)
{
    QLocale l = locale();
    // Without this option 12500 would read "12,500" in en_US.
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(value);
}

QString latin(qint64 value) { return QString::number(value); }

QString fraction(qint64 part, qint64 whole) { return number(part) + u" / "_s + number(whole); }

QString counter(qint64 typed, qint64 most) { return number(typed) + u'/' + number(most); }

QString shown(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return number(value.toLongLong());
    // Goes through text because values above the qint64 range would not survive toLongLong() in
    // the case above.
    case QMetaType::ULongLong:
        return digits(value.toString());
    case QMetaType::Double:
    case QMetaType::Float: {
        QLocale l = locale();
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l.toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    }
    default:
        return value.toString();
    }
}

QString time(const QTime& time) { return locale().toString(time, u"HH:mm"_s); }

QString time(const QString& stored)
{
    // The strict form comes first, then the one with seconds, then a one-digit hour: "09:30:15"
    // and "9:30" both end as "09:30".
    QTime t = QTime::fromString(stored, u"HH:mm"_s);
    if (!t.isValid()) t = QTime::fromString(stored, u"HH:mm:ss"_s);
    if (!t.isValid()) t = QTime::fromString(stored, u"H:mm"_s);
    return t.isValid() ? time(t) : digits(stored);
}

QString timeRange(const QString& start, const QString& end) { return time(start) + u" – "_s + time(end); }

// The qualified name is needed: the parameter hides the function of the same name.
QString date(const QDate& date, const QString& pattern) { return LocalFormat::date(date, pattern, locale()); }

QString date(const QDateTime& when, const QString& pattern) { return LocalFormat::date(when, pattern, locale()); }

QString date(const QDate& date, const QString& pattern, const QLocale& locale)
{
    return locale.toString(date, datePattern(pattern, locale));
}

QString date(const QDateTime& when, const QString& pattern, const QLocale& locale)
{
    return locale.toString(when, datePattern(pattern, locale));
}

QString datePattern(const QString& pattern, const QLocale& locale)
{
    if (locale.script() != QLocale::ArabicScript) return pattern;
    QString out = pattern;
    return out.replace(u',', u'\u060C');
}

}  // namespace orvo::LocalFormat
