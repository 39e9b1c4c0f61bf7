/*
 * Turns counts, averages, money, durations and wire keys into the short texts of the dashboards.
 * The usual order is to answer an unusable value with a dash, then offer it to shortened, and only
 * then write out its digits. decimal does the last step for average, shortDuration, days and part
 * of shortMoney, while share ends in count. Callers pass the locale, except to count and share,
 * which rely on LocalFormat for it.
 */
#include "dashboard/dashboard_format.h"

#include "core/json_fields.h"
#include "core/l10n/local_format.h"
#include "core/l10n/short_figures.h"

#include <QDate>
#include <QStringList>

#include <QJsonValue>
#include <cmath>
#include <iterator>
#include <limits>

namespace orvo::dashboard_format {

using namespace Qt::StringLiterals;

namespace {

QString shaped(const QString& text, const QLocale& locale) { return LocalFormat::decimalText(text, locale); }
std::optional<QString> shortened(double value, const QLocale& locale) { return LocalFormat::shortened(value, locale); }

}  // namespace

qint64 roundHalfAway(double value)
{
    // std::round rounds halves away from zero; the result is checked before it is converted.
    return json::clampedWhole(QJsonValue(std::round(value)), std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), 0);
}

QString decimal(double value, int decimals, const QLocale& locale)
{
    if (!std::isfinite(value))
        return u"—"_s;
    // Has to come before the digits are written, since a shortened text replaces them entirely and
    // ignores decimals.
    if (const std::optional<QString> shorter = shortened(value, locale))
        return *shorter;
    QString text = QString::number(value, 'f', decimals);
    // Rounding can leave a sign on nothing: -0.04 with one decimal gives "-0.0", whose two zeros
    // plus sign and point make up all four characters.
    if (text.startsWith(u'-') && text.count(u'0') + 2 == text.size())  // "-0.0" reads 0.0
        text.remove(0, 1);
    return shaped(text, locale);
}

QString average(const QJsonValue& value, int decimals, const QLocale& locale)
{
    // isDouble tests the JSON type, so a number sent as text also reads as a dash.
    if (!value.isDouble() || value.toDouble() < 0)
        return u"—"_s;
    return decimal(value.toDouble(), decimals, locale);
}

QString count(double value)
{
    // No count is below zero: a negative one was misread or mis-sent, and reads as unknown.
    if (!std::isfinite(value) || value < 0)
        return u"—"_s;
    if (const std::optional<QString> shorter = shortened(value, LocalFormat::locale()))
        return *shorter;
    // Truncates, not rounds: 7.9 reads 7.
    return LocalFormat::number(qint64(std::trunc(value)));  // below a million
}

QString count(const std::optional<double>& value)
{
    return value ? count(*value) : u"—"_s;
}

QString share(double part, double whole)
{
    if (!std::isfinite(part) || !std::isfinite(whole) || part < 0 || whole < 0)
        return u"—"_s;
    // The ratio first: a hundred times the largest count is no finite number.
    const double percent = whole > 0 ? std::round(part / whole * 100.0) : 0.0;
    // Going through count gives the percentage the same shortening as other counts, should part
    // far exceed whole. 3 of 8 is 37.5 and reads 38%.
    return std::isfinite(percent) ? count(percent) + u"%"_s : u"—"_s;
}

QString asSent(const QJsonValue& value, const QLocale& locale)
{
    if (!value.isDouble())
        return shaped(u"0"_s, locale);
    const double v = value.toDouble();
    if (v < 0)
        return u"—"_s;
    // Large values leave here, which keeps the conversion to qint64 below within range.
    if (const std::optional<QString> shorter = shortened(v, locale))
        return *shorter;
    if (v == std::trunc(v))
        return shaped(QString::number(qint64(v)), locale);
    QString text = QString::number(v, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    return shaped(text, locale);
}

QString shortMoney(double cents, const QLocale& locale)
{
    if (!std::isfinite(cents) || cents < 0)
        return u"—"_s;
    const double x = cents / 100.0;
    const QString prefix = kMoneyPrefix.toString();
    // Tests the amount in whole units, not cents, so shortening starts at a million units.
    if (const std::optional<QString> shorter = shortened(x, locale))
        return prefix + *shorter;
    if (x < 1000)
        return prefix + shaped(QString::number(roundHalfAway(x)), locale);
    // 250000 cents are x = 2500 and read "R$ 2.5k"; 12345600 cents are x = 123456 and fall through
    // to "R$ 123k".
    if (x < 10000)
        return prefix + decimal(x / 1000, 1, locale) + u"k"_s;
    return prefix + shaped(QString::number(roundHalfAway(x / 1000)), locale) + u"k"_s;
}

QString shortDuration(const QJsonValue& hours, const QLocale& locale)
{
    if (!hours.isDouble() || hours.toDouble() < 0)
        return u"—"_s;
    const double h = hours.toDouble();
    if (h < 1)
        return shaped(QString::number(roundHalfAway(h * 60)), locale) + u"m"_s;
    // Exactly 36 hours still reads "36.0h"; 48 hours read "2.0d".
    if (h > 36)
        return decimal(h / 24, 1, locale) + u"d"_s;
    return decimal(h, 1, locale) + u"h"_s;
}

QString days(const QJsonValue& value, const QLocale& locale)
{
    if (!value.isDouble() || value.toDouble() < 0)
        return u"—"_s;
    return decimal(value.toDouble(), 1, locale) + u" d"_s;
}

QString keyWords(const QString& key)
{
    QStringList words;
    for (const QString& part : key.split(u'_')) {
        // An empty part is kept, so a doubled underscore becomes two spaces and the join still
        // mirrors the key.
        if (part.isEmpty()) {
            words.append(QString());
            continue;
        }
        words.append(part.left(1) + part.mid(1).toLower());
    }
    return words.join(u' ');
}

QString monthName(const QString& key, const QLocale& locale)
{
    // A month key has no day, so the first is added to make a full date: "2025-03" becomes
    // "2025-03-01". A key such as "2025-13" gives an invalid date and is returned as it came.
    const QDate date = QDate::fromString(key + u"-01"_s, u"yyyy-MM-dd"_s);
    if (!date.isValid())
        return key;
    return locale.toString(date, u"MMM"_s);
}

}  // namespace orvo::dashboard_format
