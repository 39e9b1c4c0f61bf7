#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>
#include <QVariant>

namespace orvo {

// The one number policy: every date, time and number shown to people is written with the digits
// of the chosen language's locale (L10n::intlLocale()): Arabic with
// its own Arabic-Indic digits (٠١٢٣٤٥٦٧٨٩), the other languages with Latin ones. A line built of
// several values (a date and a time, a start and an end) takes each of them from here, so that it
// never mixes two shapes of digits. Wire values (a stored "09:30", a reference code) are never
// passed through here: only what is shown.
namespace LocalFormat {

// The locale for people (dates, month names, digits).
QLocale locale();
// `text`, built from Latin digits (a stored time, a count written by QString::number), with its
// digits in the locale's shape; nothing else changes.
QString digits(const QString& text);
// The same with the digits of `locale`.
QString digits(const QString& text, const QLocale& locale);
// A whole number in the locale's digits (no group marks).
QString number(qint64 value);
// A whole number in Latin digits whatever the language. A line keeps one family of digits: one
// that holds a form written in Latin letters and never translated - a short count with its unit
// letter ("23h", "5m", "1h05"), an amount after its currency code ("BRL 2.000,00") - writes every
// figure it holds in Latin digits, like those letters; every other line takes the locale's.
QString latin(qint64 value);
// "part / whole" (a progress count: "10 / 22"), in the locale's digits.
QString fraction(qint64 part, qint64 whole);
// "typed/most" (a field's character counter: "12/500"), in the locale's digits.
QString counter(qint64 typed, qint64 most);
// A value as shown in a line: a number (whole or not) in the locale's digits and decimal mark, no
// group marks; anything else as its own text, unchanged (a name keeps the digits it was given).
QString shown(const QVariant& value);
// A time of day on the 24-hour clock, "HH:mm", in the locale's digits.
QString time(const QTime& time);
// A stored time ("HH:mm" or "HH:mm:ss") shown as time(); a text that does not read as a time is
// shown as it is, its digits in the locale's shape.
QString time(const QString& stored);
// "start – end" from two stored times.
QString timeRange(const QString& start, const QString& end);
// A date or an instant in a date pattern ("MMM d, yyyy", "dddd, MMMM d"), with the locale's month
// and weekday names, digits and punctuation (datePattern). Every date shown to people is written
// here (a date field takes datePattern for its display format).
QString date(const QDate& date, const QString& pattern);
QString date(const QDateTime& when, const QString& pattern);
QString date(const QDate& date, const QString& pattern, const QLocale& locale);
QString date(const QDateTime& when, const QString& pattern, const QLocale& locale);
// `pattern` with the comma of `locale`'s script: Arabic writes "،" ("الخميس، ديسمبر ١٧"), every
// other language of the app the Latin ",".
QString datePattern(const QString& pattern, const QLocale& locale);

}  // namespace LocalFormat

}  // namespace orvo
