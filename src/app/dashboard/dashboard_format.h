#pragma once

#include <QJsonValue>
#include <QLocale>
#include <QString>

#include <optional>

namespace orvo::dashboard_format {

// The prefix of the dashboards' short money, whatever the language (the budget writes its own code).
inline constexpr QStringView kMoneyPrefix{u"R$ "};

// `value` with `decimals` decimals without grouping, in `locale`'s digits and decimal mark: "2.5"
// in English, "2,5" in Portuguese, "٢٫٥" in Arabic.
QString decimal(double value, int decimals, const QLocale& locale);
// A count as a plain whole number; "—" for a negative one, which no count can be.
QString count(qint64 value);
// The same, and "—" for a count that could not be read (none).
QString count(const std::optional<qint64>& value);
// `part` of `whole` in whole percent, rounded half away from zero ("38%"); "0%" of nothing, and
// "—" when either count is unknown (below zero), as a share made from it is.
QString share(qint64 part, qint64 whole);
// A number as the backend sent it: whole numbers without decimals, others with the decimals they
// carry (at most two), in `locale`'s decimal mark; 0 when it is not a number.
QString asSent(const QJsonValue& value, const QLocale& locale);

// Short money from cents, x = cents / 100: below 1000 "R$ 999"; below 10000 one decimal and "k"
// ("R$ 2.5k"); above "R$ 123k". Rounded half away from zero; the digits are `locale`'s.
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
