#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>

namespace orvo {

// Fixed text formats of values on the wire. They never use the display locale: digits are ASCII
// and field widths are fixed whatever language the user chose.

// Parses an ISO 8601 instant: "yyyy-MM-dd", optionally followed by "T" or a blank and "HH:mm",
// optional ":ss", an optional fraction of a second ("." or "," and digits) and an optional zone
// ("Z", "+HH", "+HHMM" or "+HH:MM"; "-" likewise). A text with a zone gives a UTC instant (shifted
// by the offset), one without a zone a local instant, a date alone local midnight. Anything else
// (surrounding blanks, lower-case "t" or "z", hours without minutes, 24:00, out-of-range fields,
// non-ASCII digits) gives an invalid QDateTime.
QDateTime parseIsoInstant(QStringView text);

// ISO 8601 text of an instant with milliseconds: a trailing "Z" when it is UTC (an instant with an
// offset or zone is written as the same moment in UTC), no zone when it is local. Empty when invalid.
QString isoInstant(const QDateTime& instant);

// "yyyy-MM-dd" of a calendar day; empty when invalid.
QString wireDate(QDate date);
// "yyyy-MM-dd" of an instant's own calendar day as held: the UTC day of a UTC instant, the local
// day of a local one (no conversion between the two).
QString wireDate(const QDateTime& instant);
// "yyyy-MM" of the month of a day; empty when invalid.
QString wireMonth(QDate date);
// "HH:mm" of a time of day; empty when invalid.
QString wireTime(QTime time);

// Strict readers of the same formats; an invalid value when the text has another shape.
QDate parseWireDate(QStringView text);
QDate parseWireMonth(QStringView text);  // the first day of the month
QTime parseWireTime(QStringView text);

}  // namespace orvo
