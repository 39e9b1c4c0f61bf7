#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Readers of the members of a decoded JSON object, shared by every model's fromJson.
//
// A required member must be present with the stated JSON type; an optional one may be missing or
// null but must have the stated type when present. Any other content throws FormatException, which
// leaves fromJson and reaches the caller. An integer is a JSON number with no fraction part that
// fits the field; an instant is a text parsed by parseIsoInstant.
//
// Each reader takes either the object and the key, or a member's value already found (see Members)
// and its key, which names the member in the error.
namespace orvo::json {

[[noreturn]] void fail(QLatin1StringView key, const char* expected);

inline bool isAbsent(const QJsonValue& v) { return v.isUndefined() || v.isNull(); }

QString requiredString(const QJsonValue& v, QLatin1StringView key);
std::optional<QString> optionalString(const QJsonValue& v, QLatin1StringView key);
bool requiredBool(const QJsonValue& v, QLatin1StringView key);
std::optional<bool> optionalBool(const QJsonValue& v, QLatin1StringView key);
int requiredInt(const QJsonValue& v, QLatin1StringView key);
std::optional<int> optionalInt(const QJsonValue& v, QLatin1StringView key);
qint64 requiredInt64(const QJsonValue& v, QLatin1StringView key);
std::optional<qint64> optionalInt64(const QJsonValue& v, QLatin1StringView key);
// A number of any kind.
double requiredNumber(const QJsonValue& v, QLatin1StringView key);
// An optional number truncated towards zero (saturated at the limits of int); 0 when missing.
int truncatedNumber(const QJsonValue& v, QLatin1StringView key);
QJsonObject requiredObject(const QJsonValue& v, QLatin1StringView key);
std::optional<QJsonObject> optionalObject(const QJsonValue& v, QLatin1StringView key);
QJsonArray requiredList(const QJsonValue& v, QLatin1StringView key);
std::optional<QJsonArray> optionalList(const QJsonValue& v, QLatin1StringView key);
QDateTime requiredInstant(const QJsonValue& v, QLatin1StringView key);
std::optional<QDateTime> optionalInstant(const QJsonValue& v, QLatin1StringView key);

// The same readers on a member looked up by key.
inline QString requiredString(const QJsonObject& o, QLatin1StringView key) { return requiredString(o.value(key), key); }
inline std::optional<QString> optionalString(const QJsonObject& o, QLatin1StringView key) { return optionalString(o.value(key), key); }
inline bool requiredBool(const QJsonObject& o, QLatin1StringView key) { return requiredBool(o.value(key), key); }
inline std::optional<bool> optionalBool(const QJsonObject& o, QLatin1StringView key) { return optionalBool(o.value(key), key); }
inline int requiredInt(const QJsonObject& o, QLatin1StringView key) { return requiredInt(o.value(key), key); }
inline std::optional<int> optionalInt(const QJsonObject& o, QLatin1StringView key) { return optionalInt(o.value(key), key); }
inline qint64 requiredInt64(const QJsonObject& o, QLatin1StringView key) { return requiredInt64(o.value(key), key); }
inline std::optional<qint64> optionalInt64(const QJsonObject& o, QLatin1StringView key) { return optionalInt64(o.value(key), key); }
inline double requiredNumber(const QJsonObject& o, QLatin1StringView key) { return requiredNumber(o.value(key), key); }
inline int truncatedNumber(const QJsonObject& o, QLatin1StringView key) { return truncatedNumber(o.value(key), key); }
inline QJsonObject requiredObject(const QJsonObject& o, QLatin1StringView key) { return requiredObject(o.value(key), key); }
inline std::optional<QJsonObject> optionalObject(const QJsonObject& o, QLatin1StringView key) { return optionalObject(o.value(key), key); }
inline QJsonArray requiredList(const QJsonObject& o, QLatin1StringView key) { return requiredList(o.value(key), key); }
inline std::optional<QJsonArray> optionalList(const QJsonObject& o, QLatin1StringView key) { return optionalList(o.value(key), key); }
inline QDateTime requiredInstant(const QJsonObject& o, QLatin1StringView key) { return requiredInstant(o.value(key), key); }
inline std::optional<QDateTime> optionalInstant(const QJsonObject& o, QLatin1StringView key) { return optionalInstant(o.value(key), key); }

// Parses `text` as an instant or fails naming `key`.
QDateTime instantOf(const QString& text, QLatin1StringView key);

// The text form of a value: a text as itself, any other value as compact JSON ("5", "true").
QString textForm(const QJsonValue& value);
QStringList textForms(const QJsonArray& list);

// The text of an id sent as a text or a number, written exactly: a whole number with all its
// digits (1000000 stays "1000000", never "1e+06"), any other number in its shortest exact form.
// Anything else gives its textForm.
QString idText(const QJsonValue& value);

// Each element of `list` must be an object; `decode` turns it into T. Order kept.
template <typename T, typename Decode>
QList<T> objectList(const QJsonArray& list, QLatin1StringView key, Decode decode)
{
    QList<T> out;
    out.reserve(list.size());
    for (const QJsonValue& element : list) {
        if (!element.isObject()) fail(key, "a list of objects");
        out.append(decode(element.toObject()));
    }
    return out;
}

// Integer form of a number: whole and within [min, max], else nullopt.
std::optional<qint64> wholeNumber(const QJsonValue& v, qint64 min, qint64 max);
// A number truncated towards zero, within [min, max], else nullopt (also for what is not a number).
std::optional<qint64> truncatedWhole(const QJsonValue& v, qint64 min, qint64 max);

// A count or a score of a lenient reader: a number truncated towards zero and clamped to
// [min, max]; `fallback` when the value is not a number. Never converts out of range.
qint64 clampedWhole(const QJsonValue& v, qint64 min, qint64 max, qint64 fallback);
// The bound of what such readers take as a count (people, items, bookings, signatures): far
// beyond any venue, and small enough that a few of them add up without overflowing an int.
inline constexpr qint64 kCountMax = 100'000'000;
// A count a strict reader requires as an integer: a whole number of any size, else it fails
// naming `key`. Its value when within [-kCountMax, kCountMax]; beyond, -1 (unknown, shown "—" as a
// negative count is), never converted out of range.
qint64 requiredCount(const QJsonValue& v, QLatin1StringView key);
inline qint64 requiredCount(const QJsonObject& o, QLatin1StringView key) { return requiredCount(o.value(key), key); }

// Whether `keys` is in strictly ascending order (checked at compile time by Members' users).
template <std::size_t N>
constexpr bool isSorted(const std::array<QLatin1StringView, N>& keys)
{
    for (std::size_t i = 1; i < N; ++i) {
        const QLatin1StringView a = keys[i - 1], b = keys[i];
        std::size_t k = 0;
        while (k < std::size_t(a.size()) && k < std::size_t(b.size()) && a[k] == b[k]) ++k;
        const bool less = k < std::size_t(b.size()) && (k == std::size_t(a.size()) || a[k].unicode() < b[k].unicode());
        if (!less) return false;
    }
    return true;
}

// Where each of `count` sorted keys sits in `object` (position in iteration order), -1 when absent.
void collectPositions(const QJsonObject& object, const QLatin1StringView* keys, qsizetype count, qsizetype* positions);

// The members of a large object, found in one pass over it instead of one search per key. `keys`
// is the table of known keys in ascending order; member i is the value of keys[i], Undefined when
// the object lacks it. Keys the table does not know are skipped. The object must outlive this.
template <std::size_t N>
class Members {
public:
    Members(const QJsonObject& object, const std::array<QLatin1StringView, N>& keys) : object_(object)
    {
        positions_.fill(-1);
        collectPositions(object, keys.data(), qsizetype(N), positions_.data());
    }
    QJsonValue operator[](std::size_t i) const
    {
        const qsizetype at = positions_[i];
        return at < 0 ? QJsonValue(QJsonValue::Undefined) : QJsonValue((object_.constBegin() + at).value());
    }

private:
    const QJsonObject& object_;
    std::array<qsizetype, N> positions_;
};

}  // namespace orvo::json
