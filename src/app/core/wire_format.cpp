/*
 * Reads and writes dates, times and instants digit by digit, with no locale involved. The readers
 * check separators and digit counts first, then leave calendar validity to QDate and QTime; any
 * failure comes back as an invalid value. The writers test validity before they format, and share
 * the zero-padding helper.
 */
#include "core/wire_format.h"

namespace orvo {
namespace {

// Compares code units because QChar::isDigit would also accept the digits of other scripts.
int asciiDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') ? int(u - u'0') : -1;
}

// Exactly `count` ASCII digits at `pos`, or -1.
int readDigits(QStringView s, qsizetype pos, int count)
{
    // The bounds are checked here, so callers may pass a position past the end.
    if (pos < 0 || pos + count > s.size()) return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const int d = asciiDigit(s[pos + i]);
        if (d < 0) return -1;
        value = value * 10 + d;
    }
    return value;
}

// Appends `value` with at least `width` digits (ASCII, zero-padded).
void appendNumber(QString& out, int value, int width)
{
    char buffer[12];
    int n = 0;
    unsigned v = unsigned(value < 0 ? -value : value);
    // Digits are gathered last first and written back in reverse. The loop runs at least once, so
    // 0 still gives a digit: 7 at width 3 becomes "007".
    do {
        buffer[n++] = char('0' + v % 10);
        v /= 10;
    } while (v != 0 && n < 11);
    if (value < 0) out += QLatin1Char('-');
    for (int i = n; i < width; ++i) out += QLatin1Char('0');
    while (n > 0) out += QLatin1Char(buffer[--n]);
}

// Expects a valid date, which each caller checks first; an invalid one would come out as
// "0000-00-00".
QString formatDate(QDate date)
{
    QString out;
    out.reserve(10);
    appendNumber(out, date.year(), 4);
    out += QLatin1Char('-');
    appendNumber(out, date.month(), 2);
    out += QLatin1Char('-');
    appendNumber(out, date.day(), 2);
    return out;
}

}  // namespace

QDateTime parseIsoInstant(QStringView s)
{
    // Date: exactly "yyyy-MM-dd".
    if (s.size() < 10 || s[4] != u'-' || s[7] != u'-') return {};
    const int year = readDigits(s, 0, 4);
    const int month = readDigits(s, 5, 2);
    const int day = readDigits(s, 8, 2);
    if (year < 0 || month < 0 || day < 0) return {};
    const QDate date(year, month, day);
    if (!date.isValid()) return {};
    if (s.size() == 10) return QDateTime(date, QTime(0, 0), Qt::LocalTime);

    // Time: "T" or a blank, then "HH:mm", optional ":ss", optional fraction after the seconds.
    if (s[10] != u'T' && s[10] != u' ') return {};
    qsizetype i = 11;
    const int hour = readDigits(s, i, 2);
    if (hour < 0 || i + 2 >= s.size() || s[i + 2] != u':') return {};
    const int minute = readDigits(s, i + 3, 2);
    if (minute < 0) return {};
    // From the start of "HH" to just after "HH:mm", index 16.
    i += 5;
    int second = 0;
    int msec = 0;
    if (i < s.size() && s[i] == u':') {
        second = readDigits(s, i + 1, 2);
        if (second < 0) return {};
        i += 3;
        if (i < s.size() && (s[i] == u'.' || s[i] == u',')) {
            ++i;
            const qsizetype start = i;
            for (; i < s.size() && asciiDigit(s[i]) >= 0; ++i) {
                if (i - start < 3) msec = msec * 10 + asciiDigit(s[i]);  // finer digits are dropped
            }
            const qsizetype digits = i - start;
            if (digits == 0) return {};
            // Scales short fractions to milliseconds: ".5" reads 5, then 50, then 500. With three
            // or more digits the loop does not run.
            for (qsizetype k = digits; k < 3; ++k) msec *= 10;
        }
    }
    // Needed before building the instant: QDateTime turns an invalid time on a valid date into
    // midnight instead of failing.
    if (hour > 23 || minute > 59 || second > 59) return {};
    const QTime time(hour, minute, second, msec);
    if (i == s.size()) return QDateTime(date, time, Qt::LocalTime);

    // Zone: "Z", or a signed offset of hours with optional minutes (with or without a colon).
    if (s[i] == u'Z') return i + 1 == s.size() ? QDateTime(date, time, Qt::UTC) : QDateTime();
    if (s[i] != u'+' && s[i] != u'-') return {};
    // The offset is taken away to reach UTC: 10:00+02:00 adds -7200 seconds and gives 08:00.
    const int sign = s[i] == u'-' ? -1 : 1;
    const int offsetHours = readDigits(s, i + 1, 2);
    if (offsetHours < 0) return {};
    qsizetype j = i + 3;
    int offsetMinutes = 0;
    if (j < s.size()) {
        // "+0530" and "+05:30" meet here at the minutes; "+05:" fails because no digits follow.
        if (s[j] == u':') ++j;
        offsetMinutes = readDigits(s, j, 2);
        if (offsetMinutes < 0) return {};
        j += 2;
    }
    if (j != s.size() || offsetHours > 23 || offsetMinutes > 59) return {};
    // The same moment in UTC.
    return QDateTime(date, time, Qt::UTC).addSecs(-sign * (offsetHours * 3600 + offsetMinutes * 60));
}

QString isoInstant(const QDateTime& instant)
{
    if (!instant.isValid()) return {};
    const bool local = instant.timeSpec() == Qt::LocalTime;
    // Date and time are both read from the converted value, since the shift can change the day:
    // 2024-01-01 00:30 at +01:00 is written as 2023-12-31T23:30:00.000Z.
    const QDateTime shown = local || instant.timeSpec() == Qt::UTC ? instant : instant.toUTC();
    const QTime time = shown.time();
    QString out = formatDate(shown.date());
    out.reserve(24);
    out += QLatin1Char('T');
    appendNumber(out, time.hour(), 2);
    out += QLatin1Char(':');
    appendNumber(out, time.minute(), 2);
    out += QLatin1Char(':');
    appendNumber(out, time.second(), 2);
    out += QLatin1Char('.');
    appendNumber(out, time.msec(), 3);
    if (!local) out += QLatin1Char('Z');
    return out;
}

QString wireDate(QDate date) { return date.isValid() ? formatDate(date) : QString(); }

QString wireDate(const QDateTime& instant) { return instant.isValid() ? formatDate(instant.date()) : QString(); }

QString wireMonth(QDate date)
{
    if (!date.isValid()) return {};
    QString out;
    appendNumber(out, date.year(), 4);
    out += QLatin1Char('-');
    appendNumber(out, date.month(), 2);
    return out;
}

QString wireTime(QTime time)
{
    // Seconds are cut, not rounded: 09:59:59 gives "09:59".
    if (!time.isValid()) return {};
    QString out;
    appendNumber(out, time.hour(), 2);
    out += QLatin1Char(':');
    appendNumber(out, time.minute(), 2);
    return out;
}

QDate parseWireDate(QStringView s)
{
    if (s.size() != 10 || s[4] != u'-' || s[7] != u'-') return {};
    const int year = readDigits(s, 0, 4), month = readDigits(s, 5, 2), day = readDigits(s, 8, 2);
    if (year < 0 || month < 0 || day < 0) return {};
    // An impossible day such as 2023-02-30 passes the digit checks and becomes an invalid QDate
    // here.
    return QDate(year, month, day);
}

QDate parseWireMonth(QStringView s)
{
    if (s.size() != 7 || s[4] != u'-') return {};
    const int year = readDigits(s, 0, 4), month = readDigits(s, 5, 2);
    if (year < 0 || month < 0) return {};
    return QDate(year, month, 1);
}

QTime parseWireTime(QStringView s)
{
    // The exact length refuses "9:30" and "09:30:00"; "24:00" gets through to QTime, which makes
    // it invalid.
    if (s.size() != 5 || s[2] != u':') return {};
    const int hour = readDigits(s, 0, 2), minute = readDigits(s, 3, 2);
    if (hour < 0 || minute < 0) return {};
    return QTime(hour, minute);
}

}  // namespace orvo
