#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace orvo {

// Figures shortened to a few characters: the one rule every page that shows a count, an amount or
// an average from outside follows, whatever its size.
namespace LocalFormat {

// The decimal mark a language that writes Latin digits uses in a figure: "." where its locale's
// decimal point is ".", else ",".
QChar latinDecimalMark(const QLocale& locale);
// `text`, a number written with Latin digits and ".", in `locale`'s digits and decimal mark: the
// Latin mark above where the language writes Latin digits, the language's own with its own digits.
QString decimalText(QString text, const QLocale& locale);
// The one place a figure is shortened: one of a million or more (either sign) in a few characters,
// so that no tile, row, card or axis grows with it: the scale's letter after one decimal below ten
// of it ("1.2M", "2.0B", "1.0T") and none from ten up ("10M", "123B"); Q for thousands of trillions
// ("9223Q") and beyond that a power of ten ("1.0e+21", "1.0e+308"). None below a million or for what
// is not a finite number. The digits and the decimal mark are `locale`'s. In a language written
// right to left the figure is isolated (U+2066 ... U+2069): its scale letter stays after its digits
// whatever words surround it ("%s of %s").
std::optional<QString> shortened(double value, const QLocale& locale);
// A figure as shown(): shortened() from a million up.
QString figure(double value);
}  // namespace LocalFormat

}  // namespace orvo
