#pragma once

#include <QJsonValue>
#include <QLocale>
#include <QString>

#include <optional>

namespace orvo::dashboard_format {

// The prefix of the dashboards' short money, whatever the language (the budget writes its own code).
inline constexpr QStringView kMoneyPrefix{u"R$ "};

// Every figure here from a million up is shortened by LocalFormat::shortened.

// `value` with `decimals` decimals without grouping, in `locale`'s digits and decimal mark: "2.5"
// in English, "2,5" in Portuguese, "٢٫٥" in Arabic; shortened from a million up.
QString decimal(double value, int decimals, const QLocale& locale);
// An average, a rate or a span the backend works out (never below zero) with `decimals` decimals,
// shortened from a million up; "—" when it is not a number or below zero, which such a figure
// cannot be (a backend marks what it could not work out with -1).
QString average(const QJsonValue& value, int decimals, const QLocale& locale);
// A count as a plain whole number, shortened from a million up ("12.3M"); "—" for a negative one,
// which no count can be.
QString count(double value);
// The same, and "—" for a count that could not be read (none).
QString count(const std::optional<double>& value);
// `part` of `whole` in whole percent, rounded half away from zero ("38%"); "0%" of nothing, and
// "—" when either count is unknown (below zero), as a share made from it is.
QString share(double part, double whole);
// A number as the backend sent it: whole numbers without decimals, others with the decimals they
// carry (at most two), in `locale`'s decimal mark, shortened from a million up; 0 when it is not a
// number, and "—" below zero (an average or a score the backend could not work out).
QString asSent(const QJsonValue& value, const QLocale& locale);

// Short money from cents, x = cents / 100: below 1000 "R$ 999"; below 10000 one decimal and "k"
// ("R$ 2.5k"); above "R$ 123k"; from a million on shortened ("R$ 1.2M"). Rounded half away from
// zero; the digits are `locale`'s. Below zero "—": no amount of the dashboards is negative.
QString shortMoney(double cents, const QLocale& locale);
// A median in hours as a short duration: none or below zero "—"; below 1 "30m"; above 36 days with
// one decimal ("1.5d", shortened from a million days); otherwise hours with one decimal ("1.0h").
QString shortDuration(const QJsonValue& hours, const QLocale& locale);
// "%s d" with one decimal, or "—" when it is not a number or below zero.
QString days(const QJsonValue& value, const QLocale& locale);

// The words of a wire key: split at "_", each part capitalised ("CONFERENCE_ROOM" → "Conference Room").
QString keyWords(const QString& key);
// A month key ("2025-03") as the locale's short month name; any other text unchanged.
QString monthName(const QString& key, const QLocale& locale);

// Half away from zero, as an integer.
qint64 roundHalfAway(double value);

}  // namespace orvo::dashboard_format
