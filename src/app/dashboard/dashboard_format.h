#pragma once

#include <QJsonValue>
#include <QLocale>
#include <QString>

namespace orvo::dashboard_format {

// The currency the dashboards' money is in; the budget writes the same code.
inline constexpr QLatin1StringView kCurrency{"BRL"};

// `value` with `decimals` decimals, in Latin digits with `locale`'s decimal mark (the budget's),
// without grouping: "2.5" in English, "2,5" in Portuguese.
QString decimal(double value, int decimals, const QLocale& locale);
// A count as a plain whole number; "—" for a negative one, which no count can be.
QString count(qint64 value);
// A number as the backend sent it: whole numbers without decimals, others with the decimals they
// carry (at most two), in `locale`'s decimal mark; 0 when it is not a number.
QString asSent(const QJsonValue& value, const QLocale& locale);

// Short money from cents, x = cents / 100: below 1000 "BRL 999"; below 10000 one decimal and "k"
// ("BRL 2.5k"); above "BRL 123k". Rounded half away from zero.
QString shortMoney(qint64 cents, const QLocale& locale);
// A median in hours as a short duration: none "—"; below 1 "30m"; above 36 days with one decimal
// ("1.5d"); otherwise hours with one decimal ("1.0h").
QString shortDuration(const QJsonValue& hours, const QLocale& locale);
// "%s d" with one decimal, or "—" when it is not a number.
QString days(const QJsonValue& value, const QLocale& locale);

// The words of a wire key: split at "_", each part capitalised ("CONFERENCE_ROOM" → "Conference Room").
QString keyWords(const QString& key);
// A month key ("2025-03") as the locale's short month name; any other text unchanged.
QString monthName(const QString& key, const QLocale& locale);

// Half away from zero, as an integer.
qint64 roundHalfAway(double value);

}  // namespace orvo::dashboard_format
