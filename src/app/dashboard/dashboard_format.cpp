#include "dashboard/dashboard_format.h"

#include "approvals/budget_rules.h"
#include "core/json_fields.h"
#include "core/l10n/local_format.h"

#include <QDate>
#include <QStringList>

#include <QJsonValue>
#include <cmath>
#include <limits>

namespace orvo::dashboard_format {

using namespace Qt::StringLiterals;

qint64 roundHalfAway(double value)
{
    // std::round rounds halves away from zero; the result is checked before it is converted.
    return json::clampedWhole(QJsonValue(std::round(value)), std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), 0);
}

QString decimal(double value, int decimals, const QLocale& locale)
{
    if (!std::isfinite(value))
        return u"—"_s;
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(u'-') && text.count(u'0') + 2 == text.size())  // "-0.0" reads 0.0
        text.remove(0, 1);
    return text.replace(u'.', budget::decimalMark(locale));
}

QString count(qint64 value)
{
    // No count is below zero: a negative one was misread or mis-sent, and reads as unknown.
    return value < 0 ? u"—"_s : LocalFormat::number(value);
}

QString asSent(const QJsonValue& value, const QLocale& locale)
{
    if (!value.isDouble())
        return u"0"_s;
    const double v = value.toDouble();
    if (v == std::trunc(v) && std::abs(v) < 1e15)
        return QString::number(qint64(v));
    QString text = QString::number(v, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    return text.replace(u'.', budget::decimalMark(locale));
}

QString shortMoney(qint64 cents, const QLocale& locale)
{
    const double x = double(cents) / 100.0;
    const QString prefix = QString(kCurrency) + u" "_s;
    if (x < 1000)
        return prefix + QString::number(roundHalfAway(x));
    if (x < 10000)
        return prefix + decimal(x / 1000, 1, locale) + u"k"_s;
    return prefix + QString::number(roundHalfAway(x / 1000)) + u"k"_s;
}

QString shortDuration(const QJsonValue& hours, const QLocale& locale)
{
    if (!hours.isDouble())
        return u"—"_s;
    const double h = hours.toDouble();
    if (h < 1)
        return QString::number(roundHalfAway(h * 60)) + u"m"_s;
    if (h > 36)
        return decimal(h / 24, 1, locale) + u"d"_s;
    return decimal(h, 1, locale) + u"h"_s;
}

QString days(const QJsonValue& value, const QLocale& locale)
{
    if (!value.isDouble())
        return u"—"_s;
    return decimal(value.toDouble(), 1, locale) + u" d"_s;
}

QString keyWords(const QString& key)
{
    QStringList words;
    for (const QString& part : key.split(u'_')) {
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
    const QDate date = QDate::fromString(key + u"-01"_s, u"yyyy-MM-dd"_s);
    if (!date.isValid())
        return key;
    return locale.toString(date, u"MMM"_s);
}

}  // namespace orvo::dashboard_format
