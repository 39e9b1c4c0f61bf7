/*
 * Turns loosely typed QJsonValues into checked C++ values. The strict readers test the JSON type
 * and leave through fail, which throws; the optional ones first map a missing or null value to
 * nullopt and then apply the same test. Integers pass through wholeNumber, which checks the range
 * before converting, while the lenient readers truncate and clamp instead. The last part matches
 * an object's sorted keys against a sorted table, giving the Members template its positions.
 */
#include "core/json_fields.h"

#include "core/api_errors.h"
#include "core/wire_format.h"

#include <QJsonDocument>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace orvo::json {

void fail(QLatin1StringView key, const char* expected)
{
    throw FormatException(QStringLiteral("type error: \"%1\" is not %2").arg(key, QLatin1StringView(expected)));
}

// Both bounds are inclusive. The range test has to precede the cast, because converting a double
// that does not fit qint64 is undefined behaviour. 3.0 gives 3, while 3.5 gives nullopt.
std::optional<qint64> wholeNumber(const QJsonValue& v, qint64 min, qint64 max)
{
    if (!v.isDouble()) return std::nullopt;
    const double d = v.toDouble();
    if (!(d >= double(min) && d <= double(max))) return std::nullopt;  // NaN fails too
    if (std::trunc(d) != d) return std::nullopt;
    return qint64(d);
}

// Truncation comes before the range test, so the bounds apply to the truncated number: with a
// minimum of 0, -0.5 is accepted and gives 0, while -1.5 becomes -1 and gives nullopt.
std::optional<qint64> truncatedWhole(const QJsonValue& v, qint64 min, qint64 max)
{
    if (!v.isDouble()) return std::nullopt;
    return wholeNumber(QJsonValue(std::trunc(v.toDouble())), min, max);
}

// For the range 0 to 5, 7.9 gives 5 and 2.9 gives 2. Infinities end at a bound; the fallback is
// returned as it is, without clamping.
qint64 clampedWhole(const QJsonValue& v, qint64 min, qint64 max, qint64 fallback)
{
    if (!v.isDouble()) return fallback;
    const double d = std::trunc(v.toDouble());
    // NaN compares false with both bounds and would otherwise reach the cast below.
    if (std::isnan(d)) return fallback;
    if (d <= double(min)) return min;
    if (d >= double(max)) return max;
    return qint64(d);
}

qint64 requiredCount(const QJsonValue& v, QLatin1StringView key)
{
    // The fraction test is separate from the range test so that 2.5 throws, while 300000000, whole
    // but above kCountMax, falls through to -1.
    if (!v.isDouble() || std::trunc(v.toDouble()) != v.toDouble()) fail(key, "an integer");
    return wholeNumber(v, -kCountMax, kCountMax).value_or(-1);
}

namespace {
constexpr qint64 kIntMin = std::numeric_limits<int>::min();
constexpr qint64 kIntMax = std::numeric_limits<int>::max();
// Integers beyond 2^53 are not exact as JSON numbers.
constexpr qint64 kInt64Max = qint64(1) << 53;
}  // namespace

QString requiredString(const QJsonValue& v, QLatin1StringView key)
{
    if (!v.isString()) fail(key, "a string");
    return v.toString();
}

std::optional<QString> optionalString(const QJsonValue& v, QLatin1StringView key)
{
    if (isAbsent(v)) return std::nullopt;
    if (!v.isString()) fail(key, "a string");
    return v.toString();
}

bool requiredBool(const QJsonValue& v, QLatin1StringView key)
{
    if (!v.isBool()) fail(key, "a boolean");
    return v.toBool();
}

std::optional<bool> optionalBool(const QJsonValue& v, QLatin1StringView key)
{
    if (isAbsent(v)) return std::nullopt;
    if (!v.isBool()) fail(key, "a boolean");
    return v.toBool();
}

int requiredInt(const QJsonValue& v, QLatin1StringView key)
{
    const auto n = wholeNumber(v, kIntMin, kIntMax);
    if (!n) fail(key, "an integer");
    return int(*n);
}

// Only a missing or null value gives nullopt; a fraction or a number outside int still throws
// through requiredInt.
std::optional<int> optionalInt(const QJsonValue& v, QLatin1StringView key)
{
    if (isAbsent(v)) return std::nullopt;
    return requiredInt(v, key);
}

qint64 requiredInt64(const QJsonValue& v, QLatin1StringView key)
{
    const auto n = wholeNumber(v, -kInt64Max, kInt64Max);
    if (!n) fail(key, "an integer");
    return *n;
}

std::optional<qint64> optionalInt64(const QJsonValue& v, QLatin1StringView key)
{
    if (isAbsent(v)) return std::nullopt;
    return requiredInt64(v, key);
}

double requiredNumber(const QJsonValue& v, QLatin1StringView key)
{
    if (!v.isDouble()) fail(key, "a number");
    return v.toDouble();
}

int truncatedNumber(const QJsonValue& v, QLatin1StringView key)
{
    if (isAbsent(v)) return 0;
    if (!v.isDouble()) fail(key, "a number");
    const double d = std::trunc(v.toDouble());
    if (std::isnan(d)) return 0;
    // Saturate instead of overflowing the conversion.
    if (d <= double(kIntMin)) return int(kIntMin);
    // Both limits of int are exact as doubles, so what passes these two tests fits the cast.
    if (d >= double(kIntMax)) return int(kIntMax);
    return int(d);
}

QJsonObject requiredObject(const QJsonValue& v, QLatin1StringView key)
{
    if (!v.isObject()) fail(key, "an object");
    return v.toObject();
}

std::optional<QJsonObject> optionalObject(const QJsonValue& v, QLatin1StringView key)
{
    if (isAbsent(v)) return std::nullopt;
    return requiredObject(v, key);
}

QJsonArray requiredList(const QJsonValue& v, QLatin1StringView key)
{
    if (!v.isArray()) fail(key, "a list");
    return v.toArray();
}

std::optional<QJsonArray> optionalList(const QJsonValue& v, QLatin1StringView key)
{
    if (isAbsent(v)) return std::nullopt;
    return requiredList(v, key);
}

QDateTime requiredInstant(const QJsonValue& v, QLatin1StringView key) { return instantOf(requiredString(v, key), key); }

std::optional<QDateTime> optionalInstant(const QJsonValue& v, QLatin1StringView key)
{
    if (isAbsent(v)) return std::nullopt;
    return requiredInstant(v, key);
}

QDateTime instantOf(const QString& text, QLatin1StringView key)
{
    QDateTime instant = parseIsoInstant(text);
    // The quoted text is cut to 64 characters to bound the message. Key and text go into a single
    // arg call, so a percent sequence inside the key is not taken for a placeholder.
    if (!instant.isValid())
        throw FormatException(QStringLiteral("invalid date format in \"%1\": %2").arg(key, text.left(64)));
    return instant;
}

// The string "5" and the number 5 give the same text, so the original type cannot be told from the
// result.
QString textForm(const QJsonValue& value)
{
    if (value.isString()) return value.toString();
    // QJsonDocument writes only objects and arrays: write the value inside an array and strip it.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(text.mid(1, text.size() - 2));
}

QStringList textForms(const QJsonArray& list)
{
    QStringList out;
    out.reserve(list.size());
    for (const QJsonValue& v : list) out.append(textForm(v));
    return out;
}

QString idText(const QJsonValue& value)
{
    if (value.isString()) return value.toString();
    if (!value.isDouble()) return textForm(value);
    // Up to 2^53 in magnitude the integer route prints every digit.
    if (const std::optional<qint64> whole = wholeNumber(value, -kInt64Max, kInt64Max)) return QString::number(*whole);
    const double d = value.toDouble();
    // Larger whole numbers are printed in fixed notation with no decimals: 1e20 gives
    // 100000000000000000000. A fraction such as 2.5 goes on to the shortest form.
    if (std::isfinite(d) && std::trunc(d) == d) return QString::number(d, 'f', 0);
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

namespace {
// Three-way comparison of a key with a Latin-1 table entry, by code unit.
int compareKey(QStringView key, QLatin1StringView entry)
{
    const qsizetype n = std::min(key.size(), entry.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t a = key[i].unicode();
        // The step through uchar prevents sign extension where char is signed: byte 0xE9 must
        // become 0x00E9, not 0xFFE9.
        const char16_t b = char16_t(uchar(entry[i].toLatin1()));
        if (a != b) return a < b ? -1 : 1;
    }
    // With an equal common part the shorter text sorts first, so "id" comes before "ids".
    return key.size() == entry.size() ? 0 : (key.size() < entry.size() ? -1 : 1);
}
}  // namespace

void collectPositions(const QJsonObject& object, const QLatin1StringView* keys, qsizetype count, qsizetype* positions)
{
    // QJsonObject keeps its keys in ascending order of code units (its own value() relies on that
    // with a binary search), and the table is in the same order: one walk over both finds every
    // known key, with one comparison per step.
    const QLatin1StringView* const end = keys + count;
    // Slots of keys that are not found stay untouched, so the caller fills positions with -1
    // beforehand, as Members does. With object keys a, c and table b, c: a sorts before b and is
    // skipped, c moves next past b and matches, and positions[1] becomes 1.
    const QLatin1StringView* next = keys;
    qsizetype position = 0;
    for (auto it = object.constBegin(); it != object.constEnd() && next != end; ++it, ++position) {
        const QString key = it.key();
        int order = 1;
        while (next != end && (order = compareKey(key, *next)) > 0) ++next;
        // If the inner loop runs off the table, order is still positive from the last comparison,
        // so nothing is written past the end of positions.
        if (order == 0) positions[next - keys] = position;
    }
}

}  // namespace orvo::json
