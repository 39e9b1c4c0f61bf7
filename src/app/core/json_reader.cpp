/*
 * Reads JSON text in one forward pass, with at_ as the cursor and end_ as the limit. A caller
 * opens a container with beginObject or beginArray, then calls nextMember or nextElement until it
 * returns false, and must read or skip exactly one value after each true. All containers share
 * depth_ and the single flag first_. Strings are validated by scanString before being decoded, and
 * errors leave as exceptions through fail. finish checks that nothing but blanks follows the
 * value.
 */
#include "core/json_reader.h"

#include <QJsonArray>
#include <QJsonObject>

#include <charconv>
#include <cmath>
#include <system_error>

namespace orvo::json {

namespace {

inline bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The -1 for a non-digit lets scanString reject a bad escape; unescape combines the results
// without testing them again.
inline int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length of the valid UTF-8 sequence of a character at `p` (its first byte at least 0x80),
// 0 when it is not one: a stray continuation byte, an overlong form, a surrogate, a character
// beyond U+10FFFF or a sequence cut short by `end`.
inline int utf8Length(const unsigned char* p, const unsigned char* end)
{
    const unsigned char b = p[0];
    // The bound is tested before the byte is read, so a sequence cut off by the end of the text is
    // never read past it.
    const auto continuation = [&](int i) { return p + i < end && (p[i] & 0xC0) == 0x80; };
    // Lead bytes 0xC0 and 0xC1 could only encode characters below 0x80, an overlong form, so they
    // fall through to 0.
    if (b >= 0xC2 && b <= 0xDF) return continuation(1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        if (!continuation(1) || !continuation(2)) return 0;
        if (b == 0xE0 && p[1] < 0xA0) return 0;  // overlong
        if (b == 0xED && p[1] >= 0xA0) return 0;  // a surrogate
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
        if (b == 0xF0 && p[1] < 0x90) return 0;  // overlong
        if (b == 0xF4 && p[1] >= 0x90) return 0;  // beyond U+10FFFF
        return 4;
    }
    return 0;
}

}  // namespace

// It always throws, so callers carry on as if their check had passed. The scanners that walk with
// a local pointer store it in at_ first, so that the cursor stands at the problem.
void Reader::fail(const char* expected) const { throw Error(offset(), expected); }

void Reader::skipBlanks()
{
    while (at_ != end_ && isBlank(*at_)) ++at_;
}

// Returns the next non-blank byte without consuming it. Since it throws at the end of the text,
// callers may dereference or advance at_ once afterwards.
char Reader::next()
{
    skipBlanks();
    if (at_ == end_) fail("more text (the text ends early)");
    return *at_;
}

// Decides from the first byte alone and consumes only blanks. A word starting with t counts as
// boolean here; its remaining letters are checked when it is read or skipped.
Reader::Kind Reader::peek()
{
    switch (next()) {
    case '{':
        return Kind::object;
    case '[':
        return Kind::array;
    case '"':
        return Kind::string;
    case 't':
    case 'f':
        return Kind::boolean;
    case 'n':
        return Kind::null;
    default:
        if (*at_ == '-' || isDigit(*at_)) return Kind::number;
        fail("a value");
    }
}

void Reader::enter()
{
    // The limit also bounds the recursion of skipValue and readValue, which go one call deeper per
    // container.
    if (++depth_ > kMaxDepth) fail("less deeply nested objects and arrays");
    ++at_;
    // One flag serves all levels: the parent has already cleared it before handing out the
    // element, and the inner container clears it on its first step, even when empty.
    first_ = true;
}

void Reader::beginObject()
{
    if (next() != '{') fail("an object");
    enter();
}

// Leaves the cursor after the colon, ready for the value. The name is a view into the source text
// with its escapes unresolved; when escaped is set it needs unescape. For {"a":1} the first call
// gives a, and the second, made after reading 1, sees the brace and returns false.
bool Reader::nextMember(QByteArrayView* name, bool* escaped)
{
    char c = next();
    if (first_) {
        first_ = false;
    } else if (c == ',') {
        ++at_;
        c = next();
        // Checked here so that a trailing comma, as in {"a":1,}, is not taken for the end of the
        // object.
        if (c != '"') fail("a member's name after the comma");
    } else if (c != '}') {
        fail("a comma or the end of the object");
    }
    if (c == '}') {
        ++at_;
        --depth_;
        return false;
    }
    if (c != '"') fail("a member's name");
    const char* start = ++at_;
    // scanString stops just after the closing quote, hence the minus one in the length of the
    // name.
    scanString(escaped);
    *name = QByteArrayView(start, at_ - 1 - start);
    if (next() != ':') fail("a colon after the member's name");
    ++at_;
    return true;
}

void Reader::beginArray()
{
    if (next() != '[') fail("an array");
    enter();
}

bool Reader::nextElement()
{
    const char c = next();
    if (first_) {
        first_ = false;
        if (c != ']') return true;
    } else if (c == ',') {
        ++at_;
        // What follows the comma is not examined here: in [1,] the value read next meets the
        // bracket and fails.
        return true;
    } else if (c != ']') {
        fail("a comma or the end of the array");
    }
    ++at_;
    --depth_;
    return false;
}

// Expects the cursor just after the opening quote and leaves it just after the closing one. It
// checks the content without copying it, and reports whether any backslash occurred so that
// callers can choose the cheaper decoding.
void Reader::scanString(bool* escaped)
{
    *escaped = false;
    const auto* p = reinterpret_cast<const unsigned char*>(at_);
    const auto* end = reinterpret_cast<const unsigned char*>(end_);
    while (true) {
        // Plain ASCII runs first: the common case.
        while (p != end && *p >= 0x20 && *p < 0x80 && *p != '"' && *p != '\\') ++p;
        if (p == end) {
            at_ = end_;
            fail("the end of the text (an unterminated string)");
        }
        const unsigned char c = *p;
        if (c == '"') {
            at_ = reinterpret_cast<const char*>(p + 1);
            return;
        }
        if (c == '\\') {
            *escaped = true;
            if (end - p < 2) {
                at_ = reinterpret_cast<const char*>(p);
                fail("an escape sequence");
            }
            const unsigned char e = p[1];
            if (e == 'u') {
                // Six bytes cover the backslash, the u and four digits. The length test stands
                // first because the digit tests read up to p[5].
                if (end - p < 6 || hexValue(char(p[2])) < 0 || hexValue(char(p[3])) < 0 || hexValue(char(p[4])) < 0
                    || hexValue(char(p[5])) < 0) {
                    at_ = reinterpret_cast<const char*>(p);
                    fail("four hexadecimal digits after \\u");
                }
                p += 6;
            } else if (e == '"' || e == '\\' || e == '/' || e == 'b' || e == 'f' || e == 'n' || e == 'r' || e == 't') {
                p += 2;
            } else {
                at_ = reinterpret_cast<const char*>(p);
                fail("a known escape sequence");
            }
            continue;
        }
        if (c < 0x20) {
            // QJsonDocument takes control characters as they stand: so does this reader.
            ++p;
            continue;
        }
        const int length = utf8Length(p, end);
        if (length == 0) {
            at_ = reinterpret_cast<const char*>(p);
            fail("valid UTF-8");
        }
        p += length;
    }
}

QByteArrayView Reader::readRawString(bool* escaped)
{
    if (next() != '"') fail("a string");
    const char* start = ++at_;
    scanString(escaped);
    return QByteArrayView(start, at_ - 1 - start);
}

// Without escapes the bytes convert directly from UTF-8; only text with a backslash takes the
// slower route through unescape.
QString Reader::readString()
{
    bool escaped = false;
    const QByteArrayView raw = readRawString(&escaped);
    return escaped ? unescape(raw) : QString::fromUtf8(raw);
}

// The input must already have passed scanString: the byte after a backslash and the four digits
// after u are read without bounds checks.
QString Reader::unescape(QByteArrayView raw)
{
    QString out;
    out.reserve(raw.size());
    const char* p = raw.data();
    const char* const end = p + raw.size();
    while (p != end) {
        const char* run = p;
        while (p != end && *p != '\\') ++p;
        // Decoding run by run cannot split a character, since a backslash byte never occurs inside
        // a multi-byte UTF-8 sequence.
        if (p != run) out += QString::fromUtf8(run, p - run);
        if (p == end) break;
        const char e = p[1];
        p += 2;
        switch (e) {
        case 'b': out += QChar(0x08); break;
        case 'f': out += QChar(0x0C); break;
        case 'n': out += QChar(0x0A); break;
        case 'r': out += QChar(0x0D); break;
        case 't': out += QChar(0x09); break;
        case 'u': {
            // One UTF-16 unit per escape: a pair written as two escapes makes one character.
            const char16_t unit = char16_t((hexValue(p[0]) << 12) | (hexValue(p[1]) << 8) | (hexValue(p[2]) << 4) | hexValue(p[3]));
            out += QChar(unit);
            p += 4;
            break;
        }
        default: out += QLatin1Char(e); break;  // '"', '\\' and '/'
        }
    }
    return out;
}

// Walks the JSON grammar first and converts afterwards. The cursor must already be on the number,
// because blanks are not skipped here.
void Reader::scanNumber(double* value)
{
    const char* start = at_;
    const char* p = at_;
    if (p != end_ && *p == '-') ++p;
    if (p == end_ || !isDigit(*p)) {
        at_ = p;
        fail("a digit");
    }
    bool small = true;  // an integer of at most 15 digits: exact without a conversion routine
    // A leading zero stands alone: in 012 the number ends after the 0, and the 1 is left for the
    // next structural check to refuse.
    if (*p == '0') {
        ++p;
    } else {
        const char* digits = p;
        while (p != end_ && isDigit(*p)) ++p;
        // The largest 15-digit number, 999999999999999, is below 2^53, so both the qint64 sum and
        // its conversion to double are exact.
        small = p - digits <= 15;
    }
    if (p != end_ && *p == '.') {
        small = false;
        ++p;
        if (p == end_ || !isDigit(*p)) {
            at_ = p;
            fail("a digit after the decimal point");
        }
        while (p != end_ && isDigit(*p)) ++p;
    }
    if (p != end_ && (*p == 'e' || *p == 'E')) {
        small = false;
        ++p;
        if (p != end_ && (*p == '+' || *p == '-')) ++p;
        if (p == end_ || !isDigit(*p)) {
            at_ = p;
            fail("a digit in the exponent");
        }
        while (p != end_ && isDigit(*p)) ++p;
    }
    at_ = p;
    if (small) {
        const bool negative = *start == '-';
        qint64 n = 0;
        // For -42 the sign is skipped, n goes from 4 to 42, and the sign is applied at the end.
        for (const char* d = start + (negative ? 1 : 0); d != p; ++d) n = n * 10 + (*d - '0');
        // QJsonDocument keeps a whole number as an integer: a minus zero reads as zero.
        *value = double(negative ? -n : n);
        return;
    }
    double d = 0;
    // from_chars ignores the locale, so the decimal point is a dot on every system.
    const std::from_chars_result result = std::from_chars(start, p, d);
    // Beyond a double's range, or so small that it vanishes: not read here.
    if (result.ec != std::errc() || result.ptr != p || !std::isfinite(d) || (d != 0 && !std::isnormal(d))) {
        at_ = start;
        fail("a number within a double's range");
    }
    // A whole number within 64 bits is kept as an integer by QJsonDocument: no minus zero either.
    *value = d == 0 ? 0.0 : d;
}

double Reader::readNumber()
{
    const char c = next();
    if (c != '-' && !isDigit(c)) fail("a number");
    double value = 0;
    scanNumber(&value);
    return value;
}

// The size must be the length of the word, which also serves as the error text. The byte after the
// word is not looked at; a stray one is left for the following check.
void Reader::skipLiteral(const char* word, qsizetype size)
{
    if (end_ - at_ < size || QByteArrayView(at_, size) != QByteArrayView(word, size)) fail(word);
    at_ += size;
}

bool Reader::readBool()
{
    const char c = next();
    if (c == 't') {
        skipLiteral("true", 4);
        return true;
    }
    if (c == 'f') {
        skipLiteral("false", 5);
        return false;
    }
    fail("true or false");
}

void Reader::readNull()
{
    if (next() != 'n') fail("null");
    skipLiteral("null", 4);
}

// Applies the same syntax checks as reading, so malformed text fails even in a value nobody wants,
// but builds no QString or QJsonValue.
void Reader::skipValue()
{
    bool escaped = false;
    double number = 0;
    QByteArrayView name;
    switch (peek()) {
    case Kind::null:
        readNull();
        return;
    case Kind::boolean:
        readBool();
        return;
    case Kind::number:
        scanNumber(&number);
        return;
    case Kind::string:
        // peek left the cursor on the opening quote, and scanString expects to start behind it.
        ++at_;
        scanString(&escaped);
        return;
    case Kind::array:
        beginArray();
        while (nextElement()) skipValue();
        return;
    case Kind::object:
        beginObject();
        while (nextMember(&name, &escaped)) skipValue();
        return;
    }
}

QJsonValue Reader::readValue()
{
    switch (peek()) {
    case Kind::null:
        readNull();
        return QJsonValue(QJsonValue::Null);
    case Kind::boolean:
        return readBool();
    case Kind::number:
        return readNumber();
    case Kind::string:
        return readString();
    case Kind::array: {
        QJsonArray array;
        beginArray();
        while (nextElement()) array.append(readValue());
        return array;
    }
    case Kind::object: {
        QJsonObject object;
        QByteArrayView name;
        bool escaped = false;
        beginObject();
        while (nextMember(&name, &escaped)) {
            // The key is decoded before readValue runs, since reading a nested value moves the
            // cursor on and the view is only raw text.
            const QString key = escaped ? unescape(name) : QString::fromUtf8(name);
            object.insert(key, readValue());  // a name given twice: the last value counts
        }
        return object;
    }
    }
    return {};
}

QByteArrayView Reader::skipValueText()
{
    // Blanks go first so that the view starts at the value itself. Blanks inside the value are
    // kept and those after it are left out: for " [1, 2] ," the result is [1, 2].
    skipBlanks();
    const char* start = at_;
    skipValue();
    return QByteArrayView(start, at_ - start);
}

// Belongs after the outermost value: without it a second value, as in 1 2, would go unnoticed.
void Reader::finish()
{
    skipBlanks();
    if (at_ != end_) fail("the end of the text");
}

}  // namespace orvo::json
